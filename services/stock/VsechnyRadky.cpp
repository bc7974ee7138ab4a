/*
 * Runs a select with its bound values and collects the records in the order they arrive.
 */
#include "services/stock/VsechnyRadky.h"

#include "db/Sql.h"
#include "db/StatementCache.h"

std::vector<QSqlRecord> VsechnyRadky(const QSqlDatabase &conn, const QString &sql, const QVariantList &hodnoty)
{
    CachedStatement query = Sql::execCached(conn, sql, hodnoty);
    std::vector<QSqlRecord> radky;
    // A select without rows leaves the vector empty.
    while (query->next())
        radky.push_back(query->record());
    return radky;
}
