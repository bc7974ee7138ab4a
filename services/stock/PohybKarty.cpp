/*
 * Computes a stock card's new quantity, value and average price from one movement, without
 * touching the database. PrijemNaKartu hands every case except a real receipt onto an empty or
 * negative card to ZmenaKarty.
 */
#include "services/stock/PohybKarty.h"

#include "core/Rounding.h"

#include <cmath>

VysledekPohybu ZmenaKarty(const std::optional<StavKarty> &karta, double zmenaMnozstvi, Money zmenaHodnoty)
{
    long double mnoz = zmenaMnozstvi;
    Money hodnota = zmenaHodnoty;
    Money staraCena;
    Money cena;
    if (karta) {
        mnoz = RoundTo(static_cast<long double>(karta->mnoz) + zmenaMnozstvi, DesetinyMnozstvi);
        hodnota = (karta->kcSklad + zmenaHodnoty).rounded(DesetinyCastky);
        staraCena = karta->cena;
        cena = karta->cena;
    }
    // An existing card that ends at zero or below keeps its former price.
    if (mnoz > 0 || !karta) {
        // A new card with no quantity has no average: its price stays 0.
        cena = mnoz == 0 ? Money() : Money::fromLongDouble(RoundTo(hodnota.toLongDouble() / mnoz, DesetinyCastky));
        if (cena <= Money())
            cena = staraCena;
    }
    // A card worth 100.00 emptied by an issue of 99.60 would keep 0.40, so the issue becomes
    // 100.00 and the card 0.
    if (mnoz == 0 && zmenaHodnoty < Money() && !hodnota.isZero() && std::fabs(hodnota.toDouble()) < 1.0) {
        zmenaHodnoty -= hodnota;
        hodnota = Money();
    }
    return {{static_cast<double>(mnoz), hodnota, cena}, zmenaHodnoty};
}

VysledekPohybu PrijemNaKartu(const std::optional<StavKarty> &karta, double zmenaMnozstvi, Money zmenaHodnoty)
{
    if (!karta || karta->mnoz > 0 || zmenaMnozstvi <= 0 || zmenaHodnoty <= Money())
        return ZmenaKarty(karta, zmenaMnozstvi, zmenaHodnoty);
    const long double jednotkova = zmenaHodnoty.toLongDouble() / zmenaMnozstvi;
    const long double mnoz = RoundTo(static_cast<long double>(karta->mnoz) + zmenaMnozstvi, DesetinyMnozstvi);
    // With −2 pieces worth −30 on the card, 5 pieces for 100 cost 20 each: the shortage becomes
    // −40, the card ends with 3 pieces worth 60, and the value change is 90.
    const Money zaporna = Money::fromLongDouble(RoundTo(karta->mnoz * jednotkova, DesetinyCastky));
    const Money hodnota = (zmenaHodnoty + zaporna).rounded(DesetinyCastky);
    const Money cena = Money::fromLongDouble(RoundTo(jednotkova, DesetinyCastky));
    return {{static_cast<double>(mnoz), hodnota, cena.isZero() ? karta->cena : cena}, hodnota - karta->kcSklad};
}

Money CenaVydejeZKarty(double mnoz, Money kcSklad)
{
    return mnoz == 0 ? Money() : Money::fromLongDouble(kcSklad.toLongDouble() / mnoz);
}
