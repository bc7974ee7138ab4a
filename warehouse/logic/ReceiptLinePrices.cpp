/*
 * Keeps the prices of one receipt line consistent while it is being filled in. The DoplnZCeniku
 * routines load the item and card values into the shared ReceiptLinePrices; the PoOpusteniPole
 * routines then recompute what depends on the field just left. Total or unit price is settled
 * first and margin or sale price second, because the new average is computed from the line's
 * total. The supplier invoice variants differ in how they treat the unit price and the production
 * price.
 */
#include "warehouse/logic/ReceiptLinePrices.h"

#include "core/Rounding.h"
#include "core/VelorError.h"

namespace
{
bool jeVyrobniPrijem(const QString &druh)
{
    return druh == QLatin1String("2") || druh == QLatin1String("4");
}

// Kind "4" priced from the item keeps the item's sale price, unless the
// production price is typed (NASKLAD_VC 2).
bool drziProdejniCenuPolozky(const ReceiptLinePrices &radek)
{
    return radek.druhPrijmu == QLatin1String("4") && radek.naskladVc != 2;
}
} // namespace

Money NovaPrumernaCena(const ReceiptLinePrices &radek)
{
    // Onto a card without stock the receipt's own price becomes the average,
    // as the posting makes it.
    if (radek.mnozS <= 0 && radek.mnoz > 0 && radek.cenaCelk > Money())
        return Money::fromLongDouble(RoundTo(radek.cenaCelk.toLongDouble() / radek.mnoz, 3));
    long double mnozstvi = radek.mnozS;
    long double hodnota = radek.kcSkladS.toLongDouble();
    // With quantity or total 0 the result is the card's present average. Otherwise a card of 10
    // pieces worth 100 and a receipt of 5 for 65 give 165 / 15 = 11.000.
    if (radek.mnoz != 0 && !radek.cenaCelk.isZero()) {
        mnozstvi += radek.mnoz;
        hodnota += radek.cenaCelk.toLongDouble();
    }
    Money prumer;
    // A return of -5 from a card holding 5 leaves no quantity to divide by; the average stays 0
    // and the production price is given instead.
    if (mnozstvi != 0)
        prumer = Money::fromLongDouble(RoundTo(hodnota / mnozstvi, 3));
    return prumer.isZero() ? radek.kcVyrob : prumer;
}

void PrepocetCeny(ReceiptLinePrices &radek, PrepocetCenyPodle podle)
{
    // The reference picks the one field to be computed, so the failure branch clears that same
    // field and leaves the one it was computed from.
    Money &vysledek = podle == PrepocetCenyPodle::Celkem ? radek.cenaCelk : radek.cena;
    // A computation that fails (no quantity, a result beyond what money
    // holds) gives 0, which the line's check then refuses.
    try {
        if (podle == PrepocetCenyPodle::Celkem)
            vysledek = radek.cena.timesRounded(radek.mnoz, 2);
        else
            vysledek = radek.mnoz == 0
                           ? Money()
                           : Money::fromLongDouble(RoundTo(radek.cenaCelk.toLongDouble() / radek.mnoz, 2));
    } catch (const VelorError &chyba) {
        if (chyba.kod() != ChybaRozsahuCastky)
            throw;
        vysledek = Money();
    }
}

void PrepocetMarze(ReceiptLinePrices &radek, PrepocetMarzePodle podle)
{
    const long double cu = radek.cu.toLongDouble();
    if (podle == PrepocetMarzePodle::Rabat) {
        // Without a sale price there is nothing to compute from: the margin stays.
        if (radek.cenaCNova.isZero())
            return;
        // Margin in percent of Cu: sale price 125 over Cu 100 gives 25 / 1 = 25.00. The zero test
        // guards the division.
        radek.rabat = radek.cu.isZero()
                          ? 0
                          : static_cast<double>(RoundTo((radek.cenaCNova.toLongDouble() - cu) / (cu / 100), 2));
        return;
    }
    // Under NASKLAD_VC 3 the average also replaces an adjusted production price typed by the user.
    if (radek.naskladVc == 3) {
        radek.vyrobniCena = NovaPrumernaCena(radek);
        radek.cu = radek.vyrobniCena;
    }
    // Tested after the average is set, so the production price and Cu still move while the sale
    // price stays.
    if (drziProdejniCenuPolozky(radek))
        return;
    // An item without a margin keeps its sale price: the cost raised by
    // nothing would lower it to the cost.
    if (radek.rabat == 0) {
        radek.cenaCNova = radek.kcProdej;
        return;
    }
    // Cu is read again because the average may have replaced it since the start of the routine.
    const long double zaklad = radek.cu.toLongDouble();
    // Cu 80 with margin 25 gives 80 + 0.8 × 25 = 100.00.
    radek.cenaCNova = Money::fromLongDouble(RoundTo(zaklad + zaklad / 100 * radek.rabat, 2));
}

void DoplnZCeniku(ReceiptLinePrices &radek, const ReceiptItemSource &zdroj)
{
    radek.kcVyrob = zdroj.kcVyrob;
    radek.kcProdej = zdroj.kcProdej;
    if (jeVyrobniPrijem(radek.druhPrijmu))
        radek.cena = zdroj.kcVyrob;
    radek.rabat = zdroj.rabat;
    radek.mnozS = zdroj.mnozS;
    radek.cenaS = zdroj.cenaS;
    radek.kcSkladS = zdroj.kcSkladS;
    // The average reads the card's quantity and value and kcVyrob from the line, so this must
    // follow their assignment above.
    radek.vyrobniCena = radek.naskladVc == 2 ? zdroj.kcVyrob : NovaPrumernaCena(radek);
    if (drziProdejniCenuPolozky(radek)) {
        radek.cena = zdroj.kcVyrob;
        radek.vyrobniCena = radek.cena;
        radek.cenaCNova = zdroj.kcProdej;
    }
    radek.cu = radek.vyrobniCena;
}

void PoOpusteniPole(ReceiptLinePrices &radek, ReceiptPriceField pole)
{
    switch (pole) {
    case ReceiptPriceField::Mnozstvi:
        PrepocetCeny(radek, PrepocetCenyPodle::Celkem);
        break;
    case ReceiptPriceField::Cena:
        // Must precede the margin step at the end, which derives the sale price from Cu.
        if (radek.naskladVc == 2)
            radek.cu = radek.cena;
        PrepocetCeny(radek, PrepocetCenyPodle::Celkem);
        break;
    case ReceiptPriceField::Celkem:
        PrepocetCeny(radek, PrepocetCenyPodle::Kus);
        break;
    case ReceiptPriceField::UpravenaVyrobniCena:
    case ReceiptPriceField::Marze:
        break;
    case ReceiptPriceField::ProdejniCena:
        // Returns early: the common step below would compute the sale price again and overwrite
        // the one just typed.
        PrepocetMarze(radek, PrepocetMarzePodle::Rabat);
        return;
    }
    PrepocetMarze(radek, PrepocetMarzePodle::Cena);
}

void DoplnZCenikuDodFak(ReceiptLinePrices &radek, const ReceiptItemSource &zdroj)
{
    radek.kcVyrob = zdroj.kcVyrob;
    radek.kcProdej = zdroj.kcProdej;
    radek.rabat = zdroj.rabat;
    // A unit price already on the line is kept; DoplnZCeniku would replace it.
    if (radek.cena.isZero() && jeVyrobniPrijem(radek.druhPrijmu))
        radek.cena = zdroj.kcVyrob;
    radek.mnozS = zdroj.mnozS;
    radek.cenaS = zdroj.cenaS;
    radek.kcSkladS = zdroj.kcSkladS;
    radek.vyrobniCena = radek.naskladVc == 2 ? zdroj.kcVyrob : NovaPrumernaCena(radek);
    radek.cu = radek.vyrobniCena;
}

void PoOpusteniPoleDodFak(ReceiptLinePrices &radek, ReceiptPriceField pole)
{
    if (pole != ReceiptPriceField::Cena) {
        PoOpusteniPole(radek, pole);
        return;
    }
    // Unlike PoOpusteniPole, this leaves Cu alone, so the sale price below does not follow the
    // typed unit price.
    if (radek.naskladVc == 2)
        radek.vyrobniCena = radek.cena;
    PrepocetCeny(radek, PrepocetCenyPodle::Celkem);
    PrepocetMarze(radek, PrepocetMarzePodle::Cena);
}
