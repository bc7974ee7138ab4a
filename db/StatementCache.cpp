/*
 * Lends prepared queries by SQL text and remembers column lists and server-side statements,
 * separately for each connection of the current thread. Every lookup goes through cacheOf, which
 * empties the stored data when the driver now has another open connection behind it. A lent entry
 * is shared by the cache and its CachedStatement; the holder's destructor finishes the query and
 * marks it free for the next take. On a closed connection nothing is stored and the calls work
 * without a cache.
 */
#include "db/StatementCache.h"

#include "db/Schema.h"
#include "db/Sql.h"

#include <QPointer>
#include <QSqlDriver>
#include <unordered_map>
#include <vector>

namespace StatementCache
{

// Owned jointly by the cache and the holder, so forget may erase the cache while a statement is
// lent: the query lives until its holder lets go.
struct Entry {
    QSqlQuery query;
    bool lent = false;
};

namespace
{
// Beyond this many statements on one connection (texts that carry values
// rather than parameters) the free ones are dropped.
constexpr int MostStatements = 256;

// The statements of one live connection. The driver object outlives a close
// and a new open under the same name, so the connection is told by the
// driver (gone when deleted) and by the engine's handle of the open
// connection together.
struct Connection {
    QPointer<QSqlDriver> driver;
    const void *handle = nullptr;
    QMultiHash<QString, std::shared_ptr<Entry>> statements;
    QHash<QString, QStringList> columns;
    QHash<QString, PreparedOnServer> preparedOnServer;
};

// Connections are used only by the thread that opened them.
thread_local std::unordered_map<const QSqlDriver *, Connection> caches;

const void *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid())
        return nullptr;
    return *static_cast<const void *const *>(handle.constData());
}

// Lent entries stay, since they come back for use under the same text.
void dropFree(Connection &connection)
{
    for (auto it = connection.statements.begin(); it != connection.statements.end();) {
        if ((*it)->lent)
            ++it;
        else
            it = connection.statements.erase(it);
    }
}

// The cache of the live connection, or null when the connection is closed.
Connection *cacheOf(const QSqlDatabase &db)
{
    const void *handle = db.isOpen() ? handleOf(db) : nullptr;
    if (!handle)
        return nullptr;
    Connection &connection = caches[db.driver()];
    // True for a cache just created, for a connection opened again under the same driver, and for
    // a new driver placed at the address of a deleted one, whose QPointer has become null.
    if (connection.driver != db.driver() || connection.handle != handle) {
        connection.statements.clear();
        connection.columns.clear();
        connection.preparedOnServer.clear();
        connection.driver = db.driver();
        connection.handle = handle;
    }
    return &connection;
}
} // namespace

CachedStatement takeNew(const QSqlDatabase &db, const QString &sql)
{
    return CachedStatement(std::make_shared<Entry>(Entry{Sql::prepare(db, sql), true}));
}

CachedStatement take(const QSqlDatabase &db, const QString &sql)
{
    Connection *cache = cacheOf(db);
    if (!cache)
        return takeNew(db, sql);
    Connection &connection = *cache;
    // QMultiHash keeps entries of equal key next to each other, so the walk ends at the first
    // different key. Several entries of one text arise when a caller takes it while another still
    // holds it.
    for (auto it = connection.statements.constFind(sql); it != connection.statements.cend() && it.key() == sql;
         ++it) {
        if (!(*it)->lent) {
            (*it)->lent = true;
            return CachedStatement(*it);
        }
    }
    // The limit is not strict: if all 256 are lent, nothing is dropped and the new one is still
    // added.
    if (connection.statements.size() >= MostStatements)
        dropFree(connection);
    // Preparing comes before the insert, so a statement that fails to prepare leaves no entry
    // behind.
    auto entry = std::make_shared<Entry>(Entry{Sql::prepare(db, sql), true});
    connection.statements.insert(sql, entry);
    return CachedStatement(entry);
}

QStringList liveColumns(const QSqlDatabase &db, const QString &table)
{
    Connection *cache = cacheOf(db);
    if (!cache)
        return Schema::existingColumns(db, table);
    auto found = cache->columns.constFind(table);
    if (found == cache->columns.cend())
        found = cache->columns.insert(table, Schema::existingColumns(db, table));
    return *found;
}

// The pointer leads into the hash, so it must not be used after a later keepPreparedOnServer or
// forget on the same thread.
const PreparedOnServer *preparedOnServer(const QSqlDatabase &db, const QString &key)
{
    Connection *cache = cacheOf(db);
    if (!cache)
        return nullptr;
    const auto found = cache->preparedOnServer.constFind(key);
    return found == cache->preparedOnServer.cend() ? nullptr : &*found;
}

QList<QByteArray> keepPreparedOnServer(const QSqlDatabase &db, const QString &key, PreparedOnServer prepared)
{
    Connection *cache = cacheOf(db);
    // With no cache to keep it, the new statement's own name is returned, so the caller releases
    // it like a dropped one.
    if (!cache)
        return {prepared.name};
    QList<QByteArray> dropped;
    if (cache->preparedOnServer.size() >= MostStatements) {
        // The names are collected before the clear, as afterwards nothing here would know what to
        // release on the server.
        for (const PreparedOnServer &old : std::as_const(cache->preparedOnServer))
            dropped << old.name;
        cache->preparedOnServer.clear();
    }
    cache->preparedOnServer.insert(key, std::move(prepared));
    return dropped;
}

void forget(const QSqlDatabase &db)
{
    if (db.isValid())
        caches.erase(db.driver());
}

void forgetAll()
{
    // The map is thread_local, so the caches of other threads are untouched.
    caches.clear();
}

} // namespace StatementCache

CachedStatement::CachedStatement() : m_entry(std::make_shared<StatementCache::Entry>()) {}

CachedStatement::CachedStatement(std::shared_ptr<StatementCache::Entry> entry) : m_entry(std::move(entry)) {}

CachedStatement::CachedStatement(CachedStatement &&other) noexcept : m_entry(std::move(other.m_entry)) {}

CachedStatement &CachedStatement::operator=(CachedStatement &&other) noexcept
{
    // Without this test a move onto itself would give the statement back and leave the holder
    // empty.
    if (this != &other) {
        giveBack();
        m_entry = std::move(other.m_entry);
    }
    return *this;
}

CachedStatement::~CachedStatement() { giveBack(); }

QSqlQuery &CachedStatement::query() { return m_entry->query; }

void CachedStatement::giveBack()
{
    if (!m_entry)
        return;
    // The query is finished before it is marked free, so the next borrower does not find an open
    // result. For a statement of no cache the reset below destroys the query too.
    m_entry->query.finish();
    m_entry->lent = false;
    m_entry.reset();
}
