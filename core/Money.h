#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <compare>
#include <optional>

// Money: a fixed-point amount in ten-thousandths of the currency unit.
// Never carried as double; converted from double only through the one
// rounding routine. A result outside the 64-bit range throws VelorError
// (ChybaRozsahuCastky) instead of wrapping round.
class Money
{
public:
    static constexpr qint64 Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(qint64 tenThousandths) { return Money(tenThousandths); }
    static constexpr Money fromWhole(qint64 units)
    {
        qint64 raw = 0;
        if (__builtin_mul_overflow(units, Scale, &raw))
            outOfRange();
        return Money(raw);
    }
    // A double is taken as its binary value and rounded to 4 decimals.
    static Money fromDouble(double value);
    static Money fromLongDouble(long double value);
    // Exact decimal text with "." or "," as the decimal separator ("-12.345").
    static std::optional<Money> fromDecimalText(QStringView text);
    // A value read from SQL: numeric text (PostgreSQL) exactly, REAL (SQLite)
    // rounded to 4 decimals; null gives zero.
    static Money fromSql(const QVariant &value);

    constexpr qint64 raw() const { return m_value; }
    long double toLongDouble() const { return static_cast<long double>(m_value) / Scale; }
    double toDouble() const { return static_cast<double>(toLongDouble()); }
    // Decimal text with a point and four decimals, as it is bound into SQL.
    QString toDecimalText() const;
    QVariant toSql() const { return toDecimalText(); }

    // Rounded to 0..4 decimals, half to even on the exact value.
    Money rounded(int decimals = 2) const;
    // Rounded to the nearest half by the first decimal of the value rounded
    // to cents: 0-2 down, 3-7 to the half, 8-9 up (away from zero).
    Money roundedToHalves() const;
    bool isZero() const { return m_value == 0; }

    constexpr Money operator-() const { return Money(0) - *this; }
    constexpr Money operator+(Money other) const
    {
        qint64 raw = 0;
        if (__builtin_add_overflow(m_value, other.m_value, &raw))
            outOfRange();
        return Money(raw);
    }
    constexpr Money operator-(Money other) const
    {
        qint64 raw = 0;
        if (__builtin_sub_overflow(m_value, other.m_value, &raw))
            outOfRange();
        return Money(raw);
    }
    Money &operator+=(Money other) { return *this = *this + other; }
    Money &operator-=(Money other) { return *this = *this - other; }
    // Product with a factor (a quantity, a rate), rounded to 4 decimals.
    Money operator*(long double factor) const;
    // Product with a factor rounded once, to the decimals (0 to 4): a value
    // that ends in half a cent goes to the even cent as the exact product
    // does, with no rounding to 4 decimals before.
    Money timesRounded(long double factor, int decimals) const;
    // Quotient by a factor, rounded to 4 decimals; the caller excludes zero.
    Money operator/(long double divisor) const;

    constexpr auto operator<=>(const Money &) const = default;

private:
    constexpr explicit Money(qint64 value) : m_value(value) {}
    // Ten-thousandths computed in long double, already whole: refused
    // outside the 64-bit range (also NaN and infinity).
    static Money fromScaled(long double tenThousandths);
    [[noreturn]] static void outOfRange();
    qint64 m_value = 0;
};

Q_DECLARE_METATYPE(Money)
