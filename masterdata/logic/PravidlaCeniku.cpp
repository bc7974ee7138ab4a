/*
 * Holds the rules of a price list item: the checks of the entered texts, the sums that link
 * purchase, production and sale price with the margin, the reasons to refuse a deletion or
 * takeover, and the loading of prices. Prices typed as text are parsed as Czech numbers before any
 * sum. The percentage calculation of group prices also serves the margin, so both follow the same
 * rule.
 */
#include "masterdata/logic/PravidlaCeniku.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "masterdata/logic/GroupPrice.h"
#include "records/TCenik.h"

#include <QSqlQuery>
#include <cmath>

namespace
{
constexpr int CiselnikJednotekCeniku = 3;
constexpr int CiselnikDaniCeniku = 2;
} // namespace

QString KalkulaceNaOsmMist(const QString &kalk)
{
    if (kalk.isEmpty())
        return kalk;
    // Zeros are put in front and the last eight characters kept: "123" becomes "00000123". An
    // empty text returned above stays empty, which the check takes as no calculation item.
    return (QStringLiteral("00000000") + kalk).right(8);
}

ChybaKontroly<PoleCeniku> KontrolaCeniku(TTypAkce akce, VstupCeniku &vstup)
{
    // Every action other than an update must bring a new item code, not just AkceNew.
    if (akce != AkceUpdate) {
        if (vstup.cvyr.trimmed().isEmpty())
            return {QStringLiteral("Zadejte označení!"), PoleCeniku::Oznaceni};
        if (ExistujeCenik(vstup.cvyr))
            return {QStringLiteral("Zadané označení již existuje!"), PoleCeniku::Oznaceni};
    }
    if (vstup.nvyr.trimmed().isEmpty())
        return {QStringLiteral("Zadejte název!"), PoleCeniku::Nazev};
    if (!ExistujeKodCiselniku(CiselnikJednotekCeniku, vstup.mj))
        return {QStringLiteral("Zadejte platnou měrnou jednotku!"), PoleCeniku::MJ};
    if (!vstup.uj.isEmpty() && !ExistujeKodCiselniku(CiselnikJednotekCeniku, vstup.uj))
        return {QStringLiteral("Zadejte platnou účetní jednotku!"), PoleCeniku::UJ};
    if (!ExistujeKodCiselniku(CiselnikDaniCeniku, vstup.dph))
        return {QStringLiteral("Zadejte platnou daň!"), PoleCeniku::DPH};
    if (!vstup.kalk.isEmpty()) {
        // The padded number is written back to the caller's input, so the form looked up is also
        // the one the caller goes on with, even when the lookup fails.
        vstup.kalk = KalkulaceNaOsmMist(vstup.kalk);
        if (!ExistujeKalkulace(vstup.kalk))
            return {QStringLiteral("Zadaná kalkulační položka neexistuje!"), PoleCeniku::Kalkulace};
    }
    if (vstup.kc_prodej.trimmed().isEmpty())
        return {QStringLiteral("Zadejte prodejní cenu!"), PoleCeniku::Prodej};
    return {};
}

QString TextCenySkupiny(const QString &prodej, const QString &procento)
{
    const auto castka = CzechNumberText::parse(prodej);
    const auto sazba = CzechNumberText::parse(procento);
    // A text that does not parse as a number gives "0" instead of an error.
    if (!castka || !sazba)
        return QStringLiteral("0");
    return CzechNumberText::format(groupPrice(*castka, *sazba), 2);
}

CenyMarze PoZmeneMarze(const QString &kcNakup, const QString &kcVyrob, const QString &rabat)
{
    CenyMarze ceny{kcNakup, kcVyrob, {}};
    const auto nula = [](const QString &text) {
        return CzechNumberText::parse(text).value_or(Money()).isZero();
    };
    // Each missing price is taken from the other, and an unreadable text counts as zero. With
    // purchase 80 and production 0, production becomes 80, and a margin of 25 then gives a sale
    // price of 100. When both are zero, both texts stay as they were.
    if (nula(ceny.kc_nakup))
        ceny.kc_nakup = ceny.kc_vyrob;
    if (nula(ceny.kc_vyrob))
        ceny.kc_vyrob = ceny.kc_nakup;
    // The margin raises the production price as a group's percentage raises
    // the sale price.
    ceny.kc_prodej = groupPrice(CzechNumberText::parse(ceny.kc_vyrob).value_or(Money()),
                                CzechNumberText::parse(rabat).value_or(Money()));
    return ceny;
}

std::optional<double> MarzeZCen(const QString &kcNakup, const QString &kcVyrob, const QString &kcProdej,
                                const QString &rabat)
{
    const auto castka = [](const QString &text) { return CzechNumberText::parse(text).value_or(Money()); };
    const Money vyroba = castka(kcVyrob);
    const Money zaklad = vyroba.isZero() ? castka(kcNakup) : vyroba;
    const Money prodej = castka(kcProdej);
    // No margin is returned when there is no base or sale price to divide or compare, or when the
    // present margin already yields this sale price. The latter keeps a margin as typed instead of
    // replacing it with one recomputed from a rounded price.
    if (zaklad.isZero() || prodej.isZero() || PoZmeneMarze(kcNakup, kcVyrob, rabat).kc_prodej == prodej)
        return std::nullopt;
    // The margin is the gain over the base in percent: base 80 and sale 100 give 20 / 80 * 100 =
    // 25.
    const long double marze =
        RoundTo((prodej.toLongDouble() - zaklad.toLongDouble()) / zaklad.toLongDouble() * 100, DesetinyCastky);
    // A margin beyond 100 either way becomes 0: base 50 and sale 150 would give 200, so 0 is
    // returned. Exactly 100 is kept.
    return std::fabs(marze) > 100 ? 0.0 : static_cast<double>(marze);
}

QString DuvodOdmitnutiZruseni(TCenikKlic &klic)
{
    // For group "D" the movements are not even looked up, so such an item is not refused here.
    if (klic.skupina != QLatin1String("D") && klic.ExistujiPohyby())
        return QStringLiteral("K položce existují pohyby!");
    return {};
}

QString DuvodOdmitnutiPrevzeti(const QString &skupina)
{
    if (skupina != QLatin1String("D"))
        return QStringLiteral("Převzít lze pouze dodavatelské položky!");
    return {};
}

CenyPolozky NactiCenyPolozky(const QString &cvyr)
{
    TCenik polozka;
    polozka.Init();
    // The lookup must come before NactiPole, which takes the fields from the shared price list
    // query. When the item is not found, the values set by Init remain.
    if (NactiCenik(cvyr))
        polozka.NactiPole(ADOQueryCEN());
    CenyPolozky ceny;
    ceny.kc_nakup = polozka.kc_nakup;
    ceny.kc_vyrob = polozka.kc_vyrob;
    ceny.kc_prodej = polozka.kc_prodej;
    const Money procenta[] = {polozka.cena1, polozka.cena2, polozka.cena3, polozka.cena4, polozka.cena5};
    for (int n = 0; n < 5; ++n) {
        ceny.procenta[n] = procenta[n];
        // Array positions run from 0 and price groups from 1, so skupiny[0] belongs to cena1.
        ceny.skupiny[n] = groupPrice(polozka, n + 1);
    }
    return ceny;
}

QList<SkladovaCena> SkladoveCeny(const QString &cvyr)
{
    // The values are read by position below, so the order of the selected columns must match. An
    // item without stock rows gives an empty list.
    QSqlQuery dotaz = Sql::exec(TQZ_F_DATA::instance().Connection(),
                                QStringLiteral("select stredisko, ucet_zasob, cena from ") + Tab_sklad +
                                    QStringLiteral(" where cvyr = ? order by stredisko, ucet_zasob"),
                                {cvyr});
    QList<SkladovaCena> radky;
    while (dotaz.next())
        radky.append({dotaz.value(0).toInt(), dotaz.value(1).toInt(), Money::fromSql(dotaz.value(2))});
    return radky;
}
