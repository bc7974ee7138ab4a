#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <memory>

// A lock on one row (table, id) held across transactions while a window
// changes or deletes it, or while a user is logged in. Within one process a
// registry refuses a second holder; on PostgreSQL a session advisory lock
// also refuses other sessions, and the server frees it when a session ends.
class RowLock
{
public:
    // The lock, or null when someone else holds it.
    static std::unique_ptr<RowLock> tryLock(const QSqlDatabase &db, const QString &table, qint64 id);
    // Whether anyone holds the lock now (a probe that takes and frees it).
    static bool isHeldElsewhere(const QSqlDatabase &db, const QString &table, qint64 id);
    // Whether anyone holds the lock of any of the rows, asked once for the
    // whole set however many rows it has (bulk runs): the in-process registry,
    // and on PostgreSQL one query over the advisory locks of other sessions
    // on this database. Nothing is taken.
    static bool isAnyHeldElsewhere(const QSqlDatabase &db, const QString &table, const QList<qint64> &ids);
    // The probe of isHeldElsewhere for a query that reads the row anyway, so
    // that it costs no statement of its own: an SQL expression over the
    // row's id column, true when another session holds the lock (always
    // false on SQLite, where no other process can), and the in-process
    // registry, which the caller asks with the id it read. Nothing is taken.
    static QString heldElsewhereExpression(const QSqlDatabase &db, const QString &table, const QString &idColumn);
    static bool isHeldInProcess(const QString &table, qint64 id);
    ~RowLock();
    RowLock(const RowLock &) = delete;
    RowLock &operator=(const RowLock &) = delete;

    // The two keys of the advisory lock: a stable hash of the table name and the id.
    static qint32 tableKey(const QString &table);

private:
    RowLock(const QSqlDatabase &db, QString table, qint64 id);
    QSqlDatabase m_db;
    QString m_table;
    qint64 m_id;
};
