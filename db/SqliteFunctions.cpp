#include "db/SqliteFunctions.h"

#include "core/VelorError.h"

#include <QCollator>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <sqlite3.h>

namespace {

int compareCzech(void *context, int leftLength, const void *left, int rightLength, const void *right)
{
    const auto *collator = static_cast<const QCollator *>(context);
    const QString a = QString::fromUtf8(static_cast<const char *>(left), leftLength);
    const QString b = QString::fromUtf8(static_cast<const char *>(right), rightLength);
    return collator->compare(a, b);
}

void destroyCollator(void *context) { delete static_cast<QCollator *>(context); }

template <bool Upper> void changeCase(sqlite3_context *context, int, sqlite3_value **arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(arguments[0]));
    const QString value = QString::fromUtf8(text, sqlite3_value_bytes(arguments[0]));
    const QByteArray result = (Upper ? value.toUpper() : value.toLower()).toUtf8();
    sqlite3_result_text(context, result.constData(), static_cast<int>(result.size()), SQLITE_TRANSIENT);
}

} // namespace

bool registerSqliteFunctions(sqlite3 *connection)
{
    auto *collator = new QCollator(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    int rc = sqlite3_create_collation_v2(connection, "czech", SQLITE_UTF8, collator, compareCzech, destroyCollator);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(connection, "upper", 1, flags, nullptr, changeCase<true>, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(connection, "lower", 1, flags, nullptr, changeCase<false>, nullptr, nullptr);
    return rc == SQLITE_OK;
}

void registerSqliteFunctions(const QSqlDatabase &db)
{
    QVariant handle = db.driver()->handle();
    auto *connection = handle.isValid() ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr;
    if (!connection)
        throw VelorError(QStringLiteral("Databázové spojení SQLite není otevřeno."));
    if (!registerSqliteFunctions(connection))
        throw VelorError(QString::fromUtf8(sqlite3_errmsg(connection)));
}
