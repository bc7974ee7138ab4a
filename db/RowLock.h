#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <memory>

// A row as its lock names it: the table (lower-case) and the id.
using RowLockKey = QPair<QString, qint64>;

// A lock on one row (table, id) held across transactions while a window
// changes or deletes it, or while a user is logged in. Within one process a
// registry refuses a second holder; on PostgreSQL a session advisory lock
// also refuses other sessions, and the server frees it when a session ends.
// A writer of many rows keeps new row locks of its table out for its
// transaction (lockTableForWriter), so that no window reads a row that the
// writer is about to change and later saves it back.
class RowLock
{
public:
    // The lock, or null when someone else holds it. While a writer of the
    // table runs on PostgreSQL the lock waits for it a short while, then is
    // refused as well.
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
    // Inside a writer's transaction, before it reads which rows it changes:
    // no row lock of the table is granted to a window until the transaction
    // ends. Writers do not keep each other out. Afterwards the writer asks
    // isAnyHeldElsewhere for the rows that windows locked before. On SQLite
    // the one process runs one thing at a time and nothing is taken.
    static void lockTableForWriter(const QSqlDatabase &db, const QString &table);
    // The lock of lockTableForWriter as one call of a PostgreSQL statement
    // that takes other locks too; its keys are added to values.
    static QString writerLockCall(const QString &table, QVariantList &values);

    // After a new log-in: the live locks of the rows are taken again on db
    // (the old session went with its locks). Those another session got
    // meanwhile are lost (isLost); returns their number.
    static int retake(const QSqlDatabase &db, const QList<RowLockKey> &keys);
    // The live lock of the row in this process, or null.
    static RowLock *find(const RowLockKey &key);
    // The rows of the live locks of this process.
    static QList<RowLockKey> liveKeys();

    ~RowLock();
    RowLock(const RowLock &) = delete;
    RowLock &operator=(const RowLock &) = delete;

    RowLockKey key() const { return m_key; }
    // True when a new log-in could not take the lock again.
    bool isLost() const { return m_lost; }
    // What the holder read of the row when it locked it, to tell at saving
    // whether the row changed since (empty when nobody set it).
    QByteArray stamp() const { return m_stamp; }
    void setStamp(const QByteArray &stamp) { m_stamp = stamp; }

    // The two keys of the advisory lock: a stable hash of the table name and the id.
    static qint32 tableKey(const QString &table);

private:
    RowLock(const QSqlDatabase &db, RowLockKey key);
    bool takeAdvisory(const QSqlDatabase &db);
    QSqlDatabase m_db;
    RowLockKey m_key;
    QByteArray m_stamp;
    bool m_lost = false;
};
