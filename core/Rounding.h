#pragma once

// The one rounding routine of the program: the value times 10^decimals is
// rounded to the nearest whole number, an exact half to the even neighbour,
// in long double. Amounts round to 2 decimals, quantities to 3.
long double RoundTo(long double value, int decimals);

// The scaled step alone: rounds a value to a whole number, half to even.
long double roundHalfEven(long double value);

inline constexpr int DesetinyCastky = 2;
inline constexpr int DesetinyMnozstvi = 3;
