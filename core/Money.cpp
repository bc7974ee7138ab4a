/*
 * Keeps amounts as a whole count of ten-thousandths, so sums and comparisons stay in integers.
 * Products, quotients and roundings go through long double, are made whole by the shared
 * half-to-even routine and come back through fromScaled, which checks the range before the cast.
 * Decimal text skips floating point in both directions.
 */
#include "core/Money.h"

#include "core/DecimalText.h"
#include "core/Rounding.h"
#include "core/VelorError.h"

void Money::outOfRange()
{
    throw VelorError(ChybaRozsahuCastky, QStringLiteral("Částka je mimo povolený rozsah."));
}

Money Money::fromScaled(long double tenThousandths)
{
    // Both limits are powers of two, exact in long double; NaN fails both tests.
    constexpr long double limit = 9223372036854775808.0L;
    // The upper limit itself is refused, because the highest qint64 is one below it, while the
    // lowest qint64 equals -limit.
    if (!(tenThousandths >= -limit && tenThousandths < limit))
        outOfRange();
    return Money(static_cast<qint64>(tenThousandths));
}

Money Money::fromLongDouble(long double value)
{
    return fromScaled(roundHalfEven(value * Scale));
}

Money Money::fromDouble(double value) { return fromLongDouble(static_cast<long double>(value)); }

std::optional<Money> Money::fromDecimalText(QStringView text)
{
    const std::optional<qint64> units = DesetinnyTextNaJednotky(text, 4);
    return units ? std::optional<Money>(Money(*units)) : std::nullopt;
}

Money Money::fromSql(const QVariant &value)
{
    if (value.isNull())
        return Money();
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        // Text is parsed as decimal first, since a detour through double could change the last
        // digits.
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
    // Unsigned, so that the lowest value has a magnitude too.
    const quint64 magnitude = m_value < 0 ? 0 - static_cast<quint64>(m_value) : static_cast<quint64>(m_value);
    // The sign is added separately because a whole part of 0 cannot carry it: raw -500 gives
    // "-0.0500".
    QString text = QString::number(magnitude / Scale) + u'.' +
                   QStringLiteral("%1").arg(magnitude % Scale, 4, 10, QLatin1Char('0'));
    return m_value < 0 ? u'-' + text : text;
}

Money Money::roundedToHalves() const
{
    // Whole tenths of a crown, cut toward zero; a fifth of them never
    // lies halfway between two halves.
    const qint64 tenths = rounded(2).m_value / 1000;
    // 12.34 has 123 tenths; 123 / 5 = 24.6 rounds to 25 halves, so 12.50. 12.29 has 122 tenths,
    // 24.4 rounds to 24, so 12.00.
    return fromScaled(roundHalfEven(static_cast<long double>(tenths) / 5.0L) * (Scale / 2));
}

Money Money::rounded(int decimals) const
{
    if (decimals >= 4)
        return *this;
    qint64 divisor = 1;
    for (int i = decimals; i < 4; ++i)
        divisor *= 10;
    const long double scaled = static_cast<long double>(m_value) / divisor;
    return fromScaled(roundHalfEven(scaled) * divisor);
}

Money Money::operator*(long double factor) const { return fromLongDouble(toLongDouble() * factor); }

Money Money::timesRounded(long double factor, int decimals) const
{
    // The product is still in ten-thousandths, hence decimals - 4. For 1.0000 times 0.125004 and 2
    // decimals, 1250.04 is rounded to hundreds and gives 0.13; rounding to 1250 first would give
    // 0.12.
    return fromScaled(RoundTo(static_cast<long double>(m_value) * factor, decimals - 4));
}

Money Money::operator/(long double divisor) const { return fromLongDouble(toLongDouble() / divisor); }
