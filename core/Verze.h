#pragma once

#include <QString>
#include <compare>

// A version as four whole numbers.
struct Verze {
    int major = 0;
    int minor = 0;
    int release = 0;
    int build = 0;
    constexpr auto operator<=>(const Verze &) const = default;
};

// Reads "a.b.c.d" (empty pieces dropped, missing ones 0, pieces beyond the
// fourth ignored); throws VelorError when a piece is no whole number.
Verze VerzeZTextu(const QString &text);
