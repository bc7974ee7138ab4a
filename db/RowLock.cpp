#include "db/RowLock.h"

#include "db/Dialect.h"
#include "db/RowLockHolder.h"
#include "db/Sql.h"

#include <QSet>
#include <QSqlQuery>

namespace {
QSet<QPair<QString, qint64>> &heldInProcess()
{
    static QSet<QPair<QString, qint64>> held;
    return held;
}

QVariantList advisoryKeys(const QString &table, qint64 id)
{
    return {RowLock::tableKey(table), static_cast<qint32>(id)};
}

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
    const auto key = qMakePair(table.toLower(), id);
    // A refusal is remembered for the record-in-use message, which names the holder.
    RowLockHolder::forget();
    if (heldInProcess().contains(key) ||
        (Dialect::of(db).isPostgres() &&
         !Sql::value(db, QStringLiteral("select pg_try_advisory_lock(?, ?)"), advisoryKeys(table, id)).toBool())) {
        RowLockHolder::rememberRefusal(db, table, id);
        return nullptr;
    }
    heldInProcess().insert(key);
    return std::unique_ptr<RowLock>(new RowLock(db, table, id));
}

bool RowLock::isHeldElsewhere(const QSqlDatabase &db, const QString &table, qint64 id)
{
    return tryLock(db, table, id) == nullptr;
}

bool RowLock::isHeldInProcess(const QString &table, qint64 id)
{
    return heldInProcess().contains(qMakePair(table.toLower(), id));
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

RowLock::RowLock(const QSqlDatabase &db, QString table, qint64 id) : m_db(db), m_table(std::move(table)), m_id(id) {}

RowLock::~RowLock()
{
    heldInProcess().remove(qMakePair(m_table.toLower(), m_id));
    if (Dialect::of(m_db).isPostgres() && m_db.isOpen()) {
        // A failed unlock leaves the lock to the end of the session, which frees it.
        QSqlQuery query(m_db);
        query.prepare(QStringLiteral("select pg_advisory_unlock(?, ?)"));
        const QVariantList keys = advisoryKeys(m_table, m_id);
        query.bindValue(0, keys.at(0));
        query.bindValue(1, keys.at(1));
        query.exec();
    }
}
