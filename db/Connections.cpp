#include "db/Connections.h"

#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/SqliteFunctions.h"
#include "db/StatementCache.h"

#include <QSqlDriver>
#include <QSqlError>
#include <algorithm>
#include <atomic>
#include <libpq-fe.h>
#include <memory>
#include <sqlite3.h>

namespace
{
// The driver options of a PostgreSQL connection: the settings' own, then
// the connection timeout and the client's keepalives where they do not name
// them. The driver separates options with ";".
QString postgresOptions(const ConnectionSettings &settings)
{
    QStringList options = settings.options.split(u';', Qt::SkipEmptyParts);
    const auto named = [&options](const QString &key) {
        return std::any_of(options.cbegin(), options.cend(), [&key](const QString &option) {
            return option.section(u'=', 0, 0).trimmed() == key;
        });
    };
    const std::pair<QString, int> defaults[] = {{QStringLiteral("connect_timeout"), 20},
                                                {QStringLiteral("keepalives"), 1},
                                                {QStringLiteral("keepalives_idle"), settings.keepaliveIdle},
                                                {QStringLiteral("keepalives_interval"), settings.keepaliveInterval},
                                                {QStringLiteral("keepalives_count"), settings.keepaliveCount}};
    for (const auto &[key, value] : defaults)
        if (!named(key))
            options << key + u'=' + QString::number(value);
    return options.join(u';');
}

// What every connection needs before its first statement, the copies that
// read on other threads included: the text and date forms on PostgreSQL;
// the Czech collation, Unicode upper()/lower(), full syncing and the page
// cache and memory map of large files on SQLite.
void prepareSession(const QSqlDatabase &db)
{
    if (db.driverName() == QLatin1String("QPSQL")) {
        Sql::exec(db, QStringLiteral("set client_encoding to 'UTF8'"));
        Sql::exec(db, QStringLiteral("set datestyle to 'ISO, DMY'"));
        // No compiling of statements to machine code: it costs 50-300 ms a
        // statement, many times what a list page or a posting's statement
        // takes, and the server starts it by the planner's estimate alone (a
        // list page whose estimate grew with the table, a trigger's statement
        // at the commit of many new cards in tables not yet analysed).
        Sql::exec(db, QStringLiteral("set jit = off"));
    } else {
        registerSqliteFunctions(db);
        Sql::exec(db, QStringLiteral("pragma synchronous = full"));
        // Large files: a 64 MiB page cache (the default is 2 MiB) and reads
        // through a memory map of up to 1 GiB instead of copies per page.
        Sql::exec(db, QStringLiteral("pragma cache_size = -65536"));
        Sql::exec(db, QStringLiteral("pragma mmap_size = 1073741824"));
    }
}
} // namespace

QSqlDatabase openDatabase(const ConnectionSettings &settings, const QString &connectionName)
{
    const bool postgres = settings.engine == Engine::PostgreSQL;
    const QString driver = postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE");
    // A connection of the name is opened again rather than replaced, so that
    // the copies that models and windows hold work on after a new log-in.
    QSqlDatabase db;
    if (QSqlDatabase::contains(connectionName)) {
        db = QSqlDatabase::database(connectionName, false);
        if (db.driverName() != driver) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connectionName);
        }
    }
    if (!db.isValid())
        db = QSqlDatabase::addDatabase(driver, connectionName);
    StatementCache::forget(db);
    db.close();
    if (postgres) {
        db.setHostName(settings.host);
        db.setPort(settings.port);
        db.setDatabaseName(settings.database);
        db.setUserName(settings.user);
        db.setPassword(settings.password);
        db.setConnectOptions(postgresOptions(settings));
    } else {
        db.setDatabaseName(settings.file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=20000"));
    }
    if (!db.open()) {
        QString words = db.lastError().text();
        // The server's own words stay, below a line that says what failed.
        if (postgres)
            words = QStringLiteral("Nelze se připojit k databázovému serveru %1:%2 (databáze %3).\n")
                        .arg(settings.host)
                        .arg(settings.port)
                        .arg(settings.database) +
                    words;
        throw VelorError(QString(), words);
    }
    prepareSession(db);
    if (postgres) {
        // The server's side of the keepalives: it is the server that must
        // notice a workstation gone dead to end its session and its locks.
        // (Ignored on a local socket, which has no TCP to probe.)
        Sql::exec(db, QStringLiteral("select set_config('tcp_keepalives_idle', ?, false), "
                                     "set_config('tcp_keepalives_interval', ?, false), "
                                     "set_config('tcp_keepalives_count', ?, false)"),
                  {QString::number(settings.keepaliveIdle), QString::number(settings.keepaliveInterval),
                   QString::number(settings.keepaliveCount)});
    } else {
        // Kept in the file: its copies find it set.
        Sql::exec(db, QStringLiteral("pragma journal_mode = wal"));
    }
    return db;
}

QSqlDatabase openCopy(const QString &connectionName, const QString &copyName)
{
    QSqlDatabase copy = QSqlDatabase::cloneDatabase(connectionName, copyName);
    if (!copy.open()) {
        const QString words = copy.lastError().text();
        copy = QSqlDatabase();
        QSqlDatabase::removeDatabase(copyName);
        throw VelorError(QString(), words);
    }
    prepareSession(copy);
    return copy;
}

void closeKeepingName(const QString &connectionName)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    StatementCache::forget(db);
    if (db.isOpen())
        db.close();
}

void closeDatabase(const QString &connectionName)
{
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        StatementCache::forget(db);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

bool isConnectionLost(const QSqlDriver *driver)
{
    // The driver marks itself closed when libpq reports the connection bad,
    // but keeps libpq's handle; a connection closed by the program has none.
    if (!driver || driver->dbmsType() != QSqlDriver::PostgreSQL)
        return false;
    const QVariant handle = driver->handle();
    if (!handle.isValid())
        return false;
    auto *connection = *static_cast<PGconn *const *>(handle.data());
    return connection && PQstatus(connection) == CONNECTION_BAD;
}

void requireConnection(const QSqlDriver *driver)
{
    if (isConnectionLost(driver))
        throw VelorError(ChybaSpojeni, TextZtracenehoSpojeni);
}

namespace
{
// Once stop is set, the SQLite connection's statements fail: its progress
// handler, called every thousand steps, reads it. A statement that begins
// after the call is stopped too, which sqlite3_interrupt alone would miss.
struct SqliteStop {
    explicit SqliteStop(sqlite3 *c) : connection(c)
    {
        sqlite3_progress_handler(connection, 1000, &SqliteStop::stopped, this);
    }
    ~SqliteStop() { sqlite3_progress_handler(connection, 0, nullptr, nullptr); }
    SqliteStop(const SqliteStop &) = delete;
    SqliteStop &operator=(const SqliteStop &) = delete;
    static int stopped(void *self) { return static_cast<SqliteStop *>(self)->stop ? 1 : 0; }

    sqlite3 *connection;
    std::atomic_bool stop = false;
};
} // namespace

std::function<void()> statementInterrupter(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid())
        return [] {};
    if (Dialect::of(db).isPostgres()) {
        // libpq's cancel request goes on a connection of its own, with the
        // key the server gave this one.
        auto *connection = *static_cast<PGconn *const *>(handle.data());
        const std::shared_ptr<PGcancel> cancel(PQgetCancel(connection), PQfreeCancel);
        return [cancel] {
            if (!cancel)
                return;
            // A request that fails leaves the statement to end on its own.
            char error[256];
            PQcancel(cancel.get(), error, sizeof error);
        };
    }
    auto stop = std::make_shared<SqliteStop>(*static_cast<sqlite3 *const *>(handle.data()));
    return [stop] {
        stop->stop = true;
        sqlite3_interrupt(stop->connection);
    };
}

bool isInTransaction(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid())
        return false;
    if (Dialect::of(db).isPostgres()) {
        auto *connection = *static_cast<PGconn *const *>(handle.data());
        const PGTransactionStatusType status = PQtransactionStatus(connection);
        return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
    }
    auto *connection = *static_cast<sqlite3 *const *>(handle.data());
    return connection && sqlite3_get_autocommit(connection) == 0;
}
