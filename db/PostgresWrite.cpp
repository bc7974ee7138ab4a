#include "db/PostgresWrite.h"

#include "db/StatementCache.h"

#include <QDateTime>
#include <QSqlDriver>
#include <cmath>
#include <libpq-fe.h>
#include <memory>
#include <optional>

namespace
{
// PostgreSQL's type numbers (pg_type.oid) of the parameters told apart here.
constexpr Oid Int2 = 21;
constexpr Oid Int4 = 23;
constexpr Oid Int8 = 20;
constexpr Oid Float4 = 700;
constexpr Oid Float8 = 701;
constexpr Oid Numeric = 1700;
constexpr Oid TimestampTz = 1184;
constexpr qsizetype MostParameters = 65535;

using ResultHandle = std::unique_ptr<PGresult, decltype(&PQclear)>;

PGconn *connectionOf(const QSqlDatabase &db)
{
    if (db.driverName() != QLatin1String("QPSQL"))
        return nullptr;
    const QVariant handle = db.driver()->handle();
    return handle.isValid() ? *static_cast<PGconn *const *>(handle.constData()) : nullptr;
}

QString serverWords(PGconn *connection)
{
    return QString::fromUtf8(PQerrorMessage(connection)).trimmed();
}

bool succeeded(const PGresult *result)
{
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// The statement with libpq's "$1", "$2", … for its '?' placeholders; quoted
// texts and names are copied as they stand.
QByteArray numberedPlaceholders(const QString &sql)
{
    QString numbered;
    numbered.reserve(sql.size() + sql.size() / 4);
    int placeholder = 0;
    QChar quote;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'?') {
            numbered += u'$' + QString::number(++placeholder);
            continue;
        }
        numbered += c;
    }
    return numbered.toUtf8();
}

// A moment as PostgreSQL reads it, in UTC, to the millisecond: the form Qt's
// driver writes.
QByteArray momentText(const QDateTime &moment)
{
    const QDateTime utc = moment.toUTC();
    const QDate date = utc.date();
    const QTime time = utc.time();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", date.year(), date.month(),
                  date.day(), time.hour(), time.minute(), time.second(), time.msec());
    return QByteArray(text);
}

// A value that Qt's driver sends as null: a null one, and a null text or an
// invalid moment.
bool isSqlNull(const QVariant &value)
{
    if (value.isNull())
        return true;
    if (value.typeId() == QMetaType::QString)
        return static_cast<const QString *>(value.constData())->isNull();
    if (value.typeId() == QMetaType::QDateTime)
        return !static_cast<const QDateTime *>(value.constData())->isValid();
    return false;
}

bool isWholeType(Oid type)
{
    return type == Int2 || type == Int4 || type == Int8;
}

// The text of one value for a parameter of that type, as Qt's driver would
// have it read; nothing when the value has no such form here.
std::optional<QByteArray> parameterText(const QVariant &value, Oid type)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString().toUtf8();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return QByteArray::number(value.toLongLong());
    case QMetaType::ULongLong:
        return QByteArray::number(value.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            return std::nullopt;
        // Qt writes a real number as a decimal constant, which a whole
        // parameter takes rounded half away from zero.
        if (isWholeType(type))
            return QByteArray::number(static_cast<qint64>(std::round(number)));
        if (type == Numeric || type == Float4 || type == Float8)
            return QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
        return std::nullopt;
    }
    case QMetaType::QDateTime:
        return momentText(value.toDateTime());
    default:
        return std::nullopt;
    }
}

// Whether every value has a form here; only moments get a type of their
// own (timestamptz, as Qt's driver writes them), the others take the type
// the server gives the parameter.
bool declaredTypes(const QVariantList &values, std::vector<Oid> &types, QString &key)
{
    types.assign(values.size(), 0);
    key.reserve(values.size() + 1);
    key += u'\x1f';
    for (qsizetype i = 0; i < values.size(); ++i) {
        const int typeId = values[i].typeId();
        if (typeId == QMetaType::QDateTime)
            types[i] = TimestampTz;
        else if (typeId == QMetaType::Bool || typeId == QMetaType::QByteArray || typeId == QMetaType::QDate ||
                 typeId == QMetaType::QTime)
            return false;
        key += types[i] == TimestampTz ? u't' : u'.';
    }
    return true;
}

// Makes the generic plan of a prepared statement with that many parameters
// and keeps it with the statement, as its first generic run would.
bool planGeneric(PGconn *connection, const QByteArray &name, int parameters)
{
    QByteArray explain =
        "set local plan_cache_mode = force_generic_plan; explain (costs off) execute " + name;
    for (int i = 0; i < parameters; ++i)
        explain += i == 0 ? "(null" : ", null";
    if (parameters > 0)
        explain += ')';
    explain += "; set local plan_cache_mode to default";
    const ResultHandle planned(PQexec(connection, explain.constData()), &PQclear);
    return succeeded(planned.get());
}

// Prepares the statement under a name of its own and reads back the types
// the server chose for its parameters; when planned, makes its generic plan.
std::optional<StatementCache::PreparedOnServer>
prepare(PGconn *connection, const QString &sql, const std::vector<Oid> &types, bool planned, QString &error)
{
    thread_local quint64 lastName = 0;
    StatementCache::PreparedOnServer prepared;
    prepared.name = "velor_w" + QByteArray::number(++lastName);
    const ResultHandle made(PQprepare(connection, prepared.name.constData(),
                                      numberedPlaceholders(sql).constData(), static_cast<int>(types.size()),
                                      types.data()),
                            &PQclear);
    if (!succeeded(made.get())) {
        error = serverWords(connection);
        return std::nullopt;
    }
    const ResultHandle described(PQdescribePrepared(connection, prepared.name.constData()), &PQclear);
    if (!succeeded(described.get())) {
        error = serverWords(connection);
        return std::nullopt;
    }
    for (int i = 0; i < PQnparams(described.get()); ++i)
        prepared.parameterTypes.push_back(PQparamtype(described.get(), i));
    if (planned && !planGeneric(connection, prepared.name, PQnparams(described.get()))) {
        error = serverWords(connection);
        return std::nullopt;
    }
    return prepared;
}

void release(PGconn *connection, const QList<QByteArray> &names)
{
    for (const QByteArray &name : names)
        PQclear(PQexec(connection, "deallocate " + name));
}

// One statement's reply: its first row as whole numbers and its count of rows.
void take(const PGresult *reply, PostgresWrite::Result &result)
{
    result.rowsChanged = QByteArray(PQcmdTuples(const_cast<PGresult *>(reply))).toLongLong();
    if (PQntuples(reply) > 0)
        for (int column = 0; column < PQnfields(reply); ++column)
            result.numbers.push_back(QByteArray(PQgetvalue(reply, 0, column)).toLongLong());
}

// Reads the pipeline's replies up to its end: each statement's reply and
// the empty one after it, then the sync. Gives the first statement that
// failed (the count when none did), its words in failure; the statements
// after it were not run.
std::size_t readResults(PGconn *connection, std::vector<PostgresWrite::Result> &results, QString &failure)
{
    std::size_t statement = 0;
    std::size_t failed = results.size();
    for (;;) {
        PGresult *raw = PQgetResult(connection);
        if (!raw) {
            // A statement's replies end with an empty one; a lost connection
            // gives nothing more.
            if (++statement > results.size() || PQstatus(connection) == CONNECTION_BAD)
                break;
            continue;
        }
        const ResultHandle reply(raw, &PQclear);
        const ExecStatusType status = PQresultStatus(raw);
        if (status == PGRES_PIPELINE_SYNC)
            break;
        if (statement >= results.size())
            continue;
        if (succeeded(raw)) {
            take(raw, results[statement]);
        } else if (status != PGRES_PIPELINE_ABORTED && failed == results.size()) {
            failed = statement;
            failure = QString::fromUtf8(PQresultErrorMessage(raw)).trimmed();
            results[statement].state = QString::fromLatin1(PQresultErrorField(raw, PG_DIAG_SQLSTATE));
        }
    }
    if (failed == results.size() && statement < results.size())
        failed = statement;
    if (failed < results.size() && failure.isEmpty())
        failure = serverWords(connection);
    return failed;
}
} // namespace

namespace PostgresWrite
{

std::vector<Result> runInOrder(const QSqlDatabase &db, const std::vector<Statement> &statements)
{
    std::vector<Result> results(statements.size());
    PGconn *connection = connectionOf(db);
    if (!connection)
        return results;
    std::vector<StatementCache::PreparedOnServer> prepared;
    // A statement prepared for a later one may push the earlier ones out of
    // the cache, released on the server: then all are prepared once more,
    // into a cache with room.
    for (int pass = 0; pass < 2 && prepared.size() < statements.size(); ++pass) {
        for (const Statement &statement : statements) {
            std::vector<Oid> types;
            QString key = statement.sql;
            // The protocol counts a statement's parameters in 16 bits; Qt's
            // driver writes more values into the statement's text.
            if (statement.values.size() > MostParameters || !declaredTypes(statement.values, types, key))
                return results;
            if (const StatementCache::PreparedOnServer *known = StatementCache::preparedOnServer(db, key)) {
                prepared.push_back(*known);
                continue;
            }
            QString error;
            std::optional<StatementCache::PreparedOnServer> made =
                prepare(connection, statement.sql, types, statement.planned, error);
            if (!made) {
                for (Result &result : results)
                    result = {true, error, {}, {}, 0};
                return results;
            }
            prepared.push_back(*made);
            const QList<QByteArray> dropped = StatementCache::keepPreparedOnServer(db, key, std::move(*made));
            release(connection, dropped);
            if (!StatementCache::preparedOnServer(db, key))
                return results;
            if (!dropped.isEmpty() && prepared.size() > 1) {
                prepared.clear();
                break;
            }
        }
    }
    if (prepared.size() < statements.size())
        return results;
    std::vector<std::vector<QByteArray>> texts(statements.size());
    std::vector<std::vector<const char *>> parameters(statements.size());
    for (std::size_t s = 0; s < statements.size(); ++s) {
        const QVariantList &values = statements[s].values;
        texts[s].resize(values.size());
        parameters[s].assign(values.size(), nullptr);
        for (qsizetype i = 0; i < values.size(); ++i) {
            if (isSqlNull(values[i]))
                continue;
            std::optional<QByteArray> text = parameterText(values[i], prepared[s].parameterTypes.at(i));
            if (!text)
                return results;
            texts[s][i] = std::move(*text);
            parameters[s][i] = texts[s][i].constData();
        }
    }
    for (Result &result : results)
        result.sent = true;
    QString failure;
    std::size_t failed = 0;
    if (PQenterPipelineMode(connection) == 1) {
        bool queued = true;
        for (std::size_t s = 0; s < statements.size() && queued; ++s)
            queued = PQsendQueryPrepared(connection, prepared[s].name.constData(),
                                         static_cast<int>(parameters[s].size()), parameters[s].data(),
                                         nullptr, nullptr, 0) == 1;
        if (queued && PQpipelineSync(connection) == 1)
            failed = readResults(connection, results, failure);
        else
            failure = serverWords(connection);
        PQexitPipelineMode(connection);
    } else {
        failure = serverWords(connection);
    }
    for (std::size_t s = failed; s < results.size(); ++s)
        results[s].error = failure;
    return results;
}

Result run(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    return runInOrder(db, {{sql, values}}).front();
}

} // namespace PostgresWrite
