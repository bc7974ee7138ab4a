/*
 * Prepares a select, runs it with the given values and collects its records in the order returned;
 * no rows give an empty vector.
 */
#include "frame/stock/VsechnyRadky.h"

#include "db/Sql.h"

#include <QSqlQuery>

std::vector<QSqlRecord> VsechnyRadky(const QSqlDatabase &conn, const QString &sql, const QVariantList &hodnoty)
{
    QSqlQuery query = Sql::prepare(conn, sql);
    query.setForwardOnly(false);
    Sql::execPrepared(query, hodnoty);
    std::vector<QSqlRecord> radky;
    while (query.next())
        radky.push_back(query.record());
    return radky;
}
