/*
 * Rounds in long double with exact halves going to the even neighbour; RoundTo shifts the decimal
 * point, rounds and shifts it back.
 */
#include "core/Rounding.h"

#include <cmath>

long double roundHalfEven(long double value)
{
    // Floor keeps the fraction non-negative for negative values too: -2.5 gives -3 and 0.5, and
    // the odd -3 moves to -2.
    const long double whole = std::floor(value);
    const long double fraction = value - whole;
    if (fraction > 0.5L)
        return whole + 1.0L;
    if (fraction < 0.5L)
        return whole;
    return std::fmod(whole, 2.0L) == 0.0L ? whole : whole + 1.0L;
}

static long double powerOfTen(int exponent)
{
    long double result = 1.0L;
    for (int i = 0; i < exponent; ++i)
        result *= 10.0L;
    return result;
}

long double RoundTo(long double value, int decimals)
{
    if (decimals >= 0) {
        const long double scale = powerOfTen(decimals);
        return roundHalfEven(value * scale) / scale;
    }
    // Negative decimals round to tens, hundreds and so on: 1250 at -2 is 12.5, giving 1200.
    const long double scale = powerOfTen(-decimals);
    return roundHalfEven(value / scale) * scale;
}
