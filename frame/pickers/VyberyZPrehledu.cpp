/*
 * Forwards requests for a choice to the functions registered in VstupyFrame::Vybery, packing the
 * arguments into each picker's preset and taking the key out of its result. Every route fetches
 * the function at the moment of the call and tests it first, so a picker that is not registered
 * ends in a plain return value.
 */
#include "frame/pickers/VyberyZPrehledu.h"

#include "frame/entry/VstupyFrame.h"

namespace Vybery = VstupyFrame::Vybery;

namespace
{
// The search field that filters by item code; compared exactly, so that
// any other text (also "cvyr") searches by name.
const QString PoleKodu = QStringLiteral("CVYR");

// The field name always travels in Kod, while the text goes to one of two edits: "CVYR" fills
// EditCVYR, any other name fills EditNVYR, and the other edit keeps its default.
Vybery::PredvolbaCeniku predvolbaCeniku(const QString &pole, const QString &text, bool skladove, bool vykonove,
                                bool slevy, int stredisko)
{
    Vybery::PredvolbaCeniku predvolba;
    predvolba.Skladove = skladove;
    predvolba.Vykonove = vykonove;
    predvolba.Slevy = slevy;
    predvolba.Kod = pole;
    (pole == PoleKodu ? predvolba.EditCVYR : predvolba.EditNVYR) = text;
    predvolba.Stredisko = stredisko;
    return predvolba;
}

QString zakazka(const Vybery::PredvolbaZakazky &predvolba)
{
    const auto &okno = Vybery::Zakazka.funkce();
    return okno ? okno(predvolba) : QString();
}
} // namespace

// ucet is written only after a picker has run; with none registered it keeps the caller's value.
QString VyberZCenikuUcet(const QString &pole, const QString &text, bool skladove, bool vykonove, bool slevy,
                         int stredisko, int &ucet)
{
    const auto &okno = Vybery::Cenik.funkce();
    if (!okno)
        return {};
    const Vybery::VysledekCeniku vysledek = okno(predvolbaCeniku(pole, text, skladove, vykonove, slevy, stredisko));
    ucet = vysledek.Uzas;
    return vysledek.EditCVYR;
}

QString VyberZCeniku(const QString &pole, const QString &text, bool skladove, bool vykonove, bool slevy,
                     int stredisko)
{
    // Takes the account that this caller has no use for.
    int ucet = 0;
    return VyberZCenikuUcet(pole, text, skladove, vykonove, slevy, stredisko, ucet);
}

QString VyberCeny(const QString &cvyr)
{
    const auto &okno = Vybery::Ceny.funkce();
    return okno ? okno(cvyr) : QString();
}

QString VyberZKalkulace(const QString &text)
{
    const auto &okno = Vybery::Kalkulace.funkce();
    return okno ? okno(text) : QString();
}

QString VyberPartnera(int ico, int orgj, const QString &nazev)
{
    const auto &okno = Vybery::Partner.funkce();
    // The members are filled by position, with the name given to both the third and the fourth, so
    // their order in PredvolbaPartnera matters.
    return okno ? okno(Vybery::PredvolbaPartnera{ico, orgj, nazev, nazev}) : QString();
}

QString VyberZakazky(const QString &text)
{
    // The text goes to the preset's first member; VyberZakazkyPodleNazvu fills the second instead.
    return zakazka({text, {}});
}

QString VyberZakazkyPodleNazvu(const QString &text)
{
    return zakazka({{}, text});
}

// As with the price list, ucet stays untouched when no picker is registered.
QString VyberZeSkladu(const QString &pole, const QString &text, const QString &vyber, int &ucet)
{
    const auto &okno = Vybery::Sklad.funkce();
    if (!okno)
        return {};
    Vybery::PredvolbaSkladu predvolba;
    predvolba.Kod = pole;
    predvolba.Vyber = vyber;
    (pole == PoleKodu ? predvolba.EditCVYR : predvolba.EditNVYR) = text;
    const Vybery::VysledekSkladu vysledek = okno(predvolba);
    ucet = vysledek.uzas;
    return vysledek.EditCVYR;
}

QString VyberKodZCiselniku(int ciselnik, const QString &kod)
{
    const auto &okno = Vybery::Ciselnik.funkce();
    // Falls back to the code passed in, not to an empty text, so what was typed survives a missing
    // lookup.
    return okno ? okno(ciselnik, kod) : kod;
}
