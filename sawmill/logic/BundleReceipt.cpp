/*
 * Totals the lines of a bundle receipt held in memory and spreads a typed purchase value or sale
 * price back over them, using those totals to decide whether there is anything to do.
 */
#include "sawmill/logic/BundleReceipt.h"

#include "core/Rounding.h"

TRec_RPohyby BundleReceipt::novyRadek() const
{
    TRec_RPohyby radek = hlavicka;
    radek.BOS = bos;
    radek.omit = omit;
    return radek;
}

BundleReceipt::Souhrny BundleReceipt::souhrny() const
{
    Souhrny s;
    long double kubiky = 0;
    for (const TRec_RPohyby &r : radky) {
        kubiky += r.kubiky;
        s.kcNakup += r.kc_nakup;
        // Lines without a price are passed over, so a last line still unpriced does not hide an
        // earlier price.
        if (!r.kc_prodej.isZero())
            s.kcProdej = r.kc_prodej;
    }
    s.kubiky = static_cast<double>(RoundTo(kubiky, DesetinyMnozstvi));
    return s;
}

void BundleReceipt::rozpocitejNakup(Money celkem)
{
    const Souhrny s = souhrny();
    if (radky.empty() || s.kubiky == 0 || celkem == s.kcNakup)
        return;
    const long double naKubik = celkem.toLongDouble() / s.kubiky;
    Money zbytek = celkem;
    Money nejvetsiPodil;
    std::size_t nejvetsi = 0;
    for (std::size_t i = 0; i < radky.size(); ++i) {
        const Money podil = Money::fromLongDouble(RoundTo(radky[i].kubiky * naKubik, DesetinyCastky));
        zbytek -= podil;
        if (podil > nejvetsiPodil) {
            nejvetsiPodil = podil;
            nejvetsi = i;
        }
        radky[i].kc_nakup = podil;
    }
    // The remainder can have either sign: 100 over three equal lines gives 33.33 each and 0.01
    // left, 200 gives 66.67 each and -0.01.
    radky[nejvetsi].kc_nakup += zbytek;
}

void BundleReceipt::rozpocitejProdej(Money cenaZaKubik)
{
    const Souhrny s = souhrny();
    if (radky.empty() || s.kubiky == 0 || cenaZaKubik == s.kcProdej)
        return;
    for (TRec_RPohyby &r : radky)
        r.kc_prodej = cenaZaKubik.rounded(DesetinyCastky);
}
