/*
 * Builds the list of calculation codes from two grouped queries. The price list decides which
 * codes exist and gives their rates; the calculation table only supplies names, matched in memory
 * through a hash. Both take the row with the lowest id per code, so repeated rows never repeat a
 * code.
 */
#include "reports/logic/CalculationCodes.h"

#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>

std::vector<CalculationCode> calculationCodes(const QSqlDatabase &db)
{
    // Each code with the rate of its first price-list row.
    QSqlQuery kody = Sql::exec(db, QStringLiteral("select cen.kalk, cen.dph from ") + Tab_cenik +
                                       QStringLiteral(" cen join (select kalk, min(id) as id from ") + Tab_cenik +
                                       QStringLiteral(" where coalesce(kalk, '') <> '' group by kalk) prvni on prvni.id = cen.id"));
    std::vector<CalculationCode> vysledek;
    while (kody.next())
        vysledek.push_back({kody.value(0).toString(), QString(), kody.value(1).toDouble()});
    // Sorting here instead of in SQL keeps the order independent of the database collation.
    std::sort(vysledek.begin(), vysledek.end(),
              [](const CalculationCode &a, const CalculationCode &b) { return a.kalk < b.kalk; });
    // The name of each code's first calculation row.
    QHash<QString, QString> nazvy;
    QSqlQuery kalkulace = Sql::exec(db, QStringLiteral("select kal.kalkulace, kal.nazev from ") + Tab_kalkulace +
                                            QStringLiteral(" kal join (select kalkulace, min(id) as id from ") +
                                            Tab_kalkulace +
                                            QStringLiteral(" group by kalkulace) prvni on prvni.id = kal.id"));
    while (kalkulace.next())
        nazvy.insert(kalkulace.value(0).toString(), kalkulace.value(1).toString());
    // A code without a calculation row gets an empty name, and names of codes missing from the
    // price list are ignored.
    for (CalculationCode &kod : vysledek)
        kod.nazev = nazvy.value(kod.kalk);
    return vysledek;
}
