/*
 * Fills a record's fields with test values and turns them into texts, so that a saved and a
 * reloaded record can be compared. Both functions walk the same list of typed pointers and choose
 * the treatment by the C++ type of the target. For text fields the schema also has a say, because
 * a QString may stand for a column of another type.
 */
#include "tests/records/RoundTrip.h"

#include <type_traits>

namespace RoundTrip
{

namespace
{
using Schema::Type;

QString textFor(const Schema::Column &column, int position)
{
    switch (column.type) {
    case Type::Integer:
    case Type::BigInt:
    case Type::Identity:
        return QString::number(100 + position);
    case Type::Money:
    case Type::Decimal:
        return QStringLiteral("%1,5").arg(position);
    case Type::Float:
        return QStringLiteral("%1,25").arg(position);
    case Type::DateTime:
        return QStringLiteral("3.1.2026 7:05:%1").arg(position % 60, 2, 10, QLatin1Char('0'));
    case Type::Flag:
        return QStringLiteral("True");
    case Type::LongText:
        return QString(3000, u'ř') + QString::number(position);
    case Type::Blob:
        return QStringLiteral("obsah %1").arg(position);
    case Type::Text:
        break;
    }
    // The accented letter and the apostrophe test encoding and quoting. Position 4 in a column
    // "nazev" of width 5 gives "Ž'4na"; qMax keeps at least one character when the width is 0.
    const QString value = QStringLiteral("Ž'%1%2").arg(position).arg(column.name);
    return value.left(qMax(1, column.width));
}
} // namespace

void fill(const RowIO::Fields &fields, const QString &tableName)
{
    const Schema::Table &table = RowIO::table(tableName);
    int position = 0;
    for (const RowIO::Field &field : fields) {
        // Counted before the skip below, so a value depends on the field's place in the list and
        // not on which fields were left out.
        ++position;
        const Schema::Column *column = table.column(field.column);
        // An identity is not filled in, and a column missing from the schema has no type to go by;
        // both fields keep what they held.
        if (!column || column->type == Type::Identity)
            continue;
        std::visit(
            [&](auto *target) {
                using T = std::remove_pointer_t<decltype(target)>;
                // The values are meant to expose losses: a BigInt beyond 32 bits, a fraction that
                // binary stores exactly, milliseconds in a time, and bytes with a zero inside,
                // hence the explicit length 3.
                if constexpr (std::is_same_v<T, QString>)
                    *target = textFor(*column, position);
                else if constexpr (std::is_same_v<T, qint16> || std::is_same_v<T, int>)
                    *target = static_cast<T>(100 + position);
                else if constexpr (std::is_same_v<T, qint64>)
                    *target = (column->type == Type::BigInt ? Q_INT64_C(5000000000) : 100) + position;
                else if constexpr (std::is_same_v<T, double>)
                    *target = 0.125 + position;
                else if constexpr (std::is_same_v<T, Money>)
                    *target = Money::fromRaw(12345678 + position);
                else if constexpr (std::is_same_v<T, QDateTime>)
                    *target = QDateTime(QDate(2026, 1, 3), QTime(7, 5, position % 60, 123));
                else if constexpr (std::is_same_v<T, bool>)
                    *target = true;
                else
                    *target = QByteArray("\x00\x01\xff", 3) + QByteArray::number(position);
            },
            field.target);
    }
}

QStringList texts(const RowIO::Fields &fields, const QStringList &skipped)
{
    QStringList result;
    for (const RowIO::Field &field : fields) {
        // The comparison is case sensitive, so skipped names must be spelled as in the field list.
        if (skipped.contains(field.column))
            continue;
        // Seventeen significant digits keep any two different doubles apart, and bytes are written
        // in hex so that zeros and unprintable values stay visible.
        const QString value = std::visit(
            [](auto *target) -> QString {
                using T = std::remove_pointer_t<decltype(target)>;
                if constexpr (std::is_same_v<T, QString>)
                    return *target;
                else if constexpr (std::is_same_v<T, qint16> || std::is_same_v<T, int> ||
                                   std::is_same_v<T, qint64>)
                    return QString::number(*target);
                else if constexpr (std::is_same_v<T, double>)
                    return QString::number(*target, 'g', 17);
                else if constexpr (std::is_same_v<T, Money>)
                    return target->toDecimalText();
                else if constexpr (std::is_same_v<T, QDateTime>)
                    return target->toString(Qt::ISODateWithMs);
                else if constexpr (std::is_same_v<T, bool>)
                    return *target ? QStringLiteral("true") : QStringLiteral("false");
                else
                    return QString::fromLatin1(target->toHex());
            },
            field.target);
        // The column name in front makes a failed comparison show which field differs.
        result << field.column + u'=' + value;
    }
    return result;
}

} // namespace RoundTrip
