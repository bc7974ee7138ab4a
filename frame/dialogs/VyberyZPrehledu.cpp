/*
 * Opens selection windows through entry points, so this code needs only their signatures. Each
 * function looks up its window at the call, packs the arguments into the preset the window expects
 * and returns the chosen code. When no window is registered, the result is an empty string, except
 * in VyberKodZCiselniku(), which gives back the code it was passed.
 */
#include "frame/dialogs/VyberyZPrehledu.h"

#include "frame/EntryPoints.h"

namespace
{
// The search field that filters by item code; compared exactly, so that
// any other text (also "cvyr") searches by name.
const QString PoleKodu = QStringLiteral("CVYR");

PredvolbaCeniku predvolbaCeniku(const QString &pole, const QString &text, bool skladove, bool vykonove,
                                bool slevy, int stredisko)
{
    PredvolbaCeniku predvolba;
    predvolba.Skladove = skladove;
    predvolba.Vykonove = vykonove;
    predvolba.Slevy = slevy;
    // Kod takes the name of the search field, not an item code. With pole "CVYR" and text "A1",
    // EditCVYR becomes "A1"; with any other pole the text goes to EditNVYR, and the other edit
    // keeps its default.
    predvolba.Kod = pole;
    (pole == PoleKodu ? predvolba.EditCVYR : predvolba.EditNVYR) = text;
    predvolba.Stredisko = stredisko;
    return predvolba;
}

QString zakazka(const PredvolbaZakazky &predvolba)
{
    const auto okno = EntryPoints::get<VstupyVyberu::ZakazkaOkno>(VstupyVyberu::Zakazka);
    return okno ? okno(predvolba) : QString();
}
} // namespace

// Without a registered window ucet keeps the caller's value; otherwise it is overwritten with the
// window's Uzas, even when the returned code is empty.
QString VyberZCenikuUcet(const QString &pole, const QString &text, bool skladove, bool vykonove, bool slevy,
                         int stredisko, int &ucet)
{
    const auto okno = EntryPoints::get<VstupyVyberu::CenikOkno>(VstupyVyberu::Cenik);
    if (!okno)
        return {};
    const VysledekCeniku vysledek = okno(predvolbaCeniku(pole, text, skladove, vykonove, slevy, stredisko));
    ucet = vysledek.Uzas;
    return vysledek.EditCVYR;
}

QString VyberZCeniku(const QString &pole, const QString &text, bool skladove, bool vykonove, bool slevy,
                     int stredisko)
{
    // Takes the account the shared function hands back, which this caller has no use for.
    int ucet = 0;
    return VyberZCenikuUcet(pole, text, skladove, vykonove, slevy, stredisko, ucet);
}

QString VyberCeny(const QString &cvyr)
{
    const auto okno = EntryPoints::get<VstupyVyberu::CenyOkno>(VstupyVyberu::Ceny);
    return okno ? okno(cvyr) : QString();
}

QString VyberZKalkulace(const QString &text)
{
    const auto okno = EntryPoints::get<VstupyVyberu::KalkulaceOkno>(VstupyVyberu::Kalkulace);
    return okno ? okno(text) : QString();
}

QString VyberPartnera(int ico, int orgj, const QString &nazev)
{
    const auto okno = EntryPoints::get<VstupyVyberu::PartnerOkno>(VstupyVyberu::Partner);
    // The name is passed twice because it fills two members of the preset.
    return okno ? okno(PredvolbaPartnera{ico, orgj, nazev, nazev}) : QString();
}

QString VyberZakazky(const QString &text)
{
    // The text goes into the first member of the preset here, and into the second in
    // VyberZakazkyPodleNazvu(); the other one stays empty.
    return zakazka({text, {}});
}

QString VyberZakazkyPodleNazvu(const QString &text)
{
    return zakazka({{}, text});
}

// Sorts the text by pole as predvolbaCeniku() does, and likewise leaves ucet alone when no window
// is registered.
QString VyberZeSkladu(const QString &pole, const QString &text, const QString &vyber, int &ucet)
{
    const auto okno = EntryPoints::get<VstupyVyberu::SkladOkno>(VstupyVyberu::Sklad);
    if (!okno)
        return {};
    PredvolbaSkladu predvolba;
    predvolba.Kod = pole;
    predvolba.Vyber = vyber;
    (pole == PoleKodu ? predvolba.EditCVYR : predvolba.EditNVYR) = text;
    const VysledekSkladu vysledek = okno(predvolba);
    ucet = vysledek.uzas;
    return vysledek.EditCVYR;
}

QString VyberKodZCiselniku(int ciselnik, const QString &kod)
{
    const auto okno = EntryPoints::get<VstupyVyberu::CiselnikOkno>(VstupyVyberu::Ciselnik);
    // Falling back to kod lets a caller assign the result directly without losing its present
    // code.
    return okno ? okno(ciselnik, kod) : kod;
}
