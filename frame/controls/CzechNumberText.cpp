/*
 * Converts between typed text and Money: parse drops the group separators and leaves the checking
 * to Money, while format rounds before it scales.
 */
#include "frame/controls/CzechNumberText.h"

#include "core/Cisla.h"

#include <algorithm>

namespace CzechNumberText
{

namespace
{

bool isGroupSeparator(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

} // namespace

std::optional<Money> parse(QStringView text)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text) {
        if (!isGroupSeparator(c))
            compact.append(c);
    }
    return Money::fromDecimalText(compact);
}

QString format(Money value, int decimals, bool grouped)
{
    decimals = std::clamp(decimals, 0, 4);
    // With two decimals the step is 100: 12.3456 rounds to raw 123500, which divides exactly to
    // 1235.
    qint64 unitsPerStep = 1;
    for (int i = decimals; i < 4; ++i)
        unitsPerStep *= 10;
    return CisloTextZJednotek(value.rounded(decimals).raw() / unitsPerStep, decimals, grouped);
}

} // namespace CzechNumberText
