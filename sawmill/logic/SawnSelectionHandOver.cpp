/*
 * Converts the rows picked in the stock overview into three forms: items of a sale document,
 * movement records for a re-sort, and rows of a package list. The three conversions are
 * independent, keep the order of the selection and share no state. The first also compares
 * neighbouring rows, so its bundle and store findings depend on that order.
 */
#include "sawmill/logic/SawnSelectionHandOver.h"

#include "core/Cisla.h"
#include "core/NumberMask.h"
#include "sawmill/logic/PackageList.h"

namespace
{
bool bocni(const QString &bos)
{
    return bos.trimmed() == QLatin1String("B");
}

Money cenaNaDveMista(double cena)
{
    // Rounding before the comparison makes 100.001 and 100.004 count as the same price.
    return Money::fromDouble(cena).rounded(2);
}
} // namespace

PredaniVyberu PredejVyber(const std::vector<SawnSelectionRow> &radky)
{
    PredaniVyberu predani;
    predani.polozky.reserve(radky.size());
    const SawnSelectionRow *predchozi = nullptr;
    for (const SawnSelectionRow &r : radky) {
        SawnSaleItem p;
        p.id = r.id;
        p.druh = QStringLiteral("S");
        p.stredisko = r.stredisko;
        p.balik = r.balik;
        p.ucet_zasob = r.ucet_zasob;
        p.drevina = r.drevina;
        p.jakost = r.jakost;
        p.BOS = r.BOS;
        p.OMIT = r.OMIT;
        p.rozmtlo = r.rozmtlo;
        p.rozmsir = r.rozmsir;
        p.rozmdel = r.rozmdel;
        p.kusy = r.kusy;
        p.kubiky = r.kubiky;
        p.cvyr = r.cvyr;
        p.cvyrPuv = r.cvyr;
        p.zakazka = r.zakazka;
        p.kc_nakup = r.kc_nakup;
        // Kept apart because pricing in SestavRadky may overwrite kc_nakup; cena stays zero here,
        // which is what makes that build price the row.
        p.KC_Puv = r.kc_nakup;
        p.Kc_Prodej = Money::fromDouble(r.kc_prodej);
        p.DPH = r.dphSaz;
        predani.polozky.push_back(p);

        // Counts changes, not distinct numbers: bundles 5, 5, 7 give 2, but 5, 7, 5 give 3. A
        // leading bundle 0 is not counted.
        if (predchozi ? r.balik != predchozi->balik : r.balik != 0)
            ++predani.baliku;
        if (predchozi && r.stredisko != predchozi->stredisko)
            predani.viceSkladu = true;
        // front() exists here because the loop body runs just for a non-empty selection.
        if (cenaNaDveMista(r.kc_prodej) != cenaNaDveMista(radky.front().kc_prodej))
            predani.ruzneCeny = true;
        predchozi = &r;
    }
    return predani;
}

std::vector<TRec_RPohyby> RadkyPretrideni(const std::vector<SawnSelectionRow> &radky, int pohyb)
{
    std::vector<TRec_RPohyby> pohyby;
    pohyby.reserve(radky.size());
    for (const SawnSelectionRow &r : radky) {
        TRec_RPohyby m;
        m.id = r.id;
        m.stredisko = r.stredisko;
        m.balik = r.balik;
        m.ucet_zasob = r.ucet_zasob;
        m.pohyb = pohyb;
        m.drevina = r.drevina;
        m.jakost = r.jakost;
        m.druhr = TextNaCele(r.cvyr.mid(8, 1));
        m.BOS = r.BOS;
        m.omit = r.OMIT;
        m.rozmtlo = r.rozmtlo;
        m.rozmsir = r.rozmsir;
        m.rozmdel = r.rozmdel;
        m.kusy = r.kusy;
        m.kubiky = r.kubiky;
        m.cvyr = r.cvyr;
        m.zakazka = r.zakazka;
        m.kc_nakup = r.kc_nakup;
        m.kc_prodej = Money::fromDouble(r.kc_prodej);
        pohyby.push_back(m);
    }
    return pohyby;
}

ReportTable OpisDodacihoListu(const std::vector<SawnSelectionRow> &radky)
{
    ReportTable tabulka = PrazdnySeznamBaliku();
    for (const SawnSelectionRow &r : radky) {
        // A side-timber width of 120 is written as 12 with one decimal; other widths stay in
        // millimetres.
        const QString sirka = bocni(r.BOS)
                                  ? NumberMask::format(static_cast<long double>(r.rozmsir) / 10, QStringLiteral("#0.0"))
                                  : CzechNumberText::writeDecimal(r.rozmsir, 3);
        // The values go in by position, so their order and the empty eighth cell must match the
        // columns of PrazdnySeznamBaliku.
        tabulka.appendRow({r.balik, r.jakost, CzechNumberText::writeDecimal(r.rozmtlo, 3), sirka,
                           NumberMask::format(static_cast<long double>(r.rozmdel), QStringLiteral("#0.00")),
                           r.kusy, r.kubiky, QVariant(), r.nvyr});
    }
    return tabulka;
}
