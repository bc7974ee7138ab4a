#pragma once

#include <optional>

// The product change rule of a sawmill product (code list 20): a product
// whose order code is one of the three source order codes, leaving the
// stock with the movement code, becomes the product of the rule's row. The
// four parts are packed into one number of two decimal digits each:
// third × 1 000 000 + second × 10 000 + first × 100 + movement code. A part
// that is 0 names nothing.
struct ProductChange {
    int movement = 0;
    int first = 0;
    int second = 0;
    int third = 0;

    friend bool operator==(const ProductChange &, const ProductChange &) = default;
};

// The highest value of one part: a larger one would run into the next part.
inline constexpr int ProductChangePartMax = 99;
// The status-bar text for a part outside 0 to 99.
inline constexpr char16_t ProductChangePartError[] = u"Zadejte číslo 0 až 99!";

bool isProductChangePart(int value);

// The parts of a packed rule by division and remainder, as the detail shows them.
ProductChange unpackProductChange(int zmvyrobek);
// The packed rule; throws VelorError (ProductChangePartError) when a part is
// outside 0 to 99.
int packProductChange(const ProductChange &change);

// The four columns of the product list, read from the decimal text of the
// packed rule: with two digits or fewer all are empty; the movement is the
// last two digits, the first source the two before them (one when only one
// is left), the second the next two when the text has more than four
// digits, the third the next two when it has more than six.
struct ProductChangeColumns {
    std::optional<int> movement;
    std::optional<int> first;
    std::optional<int> second;
    std::optional<int> third;
};
ProductChangeColumns productChangeColumns(int zmvyrobek);
