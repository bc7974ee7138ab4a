/*
 * Holds the rules of the sale line window as functions over texts, without touching the window
 * itself. The mode in funkce picks the branch, and for discounts druhSlevy, filled by
 * prevezmiPolozku from the price list, decides between percent and amount. After a take-over or an
 * edit prepocitej refreshes the derived text, zkontroluj then judges the edits, and veta turns
 * them into the record. Numbers are parsed afresh from the texts at each use.
 */
#include "sawmill/logic/SawnLineEntry.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "db/Vyhledavani.h"

namespace SawnLineEntry
{
namespace
{
// The quantities and percents as the edits show them.
QString cisloPole(double hodnota)
{
    return CzechNumberText::writeDecimal(hodnota, 4);
}

// Unreadable text becomes 0, so zkontroluj reports a mistyped number in the same way as a missing
// one.
double hodnota(const QString &text)
{
    return CzechNumberText::readDecimal(text.trimmed(), 4).value_or(0);
}

Money castka(const QString &text)
{
    return CzechNumberText::parse(text.trimmed()).value_or(Money());
}
} // namespace

Editovatelne editovatelne(const QString &funkce, const QString &druhSlevy)
{
    Editovatelne e;
    // A correction returns early, which keeps the code, unit, quantity and amount of the line
    // closed.
    if (funkce == Oprava) {
        e.dph = e.nazev = e.cena = true;
        return e;
    }
    e.kod = e.nazev = true;
    if (funkce == Sleva) {
        // Exactly one of the amount and the percent is open for a discount, so the two cannot both
        // be typed.
        e.kc = slevaCastkou(druhSlevy);
        e.cena = !e.kc;
    } else if (funkce == Vykon) {
        e.dph = e.cena = e.mj = e.mnozstvi = true;
    }
    return e;
}

QString popisCeny(const QString &funkce, const QString &druhSlevy)
{
    return funkce == Sleva && !slevaCastkou(druhSlevy) ? QStringLiteral("Procento") : QStringLiteral("Cena");
}

void prevezmiPolozku(Pole &pole, QString &druhSlevy, const QString &funkce, double celkemBD)
{
    // Set before the branches below, since the discount branch already tests it.
    druhSlevy = PoleCenikuText(pole.kod, QStringLiteral("DRUH"), true).trimmed();
    pole.nazev = PoleCenikuText(pole.kod, QStringLiteral("NVYR"), false);
    pole.mj = PoleCenikuText(pole.kod, QStringLiteral("MJ"), false).trimmed();
    const double prodej = PoleCenikuReal(pole.kod, QStringLiteral("KC_PRODEJ"), false).toDouble();
    if (funkce == Vykon) {
        pole.dph = cisloPole(PoleCenikuReal(pole.kod, QStringLiteral("DPH"), false).toDouble());
        pole.cena = cisloPole(prodej);
        // With prodej 5 and celkemBD 2000 the quantity becomes 0.05, the price 2000 and the amount
        // 100. The amount is taken from the unrounded numbers, while prepocitej later works from
        // the four-decimal texts.
        if (pole.mj == QLatin1String("sl%")) {
            const double mnozstvi = prodej / 100;
            pole.mnozstvi = cisloPole(mnozstvi);
            pole.cena = cisloPole(celkemBD);
            pole.kc = CzechNumberText::format(Money::fromDouble(celkemBD).timesRounded(mnozstvi, DesetinyCastky),
                                              DesetinyCastky, false);
        }
    } else if (funkce == Sleva) {
        pole.dph = cisloPole(0);
        if (druhSlevy == QLatin1String("%"))
            pole.cena = cisloPole(prodej);
    }
}

void prepocitej(Pole &pole, const QString &funkce, const QString &druhSlevy)
{
    if (funkce == Vykon) {
        pole.kc = CzechNumberText::format(castka(pole.cena).timesRounded(hodnota(pole.mnozstvi), DesetinyCastky),
                                          DesetinyCastky, false);
    } else if (funkce == Sleva && druhSlevy == QLatin1String("%") && !pole.nazev.contains(u'%')) {
        // The test for a percent sign keeps a repeated recalculation from appending twice: "Sleva"
        // with 5 becomes "Sleva  5 %" and then stays.
        pole.nazev += QStringLiteral("  ") + pole.cena.trimmed() + QStringLiteral(" %");
    }
}

// The tests run in order and the first hit returns, with presence checked before the lookups of
// codes. A question leaves chyba empty, so a caller has to look at otazka as well before it takes
// the line as accepted.
Kontrola zkontroluj(const Pole &pole, const QString &funkce, const QString &druhSlevy,
                    const TFakturaHlavicka &hlavicka)
{
    const Editovatelne e = editovatelne(funkce, druhSlevy);
    if (pole.kod.trimmed().isEmpty() && funkce != Oprava)
        return {QStringLiteral("Chybí kód!"), Edit::Kod, {}};
    if (pole.nazev.trimmed().isEmpty())
        return {QStringLiteral("Chybí název!"), Edit::Nazev, {}};
    if (funkce == Oprava && hodnota(pole.dph) == 0 && hlavicka.cena_s_dph)
        return {QStringLiteral("Chybí DPH!"), Edit::Dph, {}};
    // Discounts are left out here because their empty value may be a wish to remove the existing
    // discount, which is settled at the end.
    if (funkce != Sleva && hodnota(pole.cena) == 0)
        return {QStringLiteral("Chybí ") + popisCeny(funkce, druhSlevy).toLower() + QStringLiteral("!"), Edit::Cena,
                {}};
    if (funkce == Vykon && pole.mj.trimmed().isEmpty())
        return {QStringLiteral("Chybí MJ!"), Edit::Mj, {}};
    if (funkce == Vykon && hodnota(pole.mnozstvi) == 0)
        return {QStringLiteral("Chybí množství!"), Edit::Mnozstvi, {}};
    if (e.kod && !ExistujeCenik(pole.kod.trimmed()))
        return {QStringLiteral("Zadejte platný kód!"), Edit::Kod, {}};
    if (e.dph && !ExistujeKodCiselniku(2, OcistiCislo(pole.dph)) && hlavicka.cena_s_dph)
        return {QStringLiteral("Zadejte platnou daň!"), Edit::Dph, {}};
    if (e.mj && !ExistujeKodCiselniku(3, pole.mj.trimmed()))
        return {QStringLiteral("Zadejte platnou měrnou jednotku!"), Edit::Mj, {}};
    // An empty amount is an error only when the header has no discount to remove: with slevaCZK at
    // 200 the user is asked, with 0 the text is refused. The percent below follows the same
    // pattern with sleva_p.
    if (slevaCastkou(druhSlevy) && castka(pole.kc).isZero()) {
        if (hlavicka.slevaCZK.isZero())
            return {QStringLiteral("Chybí částka !"), Edit::Kc, {}};
        return {{}, Edit::Kc, QStringLiteral("Není uvedena částka. Chcete smazat původní přirážku(slevu) ?")};
    }
    if (druhSlevy == QLatin1String("%") && hodnota(pole.cena) == 0) {
        if (hlavicka.sleva_p != 0)
            return {{}, Edit::Cena, QStringLiteral("Není uvedeno procento. Chcete smazat původní přirážku(slevu) ?")};
        return {QStringLiteral("Chybí procento !"), Edit::Cena, {}};
    }
    return {};
}

// Nothing is checked here, and an unreadable number would be stored as 0, so zkontroluj has to
// pass first.
Trec_opr_rez veta(const Pole &pole, const QString &funkce, const QString &druhSlevy)
{
    Trec_opr_rez v;
    v.cvyr = pole.kod.trimmed();
    v.nvyr = pole.nazev;
    v.RozmAB = pole.rozmAB;
    v.MJ = pole.mj.trimmed();
    v.DPH = hodnota(pole.dph);
    v.cena = hodnota(pole.cena);
    v.mnozstvi = hodnota(pole.mnozstvi);
    v.kc = castka(pole.kc);
    v.akce = funkce;
    v.druhSlevy = druhSlevy;
    return v;
}
} // namespace SawnLineEntry
