#pragma once

#include <QSqlDatabase>
#include <QString>

// Who holds a row that the program could not lock, for the record-in-use
// message. A refused lock is remembered (without asking the server); the
// message then asks who holds that row now.
namespace RowLockHolder
{

// The login of the session that holds the row's lock, as PostgreSQL shows
// it (pg_locks and pg_stat_activity), when it is another login than this
// session's: the message speaks of another user, and the same login's other
// window or workstation is the user's own. Empty on SQLite, where only this
// process works with the file, and when nobody else holds it any more.
QString holderOf(const QSqlDatabase &db, const QString &table, qint64 id);

// The lock of the last attempt was refused, or the attempt is new.
void rememberRefusal(const QSqlDatabase &db, const QString &table, qint64 id);
void forget();
// The holder of the last refused row, once: the refusal is forgotten.
// Empty when the server cannot tell or cannot be asked.
QString takeHolder();

} // namespace RowLockHolder
