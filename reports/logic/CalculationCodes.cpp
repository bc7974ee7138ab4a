#include "reports/logic/CalculationCodes.h"

#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QSqlQuery>
#include <algorithm>

std::vector<CalculationCode> calculationCodes(const QSqlDatabase &db)
{
    QSqlQuery kody = Sql::exec(db, QStringLiteral("select distinct kalk from ") + Tab_cenik +
                                       QStringLiteral(" where coalesce(kalk, '') <> ''"));
    std::vector<CalculationCode> vysledek;
    while (kody.next())
        vysledek.push_back({kody.value(0).toString(), QString(), 0});
    std::sort(vysledek.begin(), vysledek.end(),
              [](const CalculationCode &a, const CalculationCode &b) { return a.kalk < b.kalk; });
    for (CalculationCode &kod : vysledek) {
        kod.dph = Sql::value(db,
                             QStringLiteral("select dph from ") + Tab_cenik +
                                 QStringLiteral(" where kalk = ? order by id limit 1"),
                             {kod.kalk})
                      .toDouble();
        kod.nazev = Sql::value(db,
                               QStringLiteral("select nazev from ") + Tab_kalkulace +
                                   QStringLiteral(" where kalkulace = ? order by id limit 1"),
                               {kod.kalk})
                        .toString();
    }
    return vysledek;
}
