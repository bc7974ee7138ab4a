#pragma once

#include "db/ConnectionSettings.h"

#include <QDateTime>
#include <QMetaType>
#include <QSqlField>
#include <QString>
#include <QVariant>

class QSqlDatabase;

// What differs between SQLite and PostgreSQL; all other SQL is written once.
class Dialect
{
public:
    explicit Dialect(Engine engine) : m_engine(engine) {}
    static Dialect of(const QSqlDatabase &db);

    Engine engine() const { return m_engine; }
    bool isPostgres() const { return m_engine == Engine::PostgreSQL; }

    // A date-time as it is bound: a timestamp on PostgreSQL, the canonical
    // text "YYYY-MM-DD HH:MM:SS.zzz" on SQLite. An invalid value binds null.
    QVariant dateTimeValue(const QDateTime &value) const;
    QVariant dateValue(const QDate &value) const;
    // A date-time read back from either engine.
    static QDateTime readDateTime(const QVariant &value);

    // "<expr> collate ..." for Czech order of a text column.
    QString czechOrder(const QString &expression) const;
    // Expression for case-insensitive comparison of typed text.
    QString caseFolded(const QString &expression) const;
    // "<expr> like ?" without regard to case, for a bound likeContains or
    // likeStartsWith pattern.
    QString likeFolded(const QString &expression) const;
    // "<expr> = ?" compared without case, for one bound value of typed text.
    QString caseFoldedEquals(const QString &expression) const;
    // " left join <table> <alias> on (<condition>)", joined as the planner
    // chooses (a count, which keeps no order).
    static QString leftJoin(const QString &table, const QString &alias, const QString &condition);
    // " left join <table> <alias> on <condition>" read row by row of the
    // outer table: a lateral join on PostgreSQL, whose planner would else
    // merge the tables and walk the joined one's index from its start even
    // for a page bounded by the outer table's key; SQLite joins that way
    // anyway. columns are the joined table's columns the query uses.
    QString leftJoinPerRow(const QString &table, const QString &alias, const QString &columns,
                           const QString &condition) const;
    // A bound value that the planner does not look at when it plans, of the
    // type a result column of that type holds: on PostgreSQL a scalar
    // subquery, so a page bounded by a key near the end of a long list is
    // still read along the key's index and stops after the page, instead of
    // every row after the bound being joined and sorted because few seem to
    // remain. A plain "?" on SQLite and for a type it cannot cast to exactly.
    // A column read as a number with a fraction is hidden only where it is
    // PostgreSQL's double precision: a numeric one compared with a cast
    // value would lose its index and exactness.
    QString unplannedValue(const QSqlField &column) const;
    // The column as a condition names it when the planner is not to read
    // that condition through the column's index: on SQLite with a unary
    // plus, which its planner does not match to an index (it plans without
    // statistics and would take any index for an equality); unchanged on
    // PostgreSQL, whose planner chooses by its statistics.
    QString notThroughIndex(const QString &column) const;
    // "<column> is not null" as a range of the column's index: SQLite plans
    // "is not null" as a scan, so there every value from minus infinity on
    // (numbers, then text, sort after it).
    QString notNullRange(const QString &column) const;
    // Suffix of a select that locks its rows for the transaction.
    QString forUpdate() const;
    // Locks a whole table for the caller's open transaction on db without
    // waiting: false when another session holds a lock on it or on any of
    // its rows. Other failures throw VelorError. On SQLite one process owns
    // the database and its transaction writes alone: nothing to take.
    bool tryLockTable(const QSqlDatabase &db, const QString &table) const;
    // Makes the identity of a table continue after its highest ID, once rows
    // were written with IDs of their own. SQLite takes the highest ID anyway.
    void resetIdentity(const QSqlDatabase &db, const QString &table, const QString &column) const;
    // The current date and time on the server.
    QString now() const;
    // Expression that adds a whole number of days (a bound value) to a date.
    QString addDays(const QString &dateExpression, const QString &daysExpression) const;

    static QString canonicalText(const QDateTime &value);

private:
    Engine m_engine;
};

// A LIKE pattern that finds the typed text literally: %, _ and the escape
// character are escaped; used with " like ? escape '\'".
QString likeContains(const QString &typed);
QString likeStartsWith(const QString &typed);
inline constexpr const char *LikeEscape = " escape '\\'";
