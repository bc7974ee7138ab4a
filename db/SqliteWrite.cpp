#include "db/SqliteWrite.h"

#include <QSqlResult>
#include <cstring>
#include <sqlite3.h>

namespace
{
// SQLite's own statement behind a query Qt's driver prepared; none for
// another driver's query.
sqlite3_stmt *statementOf(const QSqlQuery &query)
{
    const QSqlResult *result = query.result();
    if (!result)
        return nullptr;
    const QVariant handle = result->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt *const *>(handle.constData());
}

// A value that Qt's driver binds as null: a null one, and a null text.
bool isSqlNull(const QVariant &value)
{
    return value.isNull() || (value.typeId() == QMetaType::QString &&
                              static_cast<const QString *>(value.constData())->isNull());
}

// Whether Qt's driver binds the value as null, a whole or real number or a
// text, the forms bound here.
bool hasForm(const QVariant &value)
{
    if (isSqlNull(value))
        return true;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QString:
        return true;
    default:
        return false;
    }
}

// Binds one value as Qt's driver does; a text is bound in place, so the
// values must outlive the statement's run.
int bind(sqlite3_stmt *statement, int position, const QVariant &value)
{
    if (isSqlNull(value))
        return sqlite3_bind_null(statement, position);
    switch (value.typeId()) {
    case QMetaType::Int:
        return sqlite3_bind_int(statement, position, value.toInt());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, position, value.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, position, value.toDouble());
    default: {
        const QString *text = static_cast<const QString *>(value.constData());
        return sqlite3_bind_text16(statement, position, text->utf16(), static_cast<int>(text->size() * 2),
                                   SQLITE_STATIC);
    }
    }
}

QString sqliteWords(sqlite3 *connection)
{
    return QString::fromUtf16(static_cast<const char16_t *>(sqlite3_errmsg16(connection)));
}
} // namespace

namespace SqliteWrite
{

Result run(const QSqlQuery &prepared, const QVariantList &values)
{
    Result result;
    sqlite3_stmt *statement = statementOf(prepared);
    if (!statement || sqlite3_bind_parameter_count(statement) != values.size() ||
        !std::all_of(values.cbegin(), values.cend(), hasForm))
        return result;
    sqlite3 *connection = sqlite3_db_handle(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    result.sent = true;
    int step = SQLITE_OK;
    for (qsizetype i = 0; i < values.size() && step == SQLITE_OK; ++i)
        step = bind(statement, static_cast<int>(i + 1), values[i]);
    if (step == SQLITE_OK)
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        }
    if (step == SQLITE_DONE)
        result.rowsChanged = sqlite3_changes64(connection);
    else
        result.error = sqliteWords(connection);
    // The texts were bound in place: the statement lets go of them now.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
}

} // namespace SqliteWrite
