/*
 * Moves values between record fields and database rows, converting by the C++ type of the field
 * and the described type of the column. Reading matches row columns to fields by name and fills
 * the fields through their target pointers. Writing first picks the columns to set, then turns
 * each target into a bound value, and then builds single or batched statements. Edit buffers join
 * the same path once their QVariant is unpacked. Identity columns are never set, and values that
 * do not fit, unknown columns and vanished rows raise VelorError.
 */
#include "records/RowIO.h"

#include "core/Cisla.h"
#include "core/DecimalText.h"
#include "core/Rounding.h"
#include "core/SqlLiteraly.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/StatementCache.h"
#include "records/TextovaPole.h"

#include <QHash>
#include <QSqlField>
#include <algorithm>
#include <limits>

namespace RowIO
{

namespace
{

using Schema::Type;

// Being noreturn, it lets callers go on as if the check had passed, and lets fittedDecimalText end
// without a return.
[[noreturn]] void notStorable(const QString &text, const Schema::Table &table, const Schema::Column &column)
{
    throw VelorError(QStringLiteral("Hodnotu „%1“ nelze uložit do sloupce %2 tabulky %3.")
                         .arg(text, column.name, table.name));
}

bool textMeansTrue(const QString &text)
{
    const QString folded = text.trimmed().toLower();
    if (folded.isEmpty() || folded == QLatin1String("false") || folded == QLatin1String("0"))
        return false;
    // Text that does not read as a number counts as true. That is how the "X" which boundValue
    // writes for a set bool in a text column reads back as true.
    const std::optional<double> value = CzechNumberText::readDecimal(folded, 9);
    return !value || *value != 0;
}

bool readBool(const QVariant &value)
{
    if (value.isNull())
        return false;
    // A flag can arrive as text or bytes, where "False" has to mean false, so those go through
    // textMeansTrue and not through a numeric conversion.
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
        return textMeansTrue(value.toString());
    return value.toDouble() != 0;
}

double readDouble(const QVariant &value)
{
    if (value.isNull())
        return 0;
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return 0;
        bool ok = false;
        // Only the decimal comma is replaced; digit grouping is not understood. "12,5" gives 12.5,
        // but "1.234,5" becomes "1.234.5" and is refused.
        const double number = QString(text).replace(u',', u'.').toDouble(&ok);
        if (!ok)
            throw VelorError(QStringLiteral("Hodnota „%1“ není číslo.").arg(text));
        return number;
    }
    return value.toDouble();
}

// A whole number of a field's range; a decimal part is dropped.
template <class T> T readWhole(const QVariant &value)
{
    // The limits are widened by one and exclusive because the cast drops the decimals: for qint16,
    // 32767.9 is accepted and gives 32767, while 32768 throws. The condition is written as a
    // negated "inside the range" so that NaN, for which both comparisons are false, throws too.
    const double number = readDouble(value);
    if (!(number > static_cast<double>(std::numeric_limits<T>::min()) - 1 &&
          number < static_cast<double>(std::numeric_limits<T>::max()) + 1))
        throw VelorError(QStringLiteral("Hodnota %1 je mimo rozsah celého čísla.").arg(number));
    return static_cast<T>(number);
}

// The column type decides the text form, not the type the driver delivered. Without a description
// the value is treated as plain text. Null gives an empty text for each column type, so a field
// cannot tell null from empty after reading.
QString readText(const QVariant &value, const Schema::Column *column)
{
    if (value.isNull())
        return {};
    switch (column ? column->type : Type::Text) {
    case Type::DateTime:
        return DatumCasText(Dialect::readDateTime(value));
    case Type::Flag:
        return readBool(value) ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Money:
    case Type::Decimal:
        return decimalCommaText(Money::fromSql(value).toDecimalText());
    case Type::Float:
        // Fixed notation keeps exponents such as 1e-05 out of the text.
        return decimalCommaText(QString::number(readDouble(value), 'f', 10));
    case Type::Identity:
    case Type::Integer:
    case Type::BigInt:
        return QString::number(value.toLongLong());
    case Type::Blob:
        // Mirrors textValue, which stores a text field in a blob column as UTF-8.
        return QString::fromUtf8(value.toByteArray());
    case Type::Text:
    case Type::LongText:
        break;
    }
    // Reached for text columns and for columns without a description; a date is still put in the
    // program's own text form and not in Qt's.
    if (value.typeId() == QMetaType::QDateTime)
        return DatumCasText(value.toDateTime());
    return value.toString();
}

// Picks the conversion by the type the target points to. Only text fields look at the column
// description; the others convert from the value alone. The last branch serves the one remaining
// kind of target, the byte array.
void readInto(const Target &target, const QVariant &value, const Schema::Column *column)
{
    std::visit(
        [&](auto *field) {
            using T = std::remove_pointer_t<decltype(field)>;
            if constexpr (std::is_same_v<T, QString>)
                *field = readText(value, column);
            else if constexpr (std::is_same_v<T, qint16> || std::is_same_v<T, int>)
                *field = readWhole<T>(value);
            else if constexpr (std::is_same_v<T, qint64>)
                *field = value.isNull() ? 0 : value.toLongLong();
            else if constexpr (std::is_same_v<T, double>)
                *field = readDouble(value);
            else if constexpr (std::is_same_v<T, Money>)
                *field = Money::fromSql(value);
            else if constexpr (std::is_same_v<T, QDateTime>)
                *field = Dialect::readDateTime(value);
            else if constexpr (std::is_same_v<T, bool>)
                *field = readBool(value);
            else
                *field = value.toByteArray();
        },
        target);
}

// An empty text is stored as an empty text, not as null: conditions such as
// "OPRAVNENI = ''" find it.
QString nonNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// A null that still carries a type, so that the driver binds it as the kind of value the column
// otherwise gets. Whole-number, identity and flag columns share the 64-bit integer null.
QVariant nullOf(const Schema::Column &column, const Dialect &dialect)
{
    switch (column.type) {
    case Type::DateTime:
        return dialect.dateTimeValue({});
    case Type::Money:
    case Type::Decimal:
    case Type::Text:
    case Type::LongText:
        return QVariant(QMetaType(QMetaType::QString));
    case Type::Float:
        return QVariant(QMetaType(QMetaType::Double));
    case Type::Blob:
        return QVariant(QMetaType(QMetaType::QByteArray));
    default:
        return QVariant(QMetaType(QMetaType::LongLong));
    }
}

QVariant textValue(const QString &text, const Schema::Table &table, const Schema::Column &column,
                   const Dialect &dialect)
{
    // The order of the checks below matters. Text columns keep the text untrimmed, even when
    // blank; blobs take its bytes; flags turn blank into 0. Only for the remaining types does a
    // blank text mean null.
    const QString trimmed = text.trimmed();
    if (column.type == Type::Text || column.type == Type::LongText)
        return nonNull(text);
    if (column.type == Type::Blob)
        return text.toUtf8();
    if (column.type == Type::Flag)
        return textMeansTrue(text) ? 1 : 0;
    if (trimmed.isEmpty())
        return nullOf(column, dialect);
    bool ok = false;
    switch (column.type) {
    case Type::Identity:
    case Type::Integer:
    case Type::BigInt: {
        // Whole columns take whole numbers only: " 12 " is stored as 12, but "12,0" is refused,
        // not rounded.
        const qlonglong value = trimmed.toLongLong(&ok);
        if (!ok)
            notStorable(text, table, column);
        return value;
    }
    case Type::Money:
    case Type::Decimal: {
        const std::optional<Money> money = Money::fromDecimalText(trimmed);
        if (!money)
            notStorable(text, table, column);
        return money->toSql();
    }
    case Type::Float: {
        // The comma is accepted as on reading, so the text that readText makes of a float column
        // can be written back.
        const double value = QString(trimmed).replace(u',', u'.').toDouble(&ok);
        if (!ok)
            notStorable(text, table, column);
        return value;
    }
    case Type::DateTime: {
        const QDateTime when = DatumCasZTextu(trimmed);
        if (!when.isValid())
            notStorable(text, table, column);
        return dialect.dateTimeValue(when);
    }
    default:
        return text;
    }
}

// Serves qint16, int and qint64 fields alike. A flag column takes only 0 or 1, so 5 is stored as
// 1.
QVariant wholeValue(qint64 value, const Schema::Column &column)
{
    switch (column.type) {
    case Type::Text:
    case Type::LongText:
        return QString::number(value);
    case Type::Flag:
        return value != 0 ? 1 : 0;
    case Type::Money:
    case Type::Decimal:
        return Money::fromWhole(value).toSql();
    case Type::Float:
        return static_cast<double>(value);
    default:
        return value;
    }
}

// A number as the text a text column keeps, with as many decimals (up to
// ten) as its width leaves room for.
QString fittedDecimalText(double value, const Schema::Table &table, const Schema::Column &column)
{
    // Decimals are given up one at a time until the text fits, and a width of 0 or less means no
    // limit. With width 8, 1234.56789 is still nine characters at four decimals and is stored with
    // three, as 1234,568. RoundTo is applied to the original value each time, so rounding errors
    // do not add up.
    for (int decimals = 10; decimals >= 0; --decimals) {
        const QString text =
            decimalCommaText(QString::number(static_cast<double>(RoundTo(value, decimals)), 'f', decimals));
        if (column.width <= 0 || text.size() <= column.width)
            return text;
    }
    // Reached when even the whole part is too wide: digits before the decimal mark are never cut
    // off.
    notStorable(QString::number(value, 'g', 17), table, column);
}

QVariant boundValue(const Target &target, const Schema::Table &table, const Schema::Column &column,
                    const Dialect &dialect)
{
    // The field type picks the branch and the column type then picks the stored form within it.
    // The value is read through the pointer now, so later changes to the record do not reach a
    // statement already prepared.
    return std::visit(
        [&](auto *field) -> QVariant {
            using T = std::remove_pointer_t<decltype(field)>;
            if constexpr (std::is_same_v<T, QString>) {
                return textValue(*field, table, column, dialect);
            } else if constexpr (std::is_same_v<T, qint16> || std::is_same_v<T, int> ||
                                 std::is_same_v<T, qint64>) {
                return wholeValue(*field, column);
            } else if constexpr (std::is_same_v<T, double>) {
                // Money and decimal columns receive the form that Money::toSql gives, whether the
                // field is a double, a Money, a whole number or a text.
                if (column.type == Type::Money || column.type == Type::Decimal)
                    return Money::fromDouble(*field).toSql();
                if (column.type == Type::Text || column.type == Type::LongText)
                    return fittedDecimalText(*field, table, column);
                return *field;
            } else if constexpr (std::is_same_v<T, Money>) {
                if (column.type == Type::Float)
                    return field->toDouble();
                if (column.type == Type::Text || column.type == Type::LongText)
                    return field->toDecimalText();
                return field->toSql();
            } else if constexpr (std::is_same_v<T, QDateTime>) {
                // A missing date in a text column becomes an empty text and not null, in line with
                // the rule for empty text fields.
                if (column.type == Type::Text || column.type == Type::LongText)
                    return field->isValid() ? DatumCasText(*field) : nonNull({});
                return dialect.dateTimeValue(*field);
            } else if constexpr (std::is_same_v<T, bool>) {
                // A text column keeps a flag as "X" or an empty text; textMeansTrue reads both
                // back correctly.
                if (column.type == Type::Text || column.type == Type::LongText)
                    return *field ? QStringLiteral("X") : nonNull({});
                return *field ? 1 : 0;
            } else {
                if (column.type == Type::Text || column.type == Type::LongText)
                    return QString::fromUtf8(*field);
                return *field;
            }
        },
        target);
}

// One column of a statement with its value already converted, ready to be bound without another
// look at the field.
struct Assignment {
    QString column;
    QVariant value;
};

// A field matched to the column it is written to.
struct PlannedColumn {
    // An index and not a pointer, so that insertRows can apply a plan made from the first row to
    // the same field of each further row.
    qsizetype field;
    // Points into the table description, which has to outlive the plan.
    const Schema::Column *column;
};

// The columns to set, in the fields' order: never the identity, and only
// columns the live table has (a strict field whose column is missing fails).
std::vector<PlannedColumn> plannedColumns(const QSqlDatabase &db, const Schema::Table &table, const Fields &fields,
                                          Matching matching)
{
    const QStringList live = StatementCache::liveColumns(db, table.name);
    std::vector<PlannedColumn> result;
    result.reserve(fields.size());
    for (qsizetype i = 0; i < std::ssize(fields); ++i) {
        const Field &field = fields[static_cast<std::size_t>(i)];
        const Schema::Column *column = table.column(field.column);
        // A column unknown to the description is an error even for Tolerant matching and guarded
        // fields. Those two excuse only a described column that the live table lacks.
        if (!column)
            throw VelorError(
                QStringLiteral("Popis databáze nezná sloupec %1 tabulky %2.").arg(field.column, table.name));
        if (column->type == Type::Identity)
            continue;
        // The comparison is case-sensitive and uses the name from the description, not the one
        // given by the field.
        if (!live.contains(column->name)) {
            if (matching == Matching::Tolerant || field.guarded)
                continue;
            throw VelorError(QStringLiteral("Tabulka %1 nemá sloupec %2.").arg(table.name, column->name));
        }
        result.push_back({i, column});
    }
    return result;
}

std::vector<Assignment> assignments(const QSqlDatabase &db, const Schema::Table &table, const Fields &fields,
                                    Matching matching)
{
    const Dialect dialect = Dialect::of(db);
    std::vector<Assignment> result;
    // Conversion happens only for planned columns, so a value that could not be stored does no
    // harm when its column is skipped.
    for (const PlannedColumn &planned : plannedColumns(db, table, fields, matching))
        result.push_back({planned.column->name, boundValue(fields[static_cast<std::size_t>(planned.field)].target,
                                                           table, *planned.column, dialect)});
    return result;
}

// Whether a field holds the value of a field never set: empty text, 0, no
// date, false.
bool isUnset(const Target &target)
{
    return std::visit(
        [](auto *field) {
            using T = std::remove_pointer_t<decltype(field)>;
            if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>)
                return field->isEmpty();
            else if constexpr (std::is_same_v<T, Money>)
                return field->isZero();
            else if constexpr (std::is_same_v<T, QDateTime>)
                return !field->isValid();
            else
                return *field == T{};
        },
        target);
}

// The value an unset field stores, as SQL text: null, a number, or a text
// this writer made itself. Outside values are never written this way.
QString unsetLiteral(const QVariant &value)
{
    // A null text or byte array is bound as null.
    if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isNull()) ||
        (value.typeId() == QMetaType::QByteArray && value.toByteArray().isNull()))
        return QStringLiteral("null");
    // The type is that of the converted value, not of the field: an unset int gives 0 in an
    // integer column, whereas an unset text gives null there and an empty text in a text column.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 17);
    default:
        return SQLRetezec(value.toString());
    }
}

// Null means that the table has no identity: insertAssignments then returns 0, while
// identityColumn turns it into an error.
const Schema::Column *identityOf(const Schema::Table &table)
{
    for (const Schema::Column &column : table.columns)
        if (column.type == Type::Identity)
            return &column;
    return nullptr;
}

// The position in the row of each field's column; a field without its column
// is left out (Tolerant, guarded) or an error.
std::vector<MatchedColumn> matchColumns(const QSqlRecord &row, const Schema::Table *table, const QString &tableName,
                                        const Fields &fields, Matching matching)
{
    // Row names are lowered here but field.column is looked up as it stands, so fields have to
    // name their columns in lower case. If a row holds the same name twice, the later position
    // wins.
    QHash<QString, int> positions;
    for (int i = 0; i < row.count(); ++i)
        positions.insert(row.fieldName(i).toLower(), i);
    std::vector<MatchedColumn> matched;
    matched.reserve(fields.size());
    for (qsizetype i = 0; i < std::ssize(fields); ++i) {
        const Field &field = fields[i];
        const auto found = positions.constFind(field.column);
        if (found == positions.cend()) {
            if (matching == Matching::Tolerant || field.guarded)
                continue;
            throw VelorError(
                QStringLiteral("Řádek tabulky %1 nemá sloupec %2.").arg(tableName, field.column));
        }
        // Without a table description the column stays null and readText falls back to plain text.
        matched.push_back({i, *found, table ? table->column(field.column) : nullptr});
    }
    return matched;
}

void readRow(const QSqlRecord &row, const Schema::Table *table, const QString &tableName,
             const Fields &fields, Matching matching)
{
    // All columns are matched before the first value is read, so a missing column throws while the
    // fields are still untouched.
    for (const MatchedColumn &m : matchColumns(row, table, tableName, fields, matching))
        readInto(fields[m.field].target, row.value(m.position), m.described);
}

// A value of an edit buffer, held with the type of its record field, as
// its column takes it.
QVariant boundFromVariant(const QVariant &value, const Schema::Table &table, const Schema::Column &column,
                          const Dialect &dialect)
{
    // A null in the buffer is stored as null, in a text column too. This differs from a record's
    // text field, whose null is stored as an empty text.
    if (value.isNull())
        return nullOf(column, dialect);
    // Money is a type registered at run time with no constant id, so it cannot be a case of the
    // switch below.
    if (value.metaType() == QMetaType::fromType<Money>()) {
        Money money = value.value<Money>();
        return boundValue(&money, table, column, dialect);
    }
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt: {
        // The copy in a local variable gives boundValue something to point at; it reads the value
        // before returning, so the pointer is not kept.
        qint64 whole = value.toLongLong();
        return boundValue(&whole, table, column, dialect);
    }
    case QMetaType::Double: {
        double number = value.toDouble();
        return boundValue(&number, table, column, dialect);
    }
    case QMetaType::QDateTime: {
        QDateTime when = value.toDateTime();
        return boundValue(&when, table, column, dialect);
    }
    case QMetaType::Bool: {
        bool flag = value.toBool();
        return boundValue(&flag, table, column, dialect);
    }
    case QMetaType::QByteArray: {
        QByteArray bytes = value.toByteArray();
        return boundValue(&bytes, table, column, dialect);
    }
    // Types without a case of their own go through their text, which textValue then parses
    // according to the column.
    default: {
        QString text = value.toString();
        return boundValue(&text, table, column, dialect);
    }
    }
}

// The columns of an edit buffer to set: never the identity; with
// skipNulls, only the values that are set.
std::vector<Assignment> rowAssignments(const QSqlDatabase &db, const Schema::Table &table,
                                       const QSqlRecord &row, bool skipNulls)
{
    const Dialect dialect = Dialect::of(db);
    std::vector<Assignment> result;
    for (int i = 0; i < row.count(); ++i) {
        const QVariant value = row.value(i);
        const Schema::Column *column = table.column(row.fieldName(i).toLower());
        if (!column) {
            // An unknown column is tolerated only while it holds nothing. Once it has a value,
            // skipping it would lose data silently.
            if (value.isNull())
                continue;
            throw VelorError(QStringLiteral("Popis databáze nezná sloupec %1 tabulky %2.")
                                 .arg(row.fieldName(i), table.name));
        }
        // An insert skips nulls, which leaves those columns to the database defaults. An update
        // must not skip them, or a value cleared in the buffer would stay in the row.
        if (column->type == Type::Identity || (skipNulls && value.isNull()))
            continue;
        result.push_back({column->name, boundFromVariant(value, table, *column, dialect)});
    }
    return result;
}

// Builds for example "insert into T (A, B) values (?, ?) returning ID" and reads the new identity
// from the row that comes back. The result is 0 for a table without an identity column.
qint64 insertAssignments(const QSqlDatabase &db, const Schema::Table &table,
                         const std::vector<Assignment> &set)
{
    QStringList names;
    QStringList marks;
    QVariantList values;
    for (const Assignment &a : set) {
        names << a.column;
        marks << QStringLiteral("?");
        values << a.value;
    }
    QString sql = QStringLiteral("insert into ") + table.name;
    // An empty column list with empty values is not portable SQL, so a row with nothing to set
    // uses "default values".
    sql += names.isEmpty() ? QStringLiteral(" default values")
                           : QStringLiteral(" (") + names.join(QStringLiteral(", ")) +
                                 QStringLiteral(") values (") + marks.join(QStringLiteral(", ")) + u')';
    const Schema::Column *identity = identityOf(table);
    if (!identity) {
        Sql::execWrite(db, table.name, sql, values);
        return 0;
    }
    CachedStatement query = Sql::execCached(db, sql + QStringLiteral(" returning ") + identity->name, values);
    if (!query->next())
        throw VelorError(
            QStringLiteral("Databáze nevrátila identitu nového záznamu tabulky %1.").arg(table.name));
    return query->value(0).toLongLong();
}

// Bound values of one statement, within SQLite's oldest limit of 999.
constexpr int MostValuesPerStatement = 999;

// Inserts rows of the same fields with as few statements as the limit of
// bound values allows. A column that no row sets (every row's field unset)
// is written as its value in the statement's text and not bound: a document's
// movements bind only the columns they set.
void insertRows(const QSqlDatabase &db, const Schema::Table &table, const std::vector<Fields> &rows,
                Matching matching)
{
    // The plan and the list of columns come from the first row alone and are applied to the others
    // by position, so a different order or number of fields would put values into wrong columns.
    for (const Fields &fields : rows)
        if (!std::equal(fields.cbegin(), fields.cend(), rows.front().cbegin(), rows.front().cend(),
                        [](const Field &a, const Field &b) { return a.column == b.column; }))
            throw VelorError(QStringLiteral("Řádky vkládané do tabulky %1 nemají stejná pole.").arg(table.name));
    const Dialect dialect = Dialect::of(db);
    const std::vector<PlannedColumn> planned = plannedColumns(db, table, rows.front(), matching);
    QStringList names;
    QStringList rowMarks;
    std::vector<PlannedColumn> bound;
    for (const PlannedColumn &p : planned) {
        const auto field = static_cast<std::size_t>(p.field);
        names << p.column->name;
        // A numbered column gets the number the server reads added to its value.
        const QString mark = Sql::valueMark(db, table.name, p.column->name);
        // A mark other than a plain "?" computes its value on the server, so its column has to
        // stay bound even when it is unset in all rows.
        const bool setSomewhere =
            mark != QLatin1String("?") || std::any_of(rows.cbegin(), rows.cend(), [&](const Fields &fields) {
                return !isUnset(fields[field].target);
            });
        if (setSomewhere) {
            rowMarks << mark;
            bound.push_back(p);
        } else {
            // The first row can stand for all of them, as the field is unset in each.
            rowMarks << unsetLiteral(boundValue(rows.front()[field].target, table, *p.column, dialect));
        }
    }
    // With no column to write, a multi-row values list cannot be formed, so each row becomes its
    // own insert of defaults.
    if (names.isEmpty()) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            insertAssignments(db, table, {});
        return;
    }
    const QString head = QStringLiteral("insert into ") + table.name + QStringLiteral(" (") +
                         names.join(QStringLiteral(", ")) + QStringLiteral(") values ");
    const QString marks = u'(' + rowMarks.join(QStringLiteral(", ")) + u')';
    // With 12 bound columns a statement takes 999 / 12 = 83 rows, or 996 values, so 200 rows go
    // out as 83, 83 and 34. The inner maximum avoids dividing by zero when all columns are
    // literals, and the outer one keeps the loop advancing.
    const std::size_t perStatement = std::max<std::size_t>(1, MostValuesPerStatement / std::max<std::size_t>(1, bound.size()));
    for (std::size_t from = 0; from < rows.size(); from += perStatement) {
        const std::size_t count = std::min(perStatement, rows.size() - from);
        QVariantList values;
        values.reserve(static_cast<qsizetype>(count * bound.size()));
        // Row by row, and within a row in the order of bound, which is the order of the marks in
        // the text.
        for (std::size_t i = from; i < from + count; ++i)
            for (const PlannedColumn &p : bound)
                values << boundValue(rows[i][static_cast<std::size_t>(p.field)].target, table, *p.column, dialect);
        Sql::execWrite(db, table.name,
                       head + QStringList(static_cast<qsizetype>(count), marks).join(QStringLiteral(", ")),
                       values);
    }
}

void updateAssignments(const QSqlDatabase &db, const Schema::Table &table, const QString &keyColumn,
                       const QVariant &key, const std::vector<Assignment> &set)
{
    QStringList pairs;
    QVariantList values;
    for (const Assignment &a : set) {
        pairs << a.column + QStringLiteral(" = ?");
        values << a.value;
    }
    // The key comes last because its placeholder stands in the where clause, after those of the
    // set list. It is bound as given, without conversion to the column type.
    values << key;
    const Schema::Column *keyOf = table.column(keyColumn);
    if (!keyOf)
        throw VelorError(
            QStringLiteral("Popis databáze nezná sloupec %1 tabulky %2.").arg(keyColumn, table.name));
    const QString where = QStringLiteral(" where ") + keyOf->name + QStringLiteral(" = ?");
    bool changed = false;
    // With nothing to set there is no valid update statement, yet the caller still has to learn
    // that the record is gone, so its existence is checked instead.
    if (pairs.isEmpty()) {
        changed = Sql::exists(db, QStringLiteral("select 1 from ") + table.name + where, values);
    } else {
        CachedStatement query = Sql::execCached(db,
                                                QStringLiteral("update ") + table.name + QStringLiteral(" set ") +
                                                    pairs.join(QStringLiteral(", ")) + where,
                                                values);
        // More than one row may match when updateWhere is given a key that is not unique; only
        // zero counts as a failure. A null key matches nothing and so fails as well.
        changed = Sql::affected(*query) > 0;
    }
    if (!changed)
        throw VelorError(
            QStringLiteral(
                "Záznam tabulky %1 (%2 %3) už neexistuje (mezitím byl zrušen), změna se neuložila.")
                .arg(table.name, keyColumn.toUpper(), key.toString()));
}

// Writes the rows' assignments (the same columns in each) into the rows of
// their identities: one statement per batch joins the rows to a list of
// values (typed on PostgreSQL, whose list carries no types of its own). Each
// identity comes once; a row that no longer exists raises VelorError.
void updateRows(const QSqlDatabase &db, const Schema::Table &table, const Schema::Column &identity,
                const std::vector<std::pair<qint64, std::vector<Assignment>>> &rows)
{
    // The caller must pass at least one row. The first one supplies the column names for the whole
    // statement, and the others contribute their values by position.
    const std::vector<Assignment> &first = rows.front().second;
    const Dialect dialect = Dialect::of(db);
    // No columns to set: updateAssignments then only checks that each record exists.
    if (first.empty()) {
        for (const auto &[id, set] : rows)
            updateAssignments(db, table, identity.name, id, set);
        return;
    }
    QStringList pairs;
    // The identity opens the lists of types, names and values alike; the three must stay in step,
    // since the values list is matched by position.
    QStringList types{QStringLiteral("bigint")};
    QStringList names{identity.name};
    for (const Assignment &a : first) {
        pairs << a.column + QStringLiteral(" = v.") + a.column;
        types << Schema::sqlType(*table.column(a.column), dialect);
        names << a.column;
    }
    // The names include the identity, so nine columns to set make ten values a row: 99 rows or 990
    // values for each statement.
    const std::size_t perStatement = std::max<std::size_t>(1, MostValuesPerStatement / names.size());
    for (std::size_t from = 0; from < rows.size(); from += perStatement) {
        const std::size_t count = std::min(perStatement, rows.size() - from);
        QVariantList values;
        for (std::size_t i = from; i < from + count; ++i) {
            values << rows[i].first;
            for (const Assignment &a : rows[i].second)
                values << a.value;
        }
        const QString list = Schema::valueRows(types, static_cast<qsizetype>(count), dialect);
        // The text has the form "with v(ID, A) as (values ...) update T set A = v.A from v where
        // T.ID = v.ID". The expected row count relies on identities being distinct: two entries
        // for one ID would change one row where two are expected.
        Sql::execWrite(
            db, table.name,
            QStringLiteral("with v(") + names.join(QStringLiteral(", ")) + QStringLiteral(") as (values ") +
                list + QStringLiteral(") update ") + table.name + QStringLiteral(" set ") +
                pairs.join(QStringLiteral(", ")) + QStringLiteral(" from v where ") + table.name + u'.' +
                identity.name + QStringLiteral(" = v.") + identity.name,
            values,
            Sql::ExpectedRows{static_cast<int>(count),
                              QStringLiteral("Některý záznam tabulky %1 už neexistuje (mezitím byl "
                                             "zrušen), změna se neuložila.")
                                  .arg(table.name)});
    }
}

// Guards the updates by ID, which cannot address a row without an identity column. The reference
// points into the given table description.
const Schema::Column &identityColumn(const Schema::Table &table)
{
    const Schema::Column *identity = identityOf(table);
    if (!identity)
        throw VelorError(
            QStringLiteral("Tabulka %1 nemá identitu, záznam nelze změnit podle ID.").arg(table.name));
    return *identity;
}

} // namespace

const Schema::Table &table(const QString &name)
{
    // Turns the null of an unknown name into an error, so callers can use the reference without
    // checking.
    const Schema::Table *described = Schema::table(name);
    if (!described)
        throw VelorError(QStringLiteral("Popis databáze nezná tabulku %1.").arg(name));
    return *described;
}

void read(const QSqlRecord &row, const Schema::Table &table, const Fields &fields, Matching matching)
{
    readRow(row, &table, table.name, fields, matching);
}

void read(const QSqlRecord &row, const QString &tableName, const Fields &fields, Matching matching)
{
    // Unlike table(), an unknown name is accepted here. The row is then read without column types,
    // and the name serves only for the error message.
    readRow(row, Schema::table(tableName), tableName, fields, matching);
}

// Keeps the field list with its target pointers, so the variables they point to must live as long
// as the reader is used.
ResultReader::ResultReader(const QString &tableName, Fields fields, Matching matching)
    : m_table(Schema::table(tableName)), m_tableName(tableName), m_fields(std::move(fields)), m_matching(matching)
{
}

void ResultReader::read(const QSqlQuery &query)
{
    // Columns are matched on the first row only and the positions reused, which saves the name
    // lookups for each further row. One reader therefore has to stay with results of the same
    // column layout.
    if (!m_matched) {
        m_positions = matchColumns(query.record(), m_table, m_tableName, m_fields, m_matching);
        m_matched = true;
    }
    // Each call overwrites the same targets, so the caller must take the values over before moving
    // on. The query must already stand on a row.
    for (const MatchedColumn &m : m_positions)
        readInto(m_fields[m.field].target, query.value(m.position), m.described);
}

void readValue(const Target &target, const QVariant &value, const Schema::Column *column)
{
    readInto(target, value, column);
}

qint64 insert(const QSqlDatabase &db, const Schema::Table &table, const Fields &fields, Matching matching)
{
    return insertAssignments(db, table, assignments(db, table, fields, matching));
}

void insertMany(const QSqlDatabase &db, const Schema::Table &table, const std::vector<Fields> &rows,
                Matching matching)
{
    // insertRows looks at the first row without checking, so an empty list has to stop here.
    if (!rows.empty())
        insertRows(db, table, rows, matching);
}

void update(const QSqlDatabase &db, const Schema::Table &table, qint64 id, const Fields &fields,
            Matching matching)
{
    // The identity's name comes from the description; a table without one throws before any field
    // is converted.
    updateWhere(db, table, identityColumn(table).name, id, fields, matching);
}

void updateMany(const QSqlDatabase &db, const Schema::Table &table, const std::vector<std::pair<qint64, Fields>> &rows,
                Matching matching)
{
    if (rows.empty())
        return;
    // All rows are converted before the first statement runs, so a value that cannot be stored in
    // any of them throws while the table is still unchanged.
    std::vector<std::pair<qint64, std::vector<Assignment>>> assigned;
    assigned.reserve(rows.size());
    for (const auto &[id, fields] : rows)
        assigned.emplace_back(id, assignments(db, table, fields, matching));
    updateRows(db, table, identityColumn(table), assigned);
}

void updateWhere(const QSqlDatabase &db, const Schema::Table &table, const QString &keyColumn,
                 const QVariant &key, const Fields &fields, Matching matching)
{
    // Shared end of the updates by record fields; the same "no longer exists" error applies
    // whichever column serves as key.
    updateAssignments(db, table, keyColumn, key, assignments(db, table, fields, matching));
}

QSqlRecord emptyRow(const QSqlDatabase &db, const Schema::Table &table)
{
    // The columns come from the live table and not from the description, so the buffer has what
    // the database has. An empty record means that the table was not found.
    QSqlRecord row = db.record(table.name);
    if (row.isEmpty())
        throw VelorError(QStringLiteral("Databáze nemá tabulku %1.").arg(table.name));
    // Clearing sets the values to null but keeps the columns, so insertRow later writes only what
    // has been filled in.
    row.clearValues();
    return row;
}

qint64 insertRow(const QSqlDatabase &db, const Schema::Table &table, const QSqlRecord &row)
{
    // Nulls are skipped (true), so untouched columns of an emptyRow buffer get their database
    // defaults.
    return insertAssignments(db, table, rowAssignments(db, table, row, true));
}

void updateRow(const QSqlDatabase &db, const Schema::Table &table, qint64 id, const QSqlRecord &row)
{
    // Nulls are written (false), so each null column present in the buffer is cleared in the row;
    // a buffer for a partial change should hold only the columns meant to change.
    updateAssignments(db, table, identityColumn(table).name, id, rowAssignments(db, table, row, false));
}

} // namespace RowIO
