/*
 * Hides the differences between PostgreSQL and SQLite behind one set of SQL fragments and bound
 * values. The engine is picked from the connection's driver, and most methods then return text for
 * the caller to splice into a statement, with a "?" where a value is to be bound. Dates are native
 * values on PostgreSQL and fixed-width text on SQLite, and readDateTime takes back either form.
 * The LIKE fragments belong with the pattern helpers at the end, which escape what the user typed.
 * Locking a table and resetting an identity run their statements themselves.
 */
#include "db/Dialect.h"

#include "core/VelorError.h"
#include "db/Sql.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// Year first and fixed in width, so that comparing the texts on SQLite also compares the times.
// now() and addDays() produce the same form there.
const QString CanonicalFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
// The double quotes are part of the SQL: without them the capitals would be folded and the hyphens
// read as operators.
const QString PgCzech = QStringLiteral("\"cs-CZ-x-icu\"");
const QString SqliteCzech = QStringLiteral("czech");
// The server's code for a lock that NOWAIT could not take.
const QString PgLockNotAvailable = QStringLiteral("55P03");

// Makes the LIKE wildcards in typed text literal: "50%" becomes "50\%". The backslash is escaped
// as well, or a typed one would swallow the meaning of the character after it.
QString escapeLike(const QString &typed)
{
    QString escaped;
    escaped.reserve(typed.size() + 4);
    for (QChar c : typed) {
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}
} // namespace

// Every driver other than QPSQL is treated as SQLite.
Dialect Dialect::of(const QSqlDatabase &db)
{
    return Dialect(db.driverName() == QLatin1String("QPSQL") ? Engine::PostgreSQL : Engine::SQLite);
}

QString Dialect::canonicalText(const QDateTime &value) { return value.toString(CanonicalFormat); }

QVariant Dialect::dateTimeValue(const QDateTime &value) const
{
    // An invalid time becomes a null that still carries the type of the engine's date values.
    if (!value.isValid())
        return isPostgres() ? QVariant(QMetaType(QMetaType::QDateTime)) : QVariant(QMetaType(QMetaType::QString));
    if (isPostgres())
        return value;
    return canonicalText(value);
}

QVariant Dialect::dateValue(const QDate &value) const
{
    // A date is stored as its midnight; an invalid one passes through as an invalid time and so
    // becomes null.
    return dateTimeValue(value.isValid() ? QDateTime(value, QTime(0, 0)) : QDateTime());
}

QDateTime Dialect::readDateTime(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    const QString text = value.toString();
    // The canonical text is read field by field: the general parser is slow
    // for long scans of a table.
    if (text.size() == 23 && text.at(4) == u'-' && text.at(7) == u'-' && text.at(10) == u' ' &&
        text.at(13) == u':' && text.at(16) == u':' && text.at(19) == u'.') {
        // In "2024-03-05 14:07:09.250" the year starts at 0, the month at 5, the day at 8, the
        // hour at 11 and the milliseconds at 20, 23 characters in all.
        const auto number = [&text](int from, int length) { return QStringView(text).mid(from, length).toInt(); };
        const QDate date(number(0, 4), number(5, 2), number(8, 2));
        const QTime time(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
        // An impossible date such as 2023-02-30 is not returned from here but falls through to the
        // general parsers.
        if (date.isValid() && time.isValid())
            return QDateTime(date, time);
    }
    // Other texts get a second try as ISO, for instance with a "T" between date and time. What
    // neither parser reads comes back as an invalid QDateTime, without an error.
    QDateTime parsed = QDateTime::fromString(text, CanonicalFormat);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    return parsed;
}

QString Dialect::czechOrder(const QString &expression) const
{
    return expression + QStringLiteral(" collate ") + (isPostgres() ? PgCzech : SqliteCzech);
}

QString Dialect::caseFolded(const QString &expression) const
{
    // SQLite folds with our connections' Unicode-aware upper_unicode(), the
    // name an index of folded names can hold (SqliteFunctions.h); PostgreSQL
    // with ICU when the expression carries an ICU collation.
    if (isPostgres())
        return QStringLiteral("upper(") + expression + QStringLiteral(" collate ") + PgCzech + u')';
    return QStringLiteral("upper_unicode(") + expression + u')';
}

QString Dialect::likeFolded(const QString &expression) const
{
    // Both sides go through the same folding, so the caller binds the pattern in the case it was
    // typed. Folding leaves the wildcards and the escape character as they are.
    return caseFolded(expression) + QStringLiteral(" like ") + caseFolded(QStringLiteral("?")) +
           QLatin1String(LikeEscape);
}

QString Dialect::caseFoldedEquals(const QString &expression) const
{
    // Bind the plain text here, not an escaped pattern: "=" knows no wildcards.
    return caseFolded(expression) + QStringLiteral(" = ") + caseFolded(QStringLiteral("?"));
}

QString Dialect::leftJoin(const QString &table, const QString &alias, const QString &condition)
{
    return QStringLiteral(" left join ") + table + u' ' + alias + QStringLiteral(" on (") + condition + u')';
}

// On PostgreSQL the subquery runs for each outer row, whose columns the condition may use, and "on
// true" keeps outer rows without a match. The alias names both the inner table and the subquery,
// so the outer query sees only what is listed in columns. SQLite ignores that list.
QString Dialect::leftJoinPerRow(const QString &table, const QString &alias, const QString &columns,
                                const QString &condition) const
{
    // "offset 0" keeps the planner from pulling the subquery up into a plain join.
    if (isPostgres())
        return QStringLiteral(" left join lateral (select ") + columns + QStringLiteral(" from ") + table + u' ' +
               alias + QStringLiteral(" where ") + condition + QStringLiteral(" offset 0) ") + alias +
               QStringLiteral(" on true");
    return leftJoin(table, alias, condition);
}

QString Dialect::notThroughIndex(const QString &column) const
{
    // SQLite's unary plus leaves the value alone but makes the term unusable for an index.
    return isPostgres() ? column : QStringLiteral("+") + column;
}

QString Dialect::notNullRange(const QString &column) const
{
    // The literal -9e999 overflows to minus infinity, so every number passes and null does not,
    // while SQLite sees a range it can search in an index.
    return column + (isPostgres() ? QStringLiteral(" is not null") : QStringLiteral(" >= -9e999"));
}

// The scalar subselect hides the bound value from PostgreSQL's planner, which then plans for a
// typical value instead of this one. Each form holds exactly one placeholder, so binding does not
// depend on the branch taken.
QString Dialect::unplannedValue(const QSqlField &column) const
{
    if (!isPostgres())
        return QStringLiteral("?");
    // PostgreSQL's type number of double precision, as its driver reports it.
    constexpr int DoublePrecision = 701;
    // Other types stay plain: a numeric column compared with a cast value
    // would lose its index and exactness, a date its zone.
    QString sqlType;
    switch (column.metaType().id()) {
    case QMetaType::QString:
        sqlType = QStringLiteral("text");
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
        sqlType = QStringLiteral("bigint");
        break;
    case QMetaType::Double:
        // The driver reports other server types, numeric among them, as Double too; only the type
        // number tells them apart.
        if (column.typeID() != DoublePrecision)
            return QStringLiteral("?");
        sqlType = QStringLiteral("double precision");
        break;
    default:
        return QStringLiteral("?");
    }
    return QStringLiteral("(select cast(? as ") + sqlType + QStringLiteral("))");
}

QString Dialect::forUpdate() const { return isPostgres() ? QStringLiteral(" for update") : QString(); }

// On PostgreSQL this needs an open transaction, which holds the lock until it ends. After false
// that transaction is in its failed state, so the caller must roll back, at least to a savepoint,
// before its next statement. On SQLite true means only that there was nothing to try.
bool Dialect::tryLockTable(const QSqlDatabase &db, const QString &table) const
{
    if (!isPostgres())
        return true;
    // EXCLUSIVE conflicts with every row lock and every change of the table
    // but lets other sessions read what was committed.
    const QString sql = QStringLiteral("lock table ") + table + QStringLiteral(" in exclusive mode nowait");
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    const QSqlError error = query.lastError();
    if (error.nativeErrorCode() == PgLockNotAvailable)
        return false;
    throw VelorError(QString(), error.databaseText().trimmed() + QStringLiteral("\n") + sql);
}

// The false makes the next number exactly the one set: with a highest value of 41 it is 42, and in
// an empty table 1. The names are both pasted into the query and bound, as pg_get_serial_sequence
// takes them as text.
void Dialect::resetIdentity(const QSqlDatabase &db, const QString &table, const QString &column) const
{
    if (!isPostgres())
        return;
    // table and column come from the schema description, never from outside.
    Sql::exec(db,
              QStringLiteral("select setval(pg_get_serial_sequence(?, ?), coalesce((select max(%2) from %1), 0) + 1, "
                             "false)")
                  .arg(table, column),
              {table, column});
}

QString Dialect::now() const
{
    // On PostgreSQL this is the start of the transaction, so all its statements get the same time.
    return isPostgres() ? QStringLiteral("localtimestamp(3)")
                        : QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')");
}

// The parentheses let daysExpression be a sum or a negative number: with -3, SQLite receives the
// modifier "-3 days".
QString Dialect::addDays(const QString &dateExpression, const QString &daysExpression) const
{
    if (isPostgres())
        return u'(' + dateExpression + QStringLiteral(" + (") + daysExpression +
               QStringLiteral(") * interval '1 day')");
    return QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', ") + dateExpression + QStringLiteral(", (") +
           daysExpression + QStringLiteral(") || ' days')");
}

// Empty input gives "%%", which matches every value that is not null.
QString likeContains(const QString &typed) { return u'%' + escapeLike(typed) + u'%'; }

QString likeStartsWith(const QString &typed) { return escapeLike(typed) + u'%'; }
