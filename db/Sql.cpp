#include "db/Sql.h"

#include "core/TextCharacters.h"
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/PostgresWrite.h"
#include "db/SqliteWrite.h"

#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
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
void requireAllowedTexts(const QVariantList &values)
{
    for (const QVariant &value : values) {
        if (value.typeId() != QMetaType::QString)
            continue;
        const QString text = value.toString();
        if (forbiddenCharacter(text, true) < 0)
            continue;
        QString shown;
        for (const QChar c : text.left(40))
            shown += c.unicode() < 0x20 ? QChar(0xFFFD) : c;
        if (text.size() > 40)
            shown += u'…';
        requireAllowedCharacters(text, true, QStringLiteral("Text „%1“").arg(shown));
    }
}

// Whether some write of a group has its count of rows checked.
bool anyCounted(const std::vector<std::optional<Sql::ExpectedRows>> &expected)
{
    return std::any_of(expected.cbegin(), expected.cend(), [](const auto &e) { return e.has_value(); });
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

// The waiting writes as one statement, taken from their group. When some
// write's count is checked or locks follow, every part returns a row per
// row it wrote and the final select counts them from left to right, so that
// the writes run before the locks that follow in its list. A statement that
// reads a group's numbers gives them as its row (numbers: how many).
struct JoinedStatement {
    QString sql;
    QVariantList values;
    std::vector<std::optional<Sql::ExpectedRows>> expected; // per write
    bool counted = false;
    int numbers = 0;
    QString guardError; // the words of its checked writes when the server checks their counts
    bool planned = false; // the numbered writes: run with a generic plan made when prepared
};

// Numbers the server reads once the locks are held (Sql::lockThenNumberWrites):
// a statement keeps them in settings of the transaction, which the numbered
// writes read.
struct ServerNumbers {
    std::optional<JoinedStatement> locks; // the writes before the numbers with their locks, waiting
    std::optional<JoinedStatement> read;  // the numbers' statement, waiting
    std::vector<Sql::NumberedColumn> columns;
    std::shared_ptr<std::vector<qint64>> taken; // empty until the numbers came
    bool sending = false; // its statements are being sent: Qt's driver does not send them again
};

// The writes waiting in an open Sql::JoinedWrites of this thread.
struct PendingWrites {
    QSqlDatabase db;
    QStringList tables;
    QStringList statements;
    QVariantList values;
    std::vector<std::optional<Sql::ExpectedRows>> expected; // per statement
    std::optional<ServerNumbers> numbers;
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

// The columns of a counted statement's parts, one per part: the count of
// the rows it wrote; where every write whose count is checked fails with
// the same words, a guard instead, 1 or a division by zero when the count
// differs, so that the statement itself fails before the locks or the
// commit that follow it (the words are then told from the server's state).
QStringList partColumns(JoinedStatement &joined, qsizetype parts)
{
    QString words;
    bool sameWords = true;
    for (const std::optional<Sql::ExpectedRows> &expected : joined.expected) {
        if (!expected)
            continue;
        if (words.isEmpty())
            words = expected->error;
        else
            sameWords = sameWords && words == expected->error;
    }
    joined.guardError = sameWords ? words : QString();
    QStringList columns;
    for (qsizetype i = 0; i < parts; ++i) {
        const QString count = QStringLiteral("(select count(*) from w") + QString::number(i) + u')';
        const std::optional<Sql::ExpectedRows> &expected = joined.expected[static_cast<std::size_t>(i)];
        columns << (expected && !joined.guardError.isEmpty()
                        ? QStringLiteral("1 / cast(") + count + QStringLiteral(" = ") +
                              QString::number(expected->rows) + QStringLiteral(" as integer)")
                        : count);
    }
    return columns;
}

// A statement failed: a guard's division by zero with its checked writes'
// words, else with the server's.
[[noreturn]] void failStatement(const QSqlDriver *driver, const QString &guardError, const QString &state,
                                const QString &words, const QString &sql)
{
    if (!guardError.isEmpty() && state == QLatin1String("22012"))
        throw VelorError(guardError);
    fail(driver, words, sql);
}

// The waiting writes as one statement, followed by lockCalls (with their
// values) when given.
JoinedStatement takeJoined(PendingWrites &group, const QStringList &lockCalls, const QVariantList &lockValues)
{
    group.tables.clear();
    const QStringList statements = std::exchange(group.statements, {});
    JoinedStatement joined;
    joined.values = std::exchange(group.values, {});
    joined.expected = std::exchange(group.expected, {});
    joined.counted = !lockCalls.isEmpty() || anyCounted(joined.expected);
    if (joined.counted) {
        for (qsizetype i = 0; i < statements.size(); ++i)
            joined.sql += (i == 0 ? QStringLiteral("with w") : QStringLiteral(", w")) + QString::number(i) +
                          QStringLiteral(" as (") + statements[i] + QStringLiteral(" returning 1)");
        joined.sql += QStringLiteral(" select ") +
                      (partColumns(joined, statements.size()) + lockCalls).join(QStringLiteral(", "));
        joined.values << lockValues;
    } else {
        for (qsizetype i = 0; i + 1 < statements.size(); ++i)
            joined.sql += (i == 0 ? QStringLiteral("with w") : QStringLiteral(", w")) + QString::number(i) +
                          QStringLiteral(" as (") + statements[i] + u')';
        if (!joined.sql.isEmpty())
            joined.sql += u' ';
        joined.sql += statements.back();
    }
    return joined;
}

// The statements waiting in a group with open numbers, in their order: the
// lock statement, the numbers' statement, the writes after them. Writes
// that follow the numbers' statement in the same round trip run with
// generic plans.
std::vector<JoinedStatement> takeNumbered(PendingWrites &group)
{
    ServerNumbers &numbers = *group.numbers;
    std::vector<JoinedStatement> taken;
    const bool withNumbers = numbers.read.has_value();
    for (std::optional<JoinedStatement> *waiting : {&numbers.locks, &numbers.read})
        if (*waiting)
            taken.push_back(*std::exchange(*waiting, std::nullopt));
    if (!group.statements.isEmpty()) {
        taken.push_back(takeJoined(group, {}, {}));
        taken.back().planned = withNumbers;
    }
    return taken;
}

// Each write of a counted statement changed the rows it had to; the numbers
// of a group's numbers' statement are kept for its caller.
void checkResult(PendingWrites &group, const JoinedStatement &joined, const std::vector<qint64> &row)
{
    const std::size_t counts = joined.counted ? joined.expected.size() : 0;
    if (row.size() < counts + static_cast<std::size_t>(joined.numbers))
        throw VelorError(QStringLiteral("Server nevrátil počty zapsaných řádků."));
    for (std::size_t i = 0; i < counts; ++i)
        if (joined.expected[i] && joined.guardError.isEmpty() && row[i] != joined.expected[i]->rows)
            throw VelorError(joined.expected[i]->error);
    if (joined.numbers > 0)
        group.numbers->taken->assign(row.begin(), row.begin() + joined.numbers);
}

// The joined statement through Qt's driver; gives its first row as whole numbers.
std::vector<qint64> runThroughDriver(const QSqlDatabase &db, const JoinedStatement &joined)
{
    CachedStatement statement = StatementCache::take(db, joined.sql);
    try {
        Sql::execPrepared(*statement, joined.values);
    } catch (const VelorError &) {
        if (!joined.guardError.isEmpty() &&
            statement->lastError().nativeErrorCode() == QLatin1String("22012"))
            throw VelorError(joined.guardError);
        throw;
    }
    std::vector<qint64> row;
    if ((joined.counted || joined.numbers > 0) && statement->next())
        for (int i = 0; i < statement->record().count(); ++i)
            row.push_back(statement->value(i).toLongLong());
    return row;
}

// A statement of a group so, its counts checked and its numbers kept.
void runThroughDriver(PendingWrites &group, const JoinedStatement &joined)
{
    checkResult(group, joined, runThroughDriver(group.db, joined));
}

// Statements run by libpq in one round trip (db/PostgresWrite); nothing when
// some value needs Qt's driver. A failed statement is reported with its
// words and its text, or its guard's words (guardErrors, per statement).
std::optional<std::vector<PostgresWrite::Result>>
runDirectInOrder(const QSqlDatabase &db, const std::vector<PostgresWrite::Statement> &statements,
                 const QStringList &guardErrors = {})
{
    for (const PostgresWrite::Statement &statement : statements)
        requireAllowedTexts(statement.values);
    std::vector<PostgresWrite::Result> results = PostgresWrite::runInOrder(db, statements);
    if (!results.front().sent)
        return std::nullopt;
    for (std::size_t i = 0; i < results.size(); ++i)
        if (!results[i].error.isEmpty())
            failStatement(db.driver(), guardErrors.value(static_cast<qsizetype>(i)), results[i].state,
                          results[i].error, statements[i].sql);
    return results;
}

// The selects' first rows, after the statements before them whose results
// are not wanted, all in one round trip; nothing when nothing was sent.
std::optional<std::vector<std::vector<qint64>>>
numbersInOneRoundTrip(const QSqlDatabase &db, std::vector<PostgresWrite::Statement> statements,
                      const std::vector<std::pair<QString, QVariantList>> &selects)
{
    const std::size_t first = statements.size();
    for (const auto &[sql, values] : selects)
        statements.push_back({sql, values});
    const auto results = runDirectInOrder(db, statements);
    if (!results)
        return std::nullopt;
    std::vector<std::vector<qint64>> rows;
    for (std::size_t i = first; i < results->size(); ++i)
        rows.push_back((*results)[i].numbers);
    return rows;
}

// One write so.
std::optional<PostgresWrite::Result> runDirect(const QSqlDatabase &db, const QString &sql,
                                               const QVariantList &values, const QString &guardError = {})
{
    if (db.driverName() != QLatin1String("QPSQL"))
        return std::nullopt;
    std::optional<std::vector<PostgresWrite::Result>> results =
        runDirectInOrder(db, {{sql, values}}, {guardError});
    if (!results)
        return std::nullopt;
    return std::move(results->front());
}

// Generic plans after the numbers: a numbered write of a document is
// planned while its series are locked, and its plan for the values given
// (PostgreSQL's choice for the first five runs of each statement) takes as
// long as writing the rows. A generic plan is made once per connection and
// statement. The numbers' statement sets them for the rest of its
// transaction; this statement sets the connection's own choice back.
const QString GenericPlansEnd = QStringLiteral("set local plan_cache_mode to default");

// Sends statements taken from a group in one round trip, and the commit
// with them when commitFailed is given and no write's count is left to be
// checked here; tells whether it committed. A failed commit throws its words
// after commitFailed.
bool sendJoined(PendingWrites &group, const std::vector<JoinedStatement> &joined, const QString *commitFailed)
{
    if (joined.empty())
        return false;
    std::vector<PostgresWrite::Statement> statements;
    bool checkedHere = false;
    for (const JoinedStatement &j : joined) {
        requireAllowedTexts(j.values);
        statements.push_back({j.sql, j.values, j.planned});
        checkedHere = checkedHere || (anyCounted(j.expected) && j.guardError.isEmpty());
    }
    const bool withCommit = commitFailed && !checkedHere;
    // The numbers' statement turned to generic plans for the rest of the
    // transaction: the commit ends that, else they are turned back here.
    const bool plansBack = !withCommit && std::any_of(joined.begin(), joined.end(),
                                                      [](const JoinedStatement &j) { return j.numbers > 0; });
    if (plansBack)
        statements.push_back({GenericPlansEnd, {}});
    if (withCommit)
        statements.push_back({QStringLiteral("commit"), {}});
    const std::vector<PostgresWrite::Result> results = PostgresWrite::runInOrder(group.db, statements);
    if (!results.front().sent) {
        for (const JoinedStatement &j : joined)
            runThroughDriver(group, j);
        if (plansBack)
            Sql::exec(group.db, GenericPlansEnd);
        return false;
    }
    for (std::size_t i = 0; i < joined.size(); ++i) {
        if (!results[i].error.isEmpty())
            failStatement(group.db.driver(), joined[i].guardError, results[i].state, results[i].error,
                          joined[i].sql);
        checkResult(group, joined[i], results[i].numbers);
    }
    if (plansBack && !results[joined.size()].error.isEmpty())
        fail(group.db.driver(), results[joined.size()].error, GenericPlansEnd);
    if (withCommit && !results.back().error.isEmpty()) {
        requireConnection(group.db.driver());
        throw VelorError(QString(), *commitFailed + QStringLiteral(": ") + results.back().error);
    }
    return withCommit;
}

// What waits in a group with open numbers so. While it is being sent, a
// statement run through Qt's driver sends nothing of it again.
bool sendNumbered(PendingWrites &group, const QString *commitFailed = nullptr)
{
    if (group.numbers->sending)
        return false;
    group.numbers->sending = true;
    const auto sent = qScopeGuard([&group] { group.numbers->sending = false; });
    return sendJoined(group, takeNumbered(group), commitFailed);
}

// Sends the waiting writes as one statement.
void sendPending(PendingWrites &group, const QStringList &lockCalls = {}, const QVariantList &lockValues = {})
{
    if (group.numbers) {
        sendNumbered(group);
        return;
    }
    if (group.statements.isEmpty())
        return;
    const JoinedStatement joined = takeJoined(group, lockCalls, lockValues);
    if (const std::optional<PostgresWrite::Result> direct =
            runDirect(group.db, joined.sql, joined.values, joined.guardError))
        checkResult(group, joined, direct->numbers);
    else
        runThroughDriver(group, joined);
}

// A write run by libpq on PostgreSQL or bound by position on SQLite
// (db/SqliteWrite); gives the rows it changed, nothing when some value needs
// Qt's driver.
std::optional<qint64> writeDirect(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    if (const std::optional<PostgresWrite::Result> direct = runDirect(db, sql, values))
        return direct->rowsChanged;
    if (db.driverName() != QLatin1String("QSQLITE"))
        return std::nullopt;
    requireAllowedTexts(values);
    CachedStatement statement = StatementCache::take(db, sql);
    const SqliteWrite::Result direct = SqliteWrite::run(*statement, values);
    if (!direct.sent)
        return std::nullopt;
    if (!direct.error.isEmpty())
        fail(db.driver(), direct.error, sql);
    return direct.rowsChanged;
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
    requireAllowedTexts(params);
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

CachedStatement execPlannedEachRun(const QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    if (!Dialect::of(db).isPostgres())
        return execCached(db, sql, params);
    CachedStatement statement = StatementCache::takeNew(db, sql);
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
        if (const std::optional<qint64> changed = writeDirect(db, sql, params)) {
            if (expected && *changed != expected->rows)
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
    if (group && group->numbers)
        sendNumbered(*group);
    if (group && !group->statements.isEmpty())
        sendPending(*group, calls, params);
    else
        execCached(db, QStringLiteral("select ") + calls.join(QStringLiteral(", ")), params);
}

std::vector<qint64> lockAfterWritesThenRead(const QSqlDatabase &db, const QStringList &calls,
                                            const QVariantList &params, const QString &readSql,
                                            const QVariantList &readValues)
{
    PendingWrites *group = openGroupOf(db);
    if (group && group->numbers)
        sendNumbered(*group);
    JoinedStatement locks;
    if (group && !group->statements.isEmpty()) {
        locks = takeJoined(*group, calls, params);
    } else {
        sendAllPending();
        locks.sql = QStringLiteral("select ") + calls.join(QStringLiteral(", "));
        locks.values = params;
    }
    if (const auto results =
            runDirectInOrder(db, {{locks.sql, locks.values}, {readSql, readValues}}, {locks.guardError})) {
        if (group)
            checkResult(*group, locks, results->front().numbers);
        return results->back().numbers;
    }
    if (group)
        runThroughDriver(*group, locks);
    else
        runThroughDriver(db, locks);
    return numbers(db, readSql, readValues);
}

std::shared_ptr<const std::vector<qint64>>
lockThenNumberWrites(const QSqlDatabase &db, const QStringList &calls, const QVariantList &params,
                     const QStringList &numberExpressions, const QVariantList &numberValues,
                     const std::vector<NumberedColumn> &columns)
{
    PendingWrites *group = openGroupOf(db);
    if (!group || group->numbers)
        return {};
    ServerNumbers numbers;
    if (group->statements.isEmpty())
        numbers.locks = JoinedStatement{
            QStringLiteral("select ") + calls.join(QStringLiteral(", ")), params, {}, false, 0};
    else
        numbers.locks = takeJoined(*group, calls, params);
    QStringList kept;
    for (qsizetype i = 0; i < numberExpressions.size(); ++i)
        kept << QStringLiteral("cast(set_config('velor.cislo") + QString::number(i) +
                    QStringLiteral("', cast((") + numberExpressions[i] +
                    QStringLiteral(") as text), true) as bigint)");
    // The numbered writes after it are planned once per connection and shape,
    // not again for each document while the series are locked (see
    // GenericPlansEnd).
    numbers.read =
        JoinedStatement{QStringLiteral("select ") + kept.join(QStringLiteral(", ")) +
                            QStringLiteral(", set_config('plan_cache_mode', 'force_generic_plan', true)"),
                        numberValues,
                        {},
                        false,
                        static_cast<int>(numberExpressions.size())};
    numbers.columns = columns;
    numbers.taken = std::make_shared<std::vector<qint64>>();
    group->numbers = std::move(numbers);
    return group->numbers->taken;
}

QString valueMark(const QSqlDatabase &db, const QString &table, const QString &column)
{
    if (const PendingWrites *group = openGroupOf(db); group && group->numbers)
        for (const NumberedColumn &numbered : group->numbers->columns)
            if (numbered.column == column && numbered.table.compare(table, Qt::CaseInsensitive) == 0)
                return QStringLiteral("(cast(current_setting('velor.cislo") +
                       QString::number(numbered.number) + QStringLiteral("') as integer) + ?)");
    return QStringLiteral("?");
}

std::vector<qint64> numbers(const QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    CachedStatement statement = execCached(db, sql, params);
    std::vector<qint64> row;
    if (statement->next())
        for (int i = 0; i < statement->record().count(); ++i)
            row.push_back(statement->value(i).toLongLong());
    return row;
}

std::vector<std::vector<qint64>> numbersInOrder(const QSqlDatabase &db,
                                                const std::vector<std::pair<QString, QVariantList>> &selects)
{
    sendAllPending();
    if (db.driverName() == QLatin1String("QPSQL") && !selects.empty())
        if (auto rows = numbersInOneRoundTrip(db, {}, selects))
            return std::move(*rows);
    std::vector<std::vector<qint64>> rows;
    for (const auto &[sql, values] : selects)
        rows.push_back(numbers(db, sql, values));
    return rows;
}

std::optional<std::vector<std::vector<qint64>>>
beginThenNumbers(const QSqlDatabase &db, const std::vector<std::pair<QString, QVariantList>> &selects)
{
    if (db.driverName() != QLatin1String("QPSQL"))
        return std::nullopt;
    sendAllPending();
    return numbersInOneRoundTrip(db, {{QStringLiteral("begin"), {}}}, selects);
}

bool commitWithWaitingWrites(const QSqlDatabase &db, const QString &commitFailed)
{
    PendingWrites *group = openGroupOf(db);
    if (!group)
        return false;
    if (group->numbers)
        return sendNumbered(*group, &commitFailed);
    if (group->statements.isEmpty())
        return false;
    return sendJoined(*group, {takeJoined(*group, {}, {})}, &commitFailed);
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
