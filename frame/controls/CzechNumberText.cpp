#include "frame/controls/CzechNumberText.h"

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
    // toDecimalText gives "-12345.5000": a sign, whole digits, four decimals.
    const QString plain = value.rounded(decimals).toDecimalText();
    const bool negative = plain.startsWith(u'-');
    const qsizetype point = plain.indexOf(u'.');
    const QString whole = plain.mid(negative ? 1 : 0, point - (negative ? 1 : 0));

    QString result;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (grouped && i > 0 && (whole.size() - i) % 3 == 0)
            result.append(u' ');
        result.append(whole.at(i));
    }
    if (decimals > 0)
        result += u',' + plain.mid(point + 1, decimals);
    if (negative)
        result.prepend(u'-');
    return result;
}

} // namespace CzechNumberText
