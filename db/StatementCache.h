#pragma once

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Prepared statements kept per live connection and keyed by their SQL text:
// a statement run again is not prepared again (on PostgreSQL a round trip of
// its own, and its release another). A statement is lent to one caller at a
// time, so a caller nested inside another (a lookup inside a record save
// inside a posting) gets one of its own and never overwrites a result that
// the outer caller still reads. The live column lists of the tables that
// the record writers match are kept with them.
namespace StatementCache
{
struct Entry;
}

// A statement lent out of the cache; finished and given back when the
// holder lets it go. A default one holds an empty query of no cache.
class CachedStatement
{
public:
    CachedStatement();
    explicit CachedStatement(std::shared_ptr<StatementCache::Entry> entry);
    CachedStatement(CachedStatement &&other) noexcept;
    CachedStatement &operator=(CachedStatement &&other) noexcept;
    CachedStatement(const CachedStatement &) = delete;
    CachedStatement &operator=(const CachedStatement &) = delete;
    ~CachedStatement();

    QSqlQuery &query();
    QSqlQuery &operator*() { return query(); }
    QSqlQuery *operator->() { return &query(); }

private:
    void giveBack();
    std::shared_ptr<StatementCache::Entry> m_entry;
};

namespace StatementCache
{

// A free prepared statement of that text on that connection, prepared now
// when none is free; throws VelorError when the statement cannot be prepared.
CachedStatement take(const QSqlDatabase &db, const QString &sql);
// A statement prepared now and kept by no cache: released when its holder
// lets it go. Throws VelorError when it cannot be prepared.
CachedStatement takeNew(const QSqlDatabase &db, const QString &sql);
// The lower-cased columns the live table has (Schema::existingColumns), read
// from the catalogue once per connection.
QStringList liveColumns(const QSqlDatabase &db, const QString &table);
// A statement that libpq prepared on the server itself (db/PostgresWrite):
// its name and the type the server chose for each parameter.
struct PreparedOnServer {
    QByteArray name;
    std::vector<unsigned> parameterTypes;
};
// The statement kept under key on the live connection, or null.
const PreparedOnServer *preparedOnServer(const QSqlDatabase &db, const QString &key);
// Keeps a statement under key on the live connection; returns the names of
// those dropped to make room, which the caller releases on the server.
QList<QByteArray> keepPreparedOnServer(const QSqlDatabase &db, const QString &key, PreparedOnServer prepared);
// Drops the statements and columns of a connection (before it closes) or of every
// connection of the thread (after a change of the structure, which leaves
// a prepared "select *" of the old columns and old column lists).
void forget(const QSqlDatabase &db);
void forgetAll();

} // namespace StatementCache
