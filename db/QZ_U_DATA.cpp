/*
 * Opens and closes the process's database connections and runs transactions on them. Pripoj opens
 * the connections under fixed names and the accessors then fetch them from Qt's registry, so it
 * has to succeed before they are used. The form methods and the free functions share the begin,
 * commit and rollback helpers, which turn a driver's refusal into a VelorError. Transakce and
 * Savepoint undo their work in the destructor unless commit succeeded or release was called.
 */
#include "db/QZ_U_DATA.h"

#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/EmbeddedFile.h"
#include "db/Sql.h"

#include <QRegularExpression>
#include <QSqlError>

namespace {
const QString MainConnection = QStringLiteral("velor_Connection");
const QString UncConnection = QStringLiteral("velor_Connection_Unc");

// The name is joined into the SQL text, where a placeholder cannot stand for a table, so it must
// be a plain identifier: "sklad_1" passes, while an empty name, "1sklad" or "a b" throws.
void requireTableName(const QString &name)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plainName.match(name).hasMatch())
        throw VelorError(QStringLiteral("Neplatný název tabulky: %1").arg(name));
}

[[noreturn]] void failTransaction(const QSqlDatabase &conn, const QString &what)
{
    requireConnection(conn);
    throw VelorError(QString(), what + QStringLiteral(": ") + conn.lastError().text());
}

void begin(const QSqlDatabase &conn)
{
    QSqlDatabase db = conn;
    if (!db.transaction())
        failTransaction(conn, QStringLiteral("Transakci nelze zahájit"));
}

void commit(const QSqlDatabase &conn)
{
    requireConnection(conn);
    if (!isInTransaction(conn))
        throw VelorError(QStringLiteral("Transakci nelze potvrdit: žádná transakce není zahájena."));
    const QString failed = QStringLiteral("Transakci nelze potvrdit");
    if (Sql::commitWithWaitingWrites(conn, failed))
        return;
    QSqlDatabase db = conn;
    if (!db.commit())
        failTransaction(conn, failed);
}

void rollback(const QSqlDatabase &conn)
{
    // A transaction of a lost connection ended with it on the server, and
    // so did the statements prepared on it.
    if (isConnectionLost(conn.driver())) {
        StatementCache::forget(conn);
        return;
    }
    if (!isInTransaction(conn))
        throw VelorError(QStringLiteral("Transakci nelze odvolat: žádná transakce není zahájena."));
    QSqlDatabase db = conn;
    if (!db.rollback())
        failTransaction(conn, QStringLiteral("Transakci nelze odvolat"));
}
} // namespace

TQZ_F_DATA &TQZ_F_DATA::instance()
{
    static TQZ_F_DATA dataModule;
    return dataModule;
}

void TQZ_F_DATA::Pripoj(const ConnectionSettings &settings)
{
    Odpoj();
    if (settings.engine == Engine::SQLite) {
        // Checked before SQLite touches the file: it leaves no journal or
        // shared-memory file behind that a later session could not write.
        EmbeddedFile::requireUsable(settings.file);
        // Kept in a local until the file proves intact: if that check throws, the ownership ends
        // here and m_fileOwner stays empty.
        auto owner = EmbeddedFile::lockOwner(settings.file);
        EmbeddedFile::requireIntact(settings.file);
        m_fileOwner = std::move(owner);
    }
    m_settings = settings;
    try {
        QSqlDatabase main = openDatabase(settings, MainConnection);
        if (settings.engine == Engine::PostgreSQL) {
            QSqlDatabase unc = openDatabase(settings, UncConnection);
            Sql::exec(unc, QStringLiteral("set session characteristics as transaction isolation level read committed"));
        }
        m_queryD = CachedStatement();
    } catch (...) {
        // Both names are closed whichever step failed, and the file is given up only after them.
        closeKeepingName(UncConnection);
        closeKeepingName(MainConnection);
        m_fileOwner.reset();
        throw;
    }
    // Set last, so a log-in that fails half way leaves Connection() throwing.
    m_connected = true;
}

void TQZ_F_DATA::Odpoj()
{
    // The shared statement goes before the connection it ran on, and the file ownership after it,
    // so no other process can own the file while this one still has it open.
    m_queryD = CachedStatement();
    // The names stay: windows that hold the session's connections work on
    // with them after the next log-in.
    closeKeepingName(UncConnection);
    closeKeepingName(MainConnection);
    m_fileOwner.reset();
    m_connected = false;
}

bool TQZ_F_DATA::JePripojeno() const { return m_connected; }

QSqlDatabase TQZ_F_DATA::Connection() const
{
    if (!m_connected)
        throw VelorError(QStringLiteral("Databáze není připojena."));
    // With false Qt hands over the connection as it is and does not try to open a closed one.
    return QSqlDatabase::database(MainConnection, false);
}

QSqlDatabase TQZ_F_DATA::Connection_Unc() const
{
    if (m_settings.engine == Engine::SQLite)
        return Connection();
    if (!m_connected)
        throw VelorError(QStringLiteral("Databáze není připojena."));
    return QSqlDatabase::database(UncConnection, false);
}

void TQZ_F_DATA::ProvedSQLd(const QString &typ, const QString &SQLtext, const QString &db, const QVariantList &params)
{
    requireTableName(db);
    // Emptied before typ is looked at, so after a delete or an unknown typ no rows of an earlier
    // select remain.
    m_queryD = CachedStatement();
    if (typ.isEmpty() || typ == QLatin1String("S")) {
        m_queryD = select(db, SQLtext, params);
    } else if (typ == QLatin1String("D")) {
        // With db "t" and SQLtext "where id = ?" this runs "delete from t where id = ?"; an empty
        // SQLtext deletes every row of the table.
        Sql::execCached(Connection(), QStringLiteral("delete from ") + db + u' ' + SQLtext, params);
    } else {
        throw VelorError(QStringLiteral("Neznámý typ příkazu: %1").arg(typ));
    }
}

CachedStatement TQZ_F_DATA::select(const QString &db, const QString &SQLtext, const QVariantList &params)
{
    requireTableName(db);
    return Sql::execCached(Connection(), QStringLiteral("select * from ") + db + u' ' + SQLtext + u' ', params);
}

bool TQZ_F_DATA::NastavSpojeniForm(QSqlDatabase &conn)
{
    // Ends the connection that conn held before, so a second call on the same variable leaves none
    // behind.
    UkonciSpojeniForm(conn);
    if (m_settings.engine == Engine::SQLite) {
        conn = Connection();
    } else {
        conn = openDatabase(m_settings, QStringLiteral("velor_form_%1").arg(++m_windowConnections));
    }
    return conn.isOpen();
}

void TQZ_F_DATA::UkonciSpojeniForm(QSqlDatabase &conn)
{
    if (!conn.isValid())
        return;
    // The name is read before conn is cleared, and conn is cleared before the close, so the
    // caller's handle no longer refers to the connection being closed. The session's own
    // connections stay open, as an SQLite window was given one of them.
    const QString name = conn.connectionName();
    conn = QSqlDatabase();
    if (name != MainConnection && name != UncConnection)
        closeDatabase(name);
}

void TQZ_F_DATA::TransakceBeginForm(const QSqlDatabase &conn) { begin(conn); }

void TQZ_F_DATA::TransakceCommitForm(const QSqlDatabase &conn)
{
    if (isInTransaction(conn))
        commit(conn);
}

void TQZ_F_DATA::TransakceRollbackForm(const QSqlDatabase &conn)
{
    if (isInTransaction(conn))
        rollback(conn);
}

void TransakceBegin() { begin(TQZ_F_DATA::instance().Connection()); }
void TransakceCommit() { commit(TQZ_F_DATA::instance().Connection()); }
void TransakceRollback() { rollback(TQZ_F_DATA::instance().Connection()); }
void TransakceBeginSpojeni(const QSqlDatabase &conn) { begin(conn); }

void TransakceCommitSpojeni(const QSqlDatabase &conn)
{
    if (isInTransaction(conn))
        commit(conn);
}

Transakce::Transakce() : Transakce(TQZ_F_DATA::instance().Connection()) {}

Transakce::Transakce(const QSqlDatabase &conn) : m_conn(conn) { begin(m_conn); }

Transakce::Transakce(const QSqlDatabase &conn,
                     const std::vector<std::pair<QString, QVariantList>> &prvniDotazy,
                     std::vector<std::vector<qint64>> &prvniRadky)
    : Transakce(conn, Nezahajena{})
{
    // Constructed by then: a select that fails rolls the begun transaction back.
    if (auto radky = Sql::beginThenNumbers(m_conn, prvniDotazy)) {
        prvniRadky = std::move(*radky);
        return;
    }
    // Reached when beginThenNumbers gave no result: the transaction is begun by itself and the
    // selects then run inside it.
    begin(m_conn);
    prvniRadky = Sql::numbersInOrder(m_conn, prvniDotazy);
}

Transakce::~Transakce()
{
    // m_open is still true when commit threw, and isInTransaction covers a transaction that never
    // began or has already ended. The rollback's result is ignored, since a destructor may run
    // while an exception is on its way.
    if (m_open && isInTransaction(m_conn)) {
        QSqlDatabase db = m_conn;
        db.rollback();
    }
}

void Transakce::commit()
{
    // Writes that go with the commit may fail: the transaction is then
    // still open and is rolled back when this object is left.
    ::commit(m_conn);
    m_open = false;
}

Savepoint::Savepoint(const QSqlDatabase &conn) : m_conn(conn)
{
    static int counter = 0;
    m_name = QStringLiteral("velor_sp_%1").arg(++counter);
    Sql::exec(m_conn, QStringLiteral("savepoint ") + m_name);
}

Savepoint::~Savepoint()
{
    if (!m_open)
        return;
    // Undo the step and go on with the transaction; errors here are the
    // transaction's own and surface at its commit.
    QSqlQuery query(m_conn);
    // Rolling back keeps the savepoint itself, so the release must follow; in the other order
    // PostgreSQL would refuse the release after a failed statement.
    query.exec(QStringLiteral("rollback to savepoint ") + m_name);
    query.exec(QStringLiteral("release savepoint ") + m_name);
}

void Savepoint::release()
{
    m_open = false;
    Sql::exec(m_conn, QStringLiteral("release savepoint ") + m_name);
}
