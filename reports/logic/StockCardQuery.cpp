#include "reports/logic/StockCardQuery.h"

#include "db/Tabulky.h"

QString stockCardSelect(const QString &podminkaCeniku)
{
    // One price-list item per card, so that a code repeated in the price
    // list does not list the card twice.
    return QStringLiteral(
               "select skl.ucet_zasob, skl.cvyr, cen.nvyr, cen.mj, skl.cena, skl.mnoz, skl.kc_sklad from ") +
           Tab_sklad + QStringLiteral(" as skl left join ") + Tab_cenik +
           QStringLiteral(" as cen on cen.id = (select min(c.id) from ") + Tab_cenik +
           QStringLiteral(" as c where ") + podminkaCeniku + QStringLiteral(") where skl.stredisko = ?");
}

StockCardRow stockCardRow(const QSqlQuery &dotaz)
{
    StockCardRow r;
    r.ucetZasob = dotaz.value(0).toInt();
    r.cvyr = dotaz.value(1).toString();
    r.nvyr = dotaz.value(2).toString();
    r.mj = dotaz.value(3).toString();
    r.cena = Money::fromSql(dotaz.value(4));
    r.ted = StockAmount{dotaz.value(5).toDouble(), Money::fromSql(dotaz.value(6))};
    return r;
}
