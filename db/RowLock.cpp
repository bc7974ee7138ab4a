#include "db/RowLock.h"

#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/RowLockHolder.h"
#include "db/Sql.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QThread>

namespace {
QHash<RowLockKey, RowLock *> &heldInProcess()
{
    static QHash<RowLockKey, RowLock *> held;
    return held;
}

RowLockKey keyOf(const QString &table, qint64 id)
{
    return qMakePair(table.toLower(), id);
}

QVariantList advisoryKeys(const QString &table, qint64 id)
{
    return {RowLock::tableKey(table), static_cast<qint32>(id)};
}

// The lock a writer of the table holds shared for its transaction and a
// window takes exclusively for the moment it takes a row lock.
QVariantList writerKeys(const QString &table)
{
    return {RowLock::tableKey(QStringLiteral("velor.zapis")), RowLock::tableKey(table)};
}

// How long taking a row lock waits for a writer of its table before it is
// refused: a posting ends within it, an import does not.
constexpr int WriterWaitMs = 2000;
constexpr int WriterPollMs = 50;

// The answers of the statement that takes a row lock beside the writers.
enum class Attempt { Taken = 1, HeldElsewhere = 0, WriterRuns = 2 };

// The row locks that other sessions on this database hold, as pg_locks shows
// them: a lock of two int4 keys has its first key in classid and its second
// in objid, both as unsigned 32-bit numbers, with objsubid 2.
const QString OtherSessionsRowLocks =
    QStringLiteral(" from pg_locks where locktype = 'advisory' and objsubid = 2 and granted"
                   " and pid <> pg_backend_pid() and database = (select oid from pg_database"
                   " where datname = current_database())");

qint64 unsignedTableKey(const QString &table)
{
    return static_cast<qint64>(static_cast<quint32>(RowLock::tableKey(table)));
}

// One statement takes the writers' lock for its own moment (or, inside a
// transaction, to its end) and the row lock within it, so that no writer
// begins between a writer check and the row lock.
Attempt attemptBesideWriters(const QSqlDatabase &db, const QString &table, qint64 id)
{
    const int answer =
        Sql::value(db,
                   QStringLiteral("select case when pg_try_advisory_xact_lock(?, ?) then"
                                  " case when pg_try_advisory_lock(?, ?) then 1 else 0 end else 2 end"),
                   writerKeys(table) + advisoryKeys(table, id))
            .toInt();
    return static_cast<Attempt>(answer);
}
} // namespace

qint32 RowLock::tableKey(const QString &table)
{
    // FNV-1a over the lower-cased name: the same key in every process.
    quint32 hash = 2166136261u;
    for (char byte : table.toLower().toUtf8()) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return static_cast<qint32>(hash);
}

std::unique_ptr<RowLock> RowLock::tryLock(const QSqlDatabase &db, const QString &table, qint64 id)
{
    const RowLockKey key = keyOf(table, id);
    // A refusal is remembered for the record-in-use message, which names the holder.
    RowLockHolder::forget();
    if (heldInProcess().contains(key)) {
        RowLockHolder::rememberRefusal(db, table, id);
        return nullptr;
    }
    if (Dialect::of(db).isPostgres()) {
        const QDeadlineTimer deadline(WriterWaitMs);
        Attempt attempt = attemptBesideWriters(db, table, id);
        while (attempt == Attempt::WriterRuns && !deadline.hasExpired()) {
            QThread::msleep(WriterPollMs);
            attempt = attemptBesideWriters(db, table, id);
        }
        if (attempt != Attempt::Taken) {
            RowLockHolder::rememberRefusal(db, table, id);
            return nullptr;
        }
    }
    std::unique_ptr<RowLock> lock(new RowLock(db, key));
    heldInProcess().insert(key, lock.get());
    return lock;
}

bool RowLock::isHeldElsewhere(const QSqlDatabase &db, const QString &table, qint64 id)
{
    return tryLock(db, table, id) == nullptr;
}

bool RowLock::isHeldInProcess(const QString &table, qint64 id)
{
    return heldInProcess().contains(keyOf(table, id));
}

QString RowLock::heldElsewhereExpression(const QSqlDatabase &db, const QString &table, const QString &idColumn)
{
    if (!Dialect::of(db).isPostgres())
        return QStringLiteral("0");
    // The lock's second key is the id cut to 32 bits (advisoryKeys).
    return QStringLiteral("exists (select 1") + OtherSessionsRowLocks +
           QStringLiteral(" and classid::bigint = %1 and objid::bigint = (%2 & 4294967295))")
               .arg(unsignedTableKey(table))
               .arg(idColumn);
}

bool RowLock::isAnyHeldElsewhere(const QSqlDatabase &db, const QString &table, const QList<qint64> &ids)
{
    for (qint64 id : ids)
        if (isHeldInProcess(table, id))
            return true;
    if (ids.isEmpty() || !Dialect::of(db).isPostgres())
        return false;
    QSqlQuery held = Sql::exec(db, QStringLiteral("select objid::bigint") + OtherSessionsRowLocks +
                                       QStringLiteral(" and classid::bigint = ?"),
                               {unsignedTableKey(table)});
    QSet<qint64> objids;
    while (held.next())
        objids.insert(held.value(0).toLongLong());
    for (qint64 id : ids)
        if (objids.contains(static_cast<qint64>(static_cast<quint32>(static_cast<qint32>(id)))))
            return true;
    return false;
}

void RowLock::lockTableForWriter(const QSqlDatabase &db, const QString &table)
{
    if (!Dialect::of(db).isPostgres())
        return;
    // Outside a transaction the lock would end with the statement.
    if (!isInTransaction(db))
        throw VelorError(QStringLiteral("Hromadný zápis do tabulky %1 musí běžet v transakci.").arg(table));
    QVariantList values;
    Sql::execCached(db, QStringLiteral("select ") + writerLockCall(table, values), values);
}

QString RowLock::writerLockCall(const QString &table, QVariantList &values)
{
    // Waits only for the moment a window takes a row lock of the table.
    values << writerKeys(table);
    return QStringLiteral("pg_advisory_xact_lock_shared(?, ?)");
}

int RowLock::retake(const QSqlDatabase &db, const QList<RowLockKey> &keys)
{
    int lost = 0;
    for (const RowLockKey &key : keys) {
        RowLock *lock = find(key);
        if (!lock || lock->m_lost)
            continue;
        lock->m_db = db;
        if (!lock->takeAdvisory(db)) {
            lock->m_lost = true;
            ++lost;
        }
    }
    return lost;
}

RowLock *RowLock::find(const RowLockKey &key)
{
    return heldInProcess().value(key, nullptr);
}

QList<RowLockKey> RowLock::liveKeys()
{
    return heldInProcess().keys();
}

bool RowLock::takeAdvisory(const QSqlDatabase &db)
{
    return !Dialect::of(db).isPostgres() ||
           Sql::value(db, QStringLiteral("select pg_try_advisory_lock(?, ?)"), advisoryKeys(m_key.first, m_key.second))
               .toBool();
}

RowLock::RowLock(const QSqlDatabase &db, RowLockKey key) : m_db(db), m_key(std::move(key)) {}

RowLock::~RowLock()
{
    heldInProcess().remove(m_key);
    if (!m_lost && Dialect::of(m_db).isPostgres() && m_db.isOpen()) {
        // A failed unlock leaves the lock to the end of the session, which frees it.
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("select pg_advisory_unlock(?, ?)"));
        const QVariantList keys = advisoryKeys(m_key.first, m_key.second);
        query.bindValue(0, keys.at(0));
        query.bindValue(1, keys.at(1));
        query.exec();
    }
}
