#include "db/Sql.h"

#include "core/TextCharacters.h"
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/PostgresWrite.h"

#include <QSqlDriver>
#include <QSqlError>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {
[[noreturn]] void fail(const QSqlDriver *driver, const QString &words, const QString &sql)
{
    requireConnection(driver);
    throw VelorError(QString(), words + QStringLiteral("\n") + sql.simplified());
}

[[noreturn]] void fail(const QSqlQuery &query, const QString &sql)
{
    const QSqlError error = query.lastError();
    QString words = error.databaseText().trimmed();
    if (words.isEmpty())
        words = error.text().trimmed();
    fail(query.driver(), words, sql);
}

// A text bound as a value may not hold a NUL or another control character:
// PostgreSQL refuses a NUL with a bare error, SQLite's text functions stop at it.
void requireAllowedText(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return;
    const QString text = value.toString();
    if (forbiddenCharacter(text, true) < 0)
        return;
    QString shown;
    for (const QChar c : text.left(40))
        shown += c.unicode() < 0x20 ? QChar(0xFFFD) : c;
    if (text.size() > 40)
        shown += u'…';
    requireAllowedCharacters(text, true, QStringLiteral("Text „%1“").arg(shown));
}

// SQLite steps through a forward-only result without keeping its rows. The
// PostgreSQL driver reads a forward-only result row by row from the
// connection, and the next statement on that connection cuts it off, so a
// loop that runs a statement per row would silently lose rows: there the
// whole result is fetched at once.
QSqlQuery newQuery(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(db.driverName() != QLatin1String("QPSQL"));
    return query;
}

// A change of the structure leaves prepared statements of the old columns.
bool changesStructure(const QString &sql)
{
    const QString start = sql.trimmed().left(6).toLower();
    return start.startsWith(QLatin1String("create")) || start.startsWith(QLatin1String("alter")) ||
           start.startsWith(QLatin1String("drop"));
}
// A write run on PostgreSQL by libpq (db/PostgresWrite); nothing when it is
// no PostgreSQL connection or some value needs Qt's driver.
std::optional<PostgresWrite::Result> runDirect(const QSqlDatabase &db, const QString &sql,
                                               const QVariantList &values)
{
    if (db.driverName() != QLatin1String("QPSQL"))
        return std::nullopt;
    for (const QVariant &value : values)
        requireAllowedText(value);
    PostgresWrite::Result result = PostgresWrite::run(db, sql, values);
    if (!result.sent)
        return std::nullopt;
    if (!result.error.isEmpty())
        fail(db.driver(), result.error, sql);
    return result;
}

// The writes waiting in an open Sql::JoinedWrites of this thread.
struct PendingWrites {
    QSqlDatabase db;
    QStringList tables;
    QStringList statements;
    QVariantList values;
    std::vector<std::optional<Sql::ExpectedRows>> expected; // per statement
};

std::vector<PendingWrites> &openGroups()
{
    thread_local std::vector<PendingWrites> groups;
    return groups;
}

PendingWrites *openGroupOf(const QSqlDatabase &db)
{
    for (PendingWrites &group : openGroups())
        if (group.db.connectionName() == db.connectionName())
            return &group;
    return nullptr;
}

// Sends the waiting writes as one statement. When some write's count is
// checked or locks follow (lockCalls, with their values), every part returns
// a row per row it wrote and the final select counts them from left to
// right, so that the writes run before the locks that follow in its list.
void sendPending(PendingWrites &group, const QStringList &lockCalls = {}, const QVariantList &lockValues = {})
{
    if (group.statements.isEmpty())
        return;
    group.tables.clear();
    const QStringList statements = std::exchange(group.statements, {});
    QVariantList values = std::exchange(group.values, {});
    const std::vector<std::optional<Sql::ExpectedRows>> expected = std::exchange(group.expected, {});
    const bool counted = !lockCalls.isEmpty() || std::any_of(expected.cbegin(), expected.cend(),
                                                             [](const auto &e) { return e.has_value(); });
    QString sql;
    if (counted) {
        QStringList columns;
        for (qsizetype i = 0; i < statements.size(); ++i) {
            const QString part = QStringLiteral("w") + QString::number(i);
            sql += (i == 0 ? QStringLiteral("with ") : QStringLiteral(", ")) + part +
                   QStringLiteral(" as (") + statements[i] + QStringLiteral(" returning 1)");
            columns << QStringLiteral("(select count(*) from ") + part + u')';
        }
        sql += QStringLiteral(" select ") + (columns + lockCalls).join(QStringLiteral(", "));
        values << lockValues;
    } else {
        for (qsizetype i = 0; i + 1 < statements.size(); ++i)
            sql += (i == 0 ? QStringLiteral("with w") : QStringLiteral(", w")) + QString::number(i) +
                   QStringLiteral(" as (") + statements[i] + u')';
        if (!sql.isEmpty())
            sql += u' ';
        sql += statements.back();
    }
    std::vector<qint64> counts;
    if (const std::optional<PostgresWrite::Result> direct = runDirect(group.db, sql, values)) {
        counts = direct->numbers;
    } else {
        CachedStatement statement = StatementCache::take(group.db, sql);
        Sql::execPrepared(*statement, values);
        if (counted && statement->next())
            for (std::size_t i = 0; i < expected.size(); ++i)
                counts.push_back(statement->value(static_cast<int>(i)).toLongLong());
    }
    if (!counted)
        return;
    if (counts.size() < expected.size())
        throw VelorError(QStringLiteral("Server nevrátil počty zapsaných řádků."));
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (expected[i] && counts[i] != expected[i]->rows)
            throw VelorError(expected[i]->error);
}

// Whatever waits is sent before any other statement, which may read it.
void sendAllPending()
{
    for (PendingWrites &group : openGroups())
        sendPending(group);
}
} // namespace

namespace Sql {

QSqlQuery prepare(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query = newQuery(db);
    if (!query.prepare(sql))
        fail(query, sql);
    return query;
}

void execPrepared(QSqlQuery &query, const QVariantList &params)
{
    sendAllPending();
    for (const QVariant &param : params)
        requireAllowedText(param);
    for (int i = 0; i < params.size(); ++i)
        query.bindValue(i, params.at(i));
    if (!query.exec())
        fail(query, query.lastQuery());
}

QSqlQuery exec(const QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    sendAllPending();
    QSqlQuery query = newQuery(db);
    if (params.isEmpty()) {
        if (changesStructure(sql))
            StatementCache::forgetAll();
        if (!query.exec(sql))
            fail(query, sql);
        return query;
    }
    if (!query.prepare(sql))
        fail(query, sql);
    execPrepared(query, params);
    return query;
}

CachedStatement execCached(const QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    CachedStatement statement = StatementCache::take(db, sql);
    execPrepared(*statement, params);
    return statement;
}

QVariant value(const QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    CachedStatement statement = execCached(db, sql, params);
    return statement->next() ? statement->value(0) : QVariant();
}

bool exists(const QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    CachedStatement statement = execCached(db, sql, params);
    return statement->next();
}

void execWrite(const QSqlDatabase &db, const QString &table, const QString &sql, const QVariantList &params,
               const std::optional<ExpectedRows> &expected)
{
    PendingWrites *group = openGroupOf(db);
    if (!group) {
        sendAllPending();
        if (const std::optional<PostgresWrite::Result> direct = runDirect(db, sql, params)) {
            if (expected && direct->rowsChanged != expected->rows)
                throw VelorError(expected->error);
            return;
        }
        CachedStatement statement = execCached(db, sql, params);
        if (expected && affected(*statement) != expected->rows)
            throw VelorError(expected->error);
        return;
    }
    // The parts of one statement run in no set order: two writes of one
    // table go in two statements, so its rows get their identities in order.
    if (group->tables.contains(table, Qt::CaseInsensitive))
        sendPending(*group);
    group->tables << table;
    group->statements << sql;
    group->values << params;
    group->expected.push_back(expected);
}

void lockAfterWrites(const QSqlDatabase &db, const QStringList &calls, const QVariantList &params)
{
    PendingWrites *group = openGroupOf(db);
    if (group && !group->statements.isEmpty())
        sendPending(*group, calls, params);
    else
        execCached(db, QStringLiteral("select ") + calls.join(QStringLiteral(", ")), params);
}

JoinedWrites::JoinedWrites(const QSqlDatabase &db) : m_connection(db.connectionName())
{
    if (db.driverName() != QLatin1String("QPSQL") || openGroupOf(db))
        return;
    openGroups().push_back({db, {}, {}, {}, {}});
    m_open = true;
}

JoinedWrites::~JoinedWrites()
{
    close();
}

void JoinedWrites::send()
{
    if (!m_open)
        return;
    for (PendingWrites &group : openGroups())
        if (group.db.connectionName() == m_connection)
            sendPending(group);
    close();
}

void JoinedWrites::close()
{
    if (!m_open)
        return;
    m_open = false;
    std::vector<PendingWrites> &groups = openGroups();
    groups.erase(
        std::remove_if(groups.begin(), groups.end(),
                       [&](const PendingWrites &group) { return group.db.connectionName() == m_connection; }),
        groups.end());
}

} // namespace Sql
