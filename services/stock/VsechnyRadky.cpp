#include "services/stock/VsechnyRadky.h"

#include "db/Sql.h"

#include <QSqlQuery>

std::vector<QSqlRecord> VsechnyRadky(const QSqlDatabase &conn, const QString &sql, const QVariantList &hodnoty)
{
    QSqlQuery query = Sql::exec(conn, sql, hodnoty);
    std::vector<QSqlRecord> radky;
    while (query.next())
        radky.push_back(query.record());
    return radky;
}
