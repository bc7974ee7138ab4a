/*
 * Computes a card's new value and its difference from the old one: price 12.50, quantity 4 and old
 * value 45.00 give 50.00 and 5.00.
 */
#include "warehouse/logic/ProductionPriceRevaluation.h"

#include "core/Rounding.h"

std::optional<PreceneniKarty> PrecenKartuVyrobniCenou(double mnoz, Money kcSklad, Money kcVyrob)
{
    if (kcVyrob.isZero() || mnoz == 0)
        return std::nullopt;
    const Money novaHodnota = kcVyrob.timesRounded(mnoz, DesetinyCastky);
    const Money rozdil = (novaHodnota - kcSklad).rounded(DesetinyCastky);
    if (rozdil.isZero())
        return std::nullopt;
    return PreceneniKarty{novaHodnota, rozdil};
}
