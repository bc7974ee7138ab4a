#pragma once

#include "db/ConnectionSettings.h"
#include "db/FileOwnerLock.h"
#include "db/Dialect.h"
#include "db/StatementCache.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <memory>
#include <utility>
#include <vector>

// The data module: the session's connections, the shared query of
// ProvedSQLd and the transaction services. One instance per process.
class TQZ_F_DATA
{
public:
    static TQZ_F_DATA &instance();

    // Opens Connection and, on PostgreSQL, Connection_Unc. An SQLite file is
    // owned by one process: a second process is refused, however it names
    // the file; a file it cannot write or a damaged file is refused too.
    void Pripoj(const ConnectionSettings &settings);
    void Odpoj();
    bool JePripojeno() const;

    QSqlDatabase Connection() const;
    // Reads without waiting for other sessions (numbering, code lists): on
    // SQLite the session connection itself, on PostgreSQL a second one.
    QSqlDatabase Connection_Unc() const;
    Dialect dialect() const { return Dialect(m_settings.engine); }
    const ConnectionSettings &nastaveni() const { return m_settings; }

    // typ "" or "S": "select * from <db> <SQLtext>", rows then in ADOQueryD;
    // "D": "delete from <db> <SQLtext>". db is a table-name constant;
    // SQLtext carries "?" for the values given in params.
    void ProvedSQLd(const QString &typ, const QString &SQLtext, const QString &db, const QVariantList &params = {});
    QSqlQuery &ADOQueryD() { return *m_queryD; }
    // "select * from <db> <SQLtext>" in a statement of the caller's own, for
    // routines that read what they selected (the shared query stays for the
    // callers of ProvedSQLd that rely on it).
    CachedStatement select(const QString &db, const QString &SQLtext, const QVariantList &params = {});

    // A window's own connection: on SQLite the session connection, on
    // PostgreSQL a connection of its own with the session's settings.
    bool NastavSpojeniForm(QSqlDatabase &conn);
    void UkonciSpojeniForm(QSqlDatabase &conn);

    void TransakceBeginForm(const QSqlDatabase &conn);
    void TransakceCommitForm(const QSqlDatabase &conn);
    void TransakceRollbackForm(const QSqlDatabase &conn);

private:
    TQZ_F_DATA() = default;

    ConnectionSettings m_settings;
    std::unique_ptr<FileOwnerLock> m_fileOwner;
    CachedStatement m_queryD;
    int m_windowConnections = 0;
    bool m_connected = false;
};

// Transactions on the session connection; the caller begins, commits or
// rolls back around one business operation.
void TransakceBegin();
void TransakceCommit();
void TransakceRollback();
// On any connection (the structure upgrade).
void TransakceBeginSpojeni(const QSqlDatabase &conn);
void TransakceCommitSpojeni(const QSqlDatabase &conn);

// The one transaction of a business operation, rolled back unless committed.
class Transakce
{
public:
    Transakce();
    explicit Transakce(const QSqlDatabase &conn);
    // Begins it with the selects run first in it, on PostgreSQL in the round
    // trip of the begin; their first rows as whole numbers in prvniRadky.
    Transakce(const QSqlDatabase &conn, const std::vector<std::pair<QString, QVariantList>> &prvniDotazy,
              std::vector<std::vector<qint64>> &prvniRadky);
    ~Transakce();
    Transakce(const Transakce &) = delete;
    Transakce &operator=(const Transakce &) = delete;
    void commit();

private:
    struct Nezahajena {
    };
    Transakce(const QSqlDatabase &conn, Nezahajena) : m_conn(conn) {}

    QSqlDatabase m_conn;
    bool m_open = true;
};

// A step inside a transaction that may fail and be ignored.
class Savepoint
{
public:
    explicit Savepoint(const QSqlDatabase &conn);
    ~Savepoint();
    Savepoint(const Savepoint &) = delete;
    Savepoint &operator=(const Savepoint &) = delete;
    void release();

private:
    QSqlDatabase m_conn;
    QString m_name;
    bool m_open = true;
};
