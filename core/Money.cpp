#include "core/Money.h"

#include "core/Rounding.h"

Money Money::fromLongDouble(long double value)
{
    return Money(static_cast<qint64>(roundHalfEven(value * Scale)));
}

Money Money::fromDouble(double value) { return fromLongDouble(static_cast<long double>(value)); }

std::optional<Money> Money::fromDecimalText(QStringView text)
{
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
            if (whole > (std::numeric_limits<qint64>::max() / Scale - 9) / 10)
                return std::nullopt;
            whole = whole * 10 + digit;
        } else if (fractionDigits < 4) {
            fraction = fraction * 10 + digit;
            ++fractionDigits;
        } else {
            // Digits beyond the fourth decide the rounding: half to even.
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
    for (int i = fractionDigits; i < 4; ++i)
        fraction *= 10;
    qint64 value = whole * Scale + fraction;
    if (roundUp && !(exactHalf && value % 2 == 0))
        ++value;
    return Money(negative ? -value : value);
}

Money Money::fromSql(const QVariant &value)
{
    if (value.isNull())
        return Money();
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        if (auto parsed = fromDecimalText(value.toString()))
            return *parsed;
        return fromDouble(value.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return fromWhole(value.toLongLong());
    default:
        return fromDouble(value.toDouble());
    }
}

QString Money::toDecimalText() const
{
    const qint64 magnitude = m_value < 0 ? -m_value : m_value;
    QString text = QString::number(magnitude / Scale) + u'.' +
                   QStringLiteral("%1").arg(magnitude % Scale, 4, 10, QLatin1Char('0'));
    return m_value < 0 ? u'-' + text : text;
}

Money Money::rounded(int decimals) const
{
    if (decimals >= 4)
        return *this;
    qint64 divisor = 1;
    for (int i = decimals; i < 4; ++i)
        divisor *= 10;
    const long double scaled = static_cast<long double>(m_value) / divisor;
    return Money(static_cast<qint64>(roundHalfEven(scaled)) * divisor);
}

Money Money::operator*(long double factor) const { return fromLongDouble(toLongDouble() * factor); }

Money Money::timesRounded(long double factor, int decimals) const
{
    return Money(static_cast<qint64>(RoundTo(static_cast<long double>(m_value) * factor, decimals - 4)));
}

Money Money::operator/(long double divisor) const { return fromLongDouble(toLongDouble() / divisor); }
