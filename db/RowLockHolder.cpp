/*
 * Keeps the last row-lock refusal of the process in one slot and looks up the holder only when the
 * message asks. RowLock::tryLock empties the slot at the start of an attempt and fills it when
 * refused; takeHolder empties it and queries PostgreSQL. The name must therefore be taken before
 * the next attempt, even a mere probe.
 */
#include "db/RowLockHolder.h"

#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/RowLock.h"
#include "db/Sql.h"

#include <optional>
#include <utility>

namespace
{
struct RefusedRow {
    QSqlDatabase db;
    QString table;
    qint64 id = 0;
};

std::optional<RefusedRow> &lastRefusal()
{
    static std::optional<RefusedRow> refusal;
    return refusal;
}
} // namespace

namespace RowLockHolder
{

// The id is cut to 32 bits as RowLock does when locking: 4294967301 is looked up as 5, and -1 as
// 4294967295.
QString holderOf(const QSqlDatabase &db, const QString &table, qint64 id)
{
    if (!db.isOpen() || !Dialect::of(db).isPostgres())
        return {};
    // A lock of two int4 keys shows its keys in classid and objid as
    // unsigned 32-bit numbers, with objsubid 2 (RowLock's keys).
    return Sql::value(db,
                      QStringLiteral("select a.usename from pg_locks l join pg_stat_activity a on a.pid = l.pid "
                                     "where l.locktype = 'advisory' and l.objsubid = 2 and l.granted "
                                     "and l.database = (select oid from pg_database where datname = current_database()) "
                                     "and l.classid::bigint = ? and l.objid::bigint = ? "
                                     "and a.usename <> session_user limit 1"),
                      {static_cast<qint64>(static_cast<quint32>(RowLock::tableKey(table))),
                       static_cast<qint64>(static_cast<quint32>(static_cast<qint32>(id)))})
        .toString();
}

void rememberRefusal(const QSqlDatabase &db, const QString &table, qint64 id)
{
    lastRefusal() = RefusedRow{db, table, id};
}

void forget()
{
    lastRefusal().reset();
}

QString takeHolder()
{
    // The slot is emptied before the server is asked, so a failed query also uses the refusal up.
    const std::optional<RefusedRow> refusal = std::exchange(lastRefusal(), std::nullopt);
    if (!refusal)
        return {};
    try {
        return holderOf(refusal->db, refusal->table, refusal->id);
    } catch (const VelorError &) {
        return {}; // the server cannot be asked: the message goes without the name
    }
}

} // namespace RowLockHolder
