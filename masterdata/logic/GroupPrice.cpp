#include "masterdata/logic/GroupPrice.h"

#include "records/TCenik.h"

namespace
{
// Wide enough for any product of two amounts.
__extension__ typedef __int128 Soucin;

// The quotient of two whole numbers rounded to the nearest, an exact half to
// the even neighbour; the divisor is positive.
Soucin podilNaSude(Soucin delenec, Soucin delitel)
{
    const bool zaporny = delenec < 0;
    const Soucin absolutni = zaporny ? -delenec : delenec;
    Soucin podil = absolutni / delitel;
    const Soucin zbytek2 = (absolutni % delitel) * 2;
    if (zbytek2 > delitel || (zbytek2 == delitel && podil % 2 != 0))
        ++podil;
    return zaporny ? -podil : podil;
}
} // namespace

Money groupPrice(Money kcProdej, Money procento)
{
    // Both values are in ten-thousandths: the product is in 10^-8 units of
    // price × percent; over 100 percent and down to cents that is 10^8 × 100.
    const Soucin soucin = static_cast<Soucin>(kcProdej.raw()) * (procento.raw() + 100 * Money::Scale);
    const Soucin centy = podilNaSude(soucin, static_cast<Soucin>(Money::Scale) * Money::Scale);
    return Money::fromRaw(static_cast<qint64>(centy * (Money::Scale / 100)));
}

Money groupPrice(const TCenik &polozka, int skupina)
{
    const Money *procenta[] = {&polozka.cena1, &polozka.cena2, &polozka.cena3, &polozka.cena4,
                               &polozka.cena5};
    if (skupina < 1 || skupina > 5)
        return polozka.kc_prodej;
    return groupPrice(polozka.kc_prodej, *procenta[skupina - 1]);
}
