#pragma once

#include "db/StatementCache.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

// Running SQL with bound values. Every outside value is a parameter ("?");
// a failure throws VelorError with the server's own words.
namespace Sql {

QSqlQuery exec(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {});
// The first column of the first row, or an invalid QVariant when no row came.
QVariant value(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {});
// Whether the query returns at least one row.
bool exists(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {});
// Runs a prepared query again with new values (hot paths prepare once).
void execPrepared(QSqlQuery &query, const QVariantList &params);
QSqlQuery prepare(const QSqlDatabase &db, const QString &sql);
// Runs a statement prepared once per connection (db/StatementCache.h); the
// statement is the caller's until the result is let go.
CachedStatement execCached(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {});
// Runs a read that the engine plans for its values at each run: on
// PostgreSQL prepared anew, since a statement run five times from the cache
// gets one plan for any values (a list's page inside a large group then
// reads and sorts the whole group); on SQLite, which plans each run alike,
// from the cache.
CachedStatement execPlannedEachRun(const QSqlDatabase &db, const QString &sql,
                                   const QVariantList &params = {});

// The count of rows a write must change, and the error it fails with otherwise.
struct ExpectedRows {
    int rows = 0;
    QString error;
};

// A write of table whose result nobody reads (an insert or update without
// returning) and that reads no other table: joins the connection's open
// JoinedWrites, or runs now. With expected, a write that changes another
// count of rows fails with its error (when its group is sent). On
// PostgreSQL writes go to the server through libpq (db/PostgresWrite.h), on
// SQLite their values are bound by position (db/SqliteWrite.h), where the
// values allow it; else they go through Qt's driver.
void execWrite(const QSqlDatabase &db, const QString &table, const QString &sql,
               const QVariantList &params = {}, const std::optional<ExpectedRows> &expected = {});

// Takes locks by calls of lock functions that read no table (such as
// "pg_advisory_xact_lock(?, ?)", taken from left to right): when writes wait
// in the connection's JoinedWrites, the calls end their statement and run
// after them (one round trip for both); otherwise as a select of their own.
void lockAfterWrites(const QSqlDatabase &db, const QStringList &calls, const QVariantList &params);
// As lockAfterWrites, then the select readSql (with readValues) once the
// locks are held, so that it sees every row committed before; on
// PostgreSQL in the same round trip. Gives the read's first row, each
// column as a whole number (0 for null).
std::vector<qint64> lockAfterWritesThenRead(const QSqlDatabase &db, const QStringList &calls,
                                            const QVariantList &params, const QString &readSql,
                                            const QVariantList &readValues);
// The first row of a select, each column as a whole number (0 for null).
std::vector<qint64> numbers(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {});
// The same for selects run one after another, on PostgreSQL in one round
// trip: each sees what was committed before the locks the ones before it took.
std::vector<std::vector<qint64>> numbersInOrder(const QSqlDatabase &db,
                                                const std::vector<std::pair<QString, QVariantList>> &selects);
// On PostgreSQL: begins a transaction on db and runs the selects in it, all
// in one round trip, giving their first rows; a select that fails throws
// with the transaction open. Nothing when db is not PostgreSQL's or some
// value needs Qt's driver: nothing was sent then.
std::optional<std::vector<std::vector<qint64>>>
beginThenNumbers(const QSqlDatabase &db, const std::vector<std::pair<QString, QVariantList>> &selects);

// A column of rows written under numbers that the server reads
// (lockThenNumberWrites): number is the index of the number added to the
// value written there.
struct NumberedColumn {
    QString table;
    QString column;
    int number = 0;
};

// On PostgreSQL with db's writes joined (JoinedWrites): the lock calls wait
// after the writes before them, then a statement reads the numbers
// (numberExpressions, scalar expressions with numberValues, run once the
// locks are held) into settings of the transaction, and the writes that
// follow add each number to the values written into its numbered columns.
// All of them go to the server with the commit, or with the next statement
// that has to see the writes, in one round trip: the locks wait on the
// server's work only, not on the program. A write places a numbered
// column's value with valueMark (RowIO::insertMany does), given to
// execWrite. Gives the numbers' place, filled once they are sent; nothing
// where this cannot be (SQLite, no joined writes, numbers already open):
// the caller then takes its numbers itself.
std::shared_ptr<const std::vector<qint64>>
lockThenNumberWrites(const QSqlDatabase &db, const QStringList &calls, const QVariantList &params,
                     const QStringList &numberExpressions, const QVariantList &numberValues,
                     const std::vector<NumberedColumn> &columns);
// The placeholder of a value written into that column: while numbers of
// lockThenNumberWrites are open for it, its number plus the value; else "?".
QString valueMark(const QSqlDatabase &db, const QString &table, const QString &column);

// The commit of db's open transaction when writes wait in its JoinedWrites:
// on PostgreSQL they and the commit go in one round trip, so that the locks
// the transaction holds are let go one round trip sooner; tells true then.
// Writes whose counts are checked fail on the server when a count differs
// (with their words), before the commit; where such writes fail with
// different words, they are checked here and sent alone. Tells false when
// nothing waits or the writes had to be sent alone (those, or a value for
// Qt's driver): the caller commits. A failed commit throws its words after
// commitFailed.
bool commitWithWaitingWrites(const QSqlDatabase &db, const QString &commitFailed);

// While open on a PostgreSQL connection, the writes given to execWrite wait
// and go to the server as one statement (each a data-modifying "with" part,
// one part per table), one round trip instead of one per write: a
// transaction that holds a gapless number writes its numbered rows so. Any
// other statement run through Sql on that connection sends them first, so
// it sees them. On SQLite, where a statement costs no round trip, writes
// run at once.
// send() ends it; so does the commit of the transaction (db/QZ_U_DATA.h),
// which takes what still waits along. Writes still waiting when it is left
// by an error are dropped with the transaction that rolls back.
class JoinedWrites
{
public:
    explicit JoinedWrites(const QSqlDatabase &db);
    ~JoinedWrites();
    JoinedWrites(const JoinedWrites &) = delete;
    JoinedWrites &operator=(const JoinedWrites &) = delete;
    void send();

private:
    void close();
    QString m_connection;
    bool m_open = false;
};

// Rows affected by the last statement of a query; -1 when the driver cannot tell.
inline int affected(const QSqlQuery &query) { return query.numRowsAffected(); }

} // namespace Sql
