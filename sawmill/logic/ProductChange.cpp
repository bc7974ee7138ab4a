/*
 * Packs the four parts of a product change into one number and takes them apart again. The detail
 * works by arithmetic, the list columns by the decimal text, and the two differ for short numbers:
 * 7 unpacks to movement 7 but gives four empty columns.
 */
#include "sawmill/logic/ProductChange.h"

#include "core/VelorError.h"

#include <QString>
#include <algorithm>

namespace
{
constexpr int PartBase = 100;

// Up to two digits of the text that end `fromEnd` characters before its end;
// nothing when the text is not longer than that.
std::optional<int> digitsBefore(const QString &text, int fromEnd)
{
    const qsizetype end = text.size() - fromEnd;
    if (end <= 0)
        return std::nullopt;
    // An odd number of digits leaves one for the leftmost part: 30107 gives 7, 1 and 3, and no
    // third source.
    const qsizetype start = std::max<qsizetype>(0, end - 2);
    return text.mid(start, end - start).toInt();
}
} // namespace

bool isProductChangePart(int value)
{
    return value >= 0 && value <= ProductChangePartMax;
}

ProductChange unpackProductChange(int zmvyrobek)
{
    // For 3020107 this gives movement 7, first 1, second 2 and third 3.
    return {zmvyrobek % PartBase, (zmvyrobek / PartBase) % PartBase, (zmvyrobek / (PartBase * PartBase)) % PartBase,
            (zmvyrobek / (PartBase * PartBase * PartBase)) % PartBase};
}

int packProductChange(const ProductChange &change)
{
    // The check comes before the packing because a part of 100 would add 1 to its neighbour. The
    // largest result, 99999999, fits an int.
    for (const int part : {change.movement, change.first, change.second, change.third})
        if (!isProductChangePart(part))
            throw VelorError(QString::fromUtf16(ProductChangePartError));
    return ((change.third * PartBase + change.second) * PartBase + change.first) * PartBase + change.movement;
}

ProductChangeColumns productChangeColumns(int zmvyrobek)
{
    const QString text = QString::number(zmvyrobek);
    if (text.size() <= 2)
        return {};
    return {digitsBefore(text, 0), digitsBefore(text, 2), digitsBefore(text, 4), digitsBefore(text, 6)};
}
