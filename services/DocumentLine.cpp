/*
 * Derives a line's amount from price and quantity, and the unit price back from the amount. Both
 * directions trim the kind, ask pricedByQuantity whether the line takes part, and test the
 * unrounded result against the limit before it is rounded.
 */
#include "services/DocumentLine.h"

#include "core/Rounding.h"

#include <cmath>

namespace
{
// Money's ten-thousandths as decimals: a cent is two decimals up from them.
constexpr int DesetinyMoney = 4;

bool pricedByQuantity(const DocumentLineRules &pravidla, const QString &druh)
{
    return druh == DruhZbozi || druh == DruhSluzby || (pravidla.pricesFreeLine && druh.isEmpty());
}

// The value in ten-thousandths, unrounded, fits the document when it is a
// number not beyond its limit either way.
bool fits(const DocumentLineRules &pravidla, long double desetitisiciny)
{
    return std::isfinite(desetitisiciny) &&
           std::fabs(desetitisiciny) <= static_cast<long double>(pravidla.amountLimit.raw());
}

Money withinLimit(const DocumentLineRules &pravidla, Money castka)
{
    return fits(pravidla, static_cast<long double>(castka.raw())) ? castka : Money();
}
} // namespace

Money DocumentLineRules::amount(const DocumentLine &radek, const PercentOfBase &percentOfBase) const
{
    const QString druh = radek.druh.trimmed();
    if (pricedByQuantity(*this, druh)) {
        // Tested on the floating-point product, so a NaN, an infinity or an oversized value gives
        // 0 before any rounding.
        if (!fits(*this, static_cast<long double>(radek.cena.raw()) * radek.mnoz))
            return Money();
        return radek.cena.timesRounded(radek.mnoz, DesetinyCastky);
    }
    // Without a percentOfBase callback the line falls through and keeps its amount.
    if (druh == DruhSlevaProcentem && percentOfDocument && percentOfBase)
        return withinLimit(*this, percentOfBase(radek.mnoz));
    return radek.castka;
}

Money DocumentLineRules::unitPrice(const DocumentLine &radek) const
{
    if (!pricedByQuantity(*this, radek.druh.trimmed()))
        return radek.cena;
    if (radek.mnoz == 0 || (radek.mnoz < 0 && !pricesReturnLine))
        return Money();
    const long double desetitisiciny = static_cast<long double>(radek.castka.raw()) / radek.mnoz;
    if (!fits(*this, desetitisiciny))
        return Money();
    // The value is already in ten-thousandths, so the decimals are shifted by four: 10.00 / 3 is
    // 33333.3 raw and becomes 33300, which is 3.33.
    return Money::fromRaw(static_cast<qint64>(RoundTo(desetitisiciny, DesetinyCastky - DesetinyMoney)));
}
