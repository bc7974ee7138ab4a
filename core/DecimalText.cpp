/*
 * Converts decimal text without floating point, so no binary rounding error can enter. Digits
 * before and after the separator are gathered as two integers and joined at the end; surplus
 * digits only set the rounding flags.
 */
#include "core/DecimalText.h"

#include <limits>

std::optional<qint64> DesetinnyTextNaJednotky(QStringView text, int decimals)
{
    qint64 scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    text = text.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool negative = false;
    if (text.front() == u'-' || text.front() == u'+') {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    qint64 whole = 0;
    qint64 fraction = 0;
    int fractionDigits = 0;
    bool seenSeparator = false;
    bool seenDigit = false;
    bool roundUp = false;
    bool exactHalf = true;
    int extraDigits = 0;
    for (QChar c : text) {
        if (c == u'.' || c == u',') {
            if (seenSeparator)
                return std::nullopt;
            seenSeparator = true;
            continue;
        }
        if (!c.isDigit())
            return std::nullopt;
        seenDigit = true;
        const int digit = c.digitValue();
        if (!seenSeparator) {
            // Tested before multiplying: the enlarged whole part times scale must still fit into
            // qint64.
            if (whole > (std::numeric_limits<qint64>::max() / scale - 9) / 10)
                return std::nullopt;
            whole = whole * 10 + digit;
        } else if (fractionDigits < decimals) {
            fraction = fraction * 10 + digit;
            ++fractionDigits;
        } else {
            // Digits beyond the last place decide the rounding: half to even.
            if (extraDigits == 0) {
                roundUp = digit >= 5;
                exactHalf = digit == 5;
            } else if (digit != 0) {
                exactHalf = false;
            }
            ++extraDigits;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    // Fills up missing places: "1,5" with 2 decimals turns 5 into 50, and 100 + 50 gives 150.
    for (int i = fractionDigits; i < decimals; ++i)
        fraction *= 10;
    qint64 value = whole * scale + fraction;
    // With 2 decimals "0,125" stays 12, since 12 is even, "0,135" becomes 14, and "0,1251" becomes
    // 13 because it exceeds the half.
    if (roundUp && !(exactHalf && value % 2 == 0))
        ++value;
    return negative ? -value : value;
}

QString decimalCommaText(QString pointText)
{
    // Without a point the zeros belong to the whole number, so "1200" stays intact.
    if (pointText.contains(u'.')) {
        while (pointText.endsWith(u'0'))
            pointText.chop(1);
        if (pointText.endsWith(u'.'))
            pointText.chop(1);
    }
    return pointText.replace(u'.', u',');
}
