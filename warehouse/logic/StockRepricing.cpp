/*
 * Reprices one card in two passes over the same movements. StavNaZacatkuObdobi takes them off the
 * card's present state, and PrecenPohyby replays them from there, collecting the rows whose values
 * change. The replay needs the movements in their order, because each issue is costed at the
 * average left by those before it. Nothing is read from or written to the database here.
 */
#include "warehouse/logic/StockRepricing.h"

#include "core/Rounding.h"

#include <cmath>

namespace
{
// Rounding after every step keeps binary fractions from adding up, so the test for an emptied card
// can compare with 0 exactly.
double zaokrouhliMnozstvi(long double mnoz)
{
    return static_cast<double>(RoundTo(mnoz, DesetinyMnozstvi));
}
} // namespace

Money JednotkovaHodnota(Money kc, double mnoz)
{
    // The quantity is tested rounded but divided unrounded: 0.0004 counts as none, and 100.00 / 3
    // gives 33.33.
    if (RoundTo(mnoz, DesetinyMnozstvi) == 0)
        return Money();
    return Money::fromLongDouble(RoundTo(kc.toLongDouble() / mnoz, DesetinyCastky));
}

bool JeVydej(int pohyb)
{
    return pohyb >= PrvniPohybVydeje;
}

Money VyrobniCenaCeniku(Money kcVyrob, Money kcNakup)
{
    return kcVyrob.isZero() ? kcNakup : kcVyrob;
}

std::optional<Money> CenaKarty(double mnoz, Money kc)
{
    // No value, rather than zero, lets the caller leave the card's price alone.
    if (RoundTo(mnoz, DesetinyMnozstvi) == 0)
        return std::nullopt;
    return JednotkovaHodnota(kc, mnoz);
}

StavPreceneni StavNaZacatkuObdobi(StavPreceneni karta, const std::vector<PrecenovanyPohyb> &pohyby)
{
    for (const PrecenovanyPohyb &pohyb : pohyby) {
        // An issue is returned at its cost, which is its sale value less its difference: 120.00
        // with a difference of 20.00 puts 100.00 back. This matches the difference PrecenPohyby
        // writes.
        if (JeVydej(pohyb.pohyb)) {
            karta.mnoz = zaokrouhliMnozstvi(static_cast<long double>(karta.mnoz) + pohyb.mnoz);
            karta.kc += pohyb.kcProdej - pohyb.kcRozdil;
        } else {
            karta.mnoz = zaokrouhliMnozstvi(static_cast<long double>(karta.mnoz) - pohyb.mnoz);
            karta.kc -= pohyb.kcNakup + pohyb.kcRozdil;
        }
    }
    return karta;
}

VysledekPreceneni PrecenPohyby(StavPreceneni zacatek, const std::vector<PrecenovanyPohyb> &pohyby, Money vyrobniCena,
                               bool zbozi)
{
    VysledekPreceneni vysledek;
    StavPreceneni stav = zacatek;
    for (const PrecenovanyPohyb &pohyb : pohyby) {
        if (JeVydej(pohyb.pohyb)) {
            // The average is taken before the issue lowers the quantity.
            const Money prumer = JednotkovaHodnota(stav.kc, stav.mnoz);
            Money naklad = prumer.timesRounded(pohyb.mnoz, DesetinyCastky);
            stav.mnoz = zaokrouhliMnozstvi(static_cast<long double>(stav.mnoz) - pohyb.mnoz);
            // An issue that empties the card takes the remainder below one
            // unit of money, as a posted issue does, so that no value stays
            // on a card without quantity.
            const Money zbytek = (stav.kc - naklad).rounded(DesetinyCastky);
            // For 3 pieces worth 100.00 all issued, the average 33.33 gives a cost of 99.99; the
            // remaining 0.01 is added, and the cost becomes 100.00.
            if (stav.mnoz == 0 && naklad > Money() && !zbytek.isZero() && std::fabs(zbytek.toDouble()) < 1.0)
                naklad += zbytek;
            stav.kc -= naklad;
            // An issue whose cost is zero, or equals the stored one at 2 decimals, is not
            // rewritten.
            if (!naklad.isZero() && !(naklad - pohyb.kcNakup).rounded(DesetinyCastky).isZero())
                vysledek.prepsanePohyby.push_back({pohyb.id, naklad, std::nullopt, pohyb.kcProdej - naklad});
            continue;
        }
        const bool vyrobniDruh =
            pohyb.druhPrijmu == PrijemVyrobniCena || pohyb.druhPrijmu == PrijemVyrobekSNaklady;
        stav.mnoz = zaokrouhliMnozstvi(static_cast<long double>(stav.mnoz) + pohyb.mnoz);
        if (!vyrobniDruh) {
            // Receipts of other kinds keep their value; the price-list price
            // stays for later receipts of the production kinds. A receipt's
            // revaluation of a card without stock stays with it.
            stav.kc += pohyb.kcNakup + pohyb.kcRozdil;
            continue;
        }
        const Money hodnota = vyrobniCena.timesRounded(pohyb.mnoz, DesetinyCastky);
        // The price-list value enters the running state even when the row itself needs no
        // rewriting.
        stav.kc += hodnota;
        const Money jednotkova = JednotkovaHodnota(pohyb.kcNakup, pohyb.mnoz);
        // Unit prices are compared, not totals: 100.00 for 3 pieces counts as unchanged at a price
        // of 33.33.
        if ((jednotkova - vyrobniCena).rounded(DesetinyCastky).isZero())
            continue;
        PrepsanyPohyb prepsany{pohyb.id, hodnota, std::nullopt, std::nullopt};
        // Without a quantity kcJedn stays unset, and the stored unit price is kept.
        if (zbozi && RoundTo(pohyb.mnoz, DesetinyMnozstvi) != 0)
            prepsany.kcJedn = JednotkovaHodnota(hodnota, pohyb.mnoz);
        vysledek.prepsanePohyby.push_back(prepsany);
    }
    stav.kc = stav.kc.rounded(DesetinyCastky);
    vysledek.konec = stav;
    return vysledek;
}
