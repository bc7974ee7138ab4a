/*
 * Reads both sides of the yield, logs from the cutting sheets and sawn timber from the movements,
 * already summed in SQL to one row per printed line. Both start from the same sheet filter, which
 * the second query renames to its own alias, so the two sides cover the same selection. The sort
 * order is part of the result: the control break that consumes the rows depends on it.
 */
#include "reports/logic/LogYieldQuery.h"

#include "core/Cisla.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QSqlQuery>

namespace LogYieldQueries
{
// The base condition shared by both queries; sawnMovementFilter later turns its list.id into
// poh.id.
SqlFilter logYieldFilter(const QSqlDatabase &db, const LogSheetReportCriteria &kriteria)
{
    return logSheetFilter(db, QStringLiteral("list.id <> 0"), kriteria);
}

QString text(const QSqlQuery &dotaz, int sloupec)
{
    return dotaz.value(sloupec).toString().trimmed();
}
} // namespace LogYieldQueries

QList<LogYieldLogRow> logYieldLogs(const QSqlDatabase &db, const LogSheetReportCriteria &kriteria)
{
    using namespace LogYieldQueries;
    // The filter brings the word where, so the query text appends its own conditions after it with
    // " and ". The code lists are left-joined, so logs whose code has no entry still count, with
    // an empty name. The name columns stand in group by because they are selected without an
    // aggregate.
    const SqlFilter filtr = logYieldFilter(db, kriteria);
    QSqlQuery dotaz = Sql::exec(
        db,
        QStringLiteral("select list.stredisko, c01.obsah, pol.drevina, c21.obsah, pol.druhkul, c99.obsah, "
                       "sum(pol.kubiky), sum(pol.delka * pol.kusy) from ") +
            Tab_porezlist + QStringLiteral(" as list left join ") + Tab_cis01 +
            QStringLiteral(" as c01 on (c01.kod = list.stredisko) left join ") + Tab_porezpol +
            QStringLiteral(" as pol on (list.porlist = pol.porlist) left join ") + Tab_cis21 +
            QStringLiteral(" as c21 on (c21.kod = pol.drevina) left join ") + Tab_cis99 +
            QStringLiteral(" as c99 on (c99.ciselnik = 52 and trim(c99.kodcis) = cast(pol.druhkul as varchar(20)))") +
            filtr.sql +
            QStringLiteral(" and list.porlist <> 0 and pol.drevina <> 0 group by list.stredisko, pol.drevina, "
                           "pol.druhkul, c99.obsah, c01.obsah, c21.obsah order by list.stredisko, pol.drevina, "
                           "pol.druhkul"),
        filtr.hodnoty);
    QList<LogYieldLogRow> radky;
    // Values are taken by column position, so the select list and the fields of LogYieldLogRow
    // must keep the same order. Metres are summed per line: 4 × 25 and 5 × 10 give 150.
    while (dotaz.next())
        radky.append({dotaz.value(0).toInt(), text(dotaz, 1), dotaz.value(2).toInt(), text(dotaz, 3),
                      dotaz.value(4).toInt(), text(dotaz, 5), dotaz.value(6).toDouble(), dotaz.value(7).toDouble()});
    return radky;
}

QList<LogYieldSawnRow> logYieldSawnTimber(const QSqlDatabase &db, const LogSheetReportCriteria &kriteria,
                                          const QString &kodPohybu)
{
    using namespace LogYieldQueries;
    const SqlFilter filtr = sawnMovementFilter(logYieldFilter(db, kriteria));
    // Normalised so that "b " and "B" fall into one group. The same expression is used in select,
    // group by and order by, which keeps each side in one run of rows and lets the report compare
    // it with "B".
    const QString bos = QStringLiteral("upper(trim(coalesce(poh.bos, '')))");
    // The group "D" test below belongs to the join: in the where clause it would drop a movement
    // whose code exists only as a supplier item. The movement code is bound last, because its
    // question mark follows those of the filter.
    const QString kalk = QStringLiteral("coalesce(cen.kalk, '')");
    // Supplier items (group "D") may repeat an own item's code: only the own
    // item is joined, so that no movement counts twice.
    QSqlQuery dotaz = Sql::exec(
        db,
        QStringLiteral("select poh.stredisko, c01.obsah, poh.drevina, c21.obsah, ") + bos + QStringLiteral(", ") +
            kalk + QStringLiteral(", kal.nazev, sum(poh.kubiky) from ") + Tab_rpohyby +
            QStringLiteral(" as poh left join ") + Tab_cis01 +
            QStringLiteral(" as c01 on (poh.stredisko = c01.kod) left join ") + Tab_cenik +
            QStringLiteral(" as cen on (cen.cvyr = poh.cvyr and coalesce(cen.skupina, '') <> 'D') left join ") +
            Tab_kalkulace + QStringLiteral(" as kal on (cen.kalk = kal.kalkulace) left join ") + Tab_cis21 +
            QStringLiteral(" as c21 on (c21.kod = poh.drevina)") + filtr.sql +
            QStringLiteral(" and poh.pohyb = ? group by poh.stredisko, poh.drevina, ") + bos + QStringLiteral(", ") +
            kalk + QStringLiteral(", kal.nazev, c01.obsah, c21.obsah order by poh.stredisko, poh.drevina, ") + bos +
            QStringLiteral(", ") + kalk,
        filtr.hodnoty + QVariantList{OcistiCislo(kodPohybu).toLongLong()});
    QList<LogYieldSawnRow> radky;
    while (dotaz.next())
        radky.append({dotaz.value(0).toInt(), text(dotaz, 1), dotaz.value(2).toInt(), text(dotaz, 3),
                      text(dotaz, 4), text(dotaz, 5), text(dotaz, 6), dotaz.value(7).toDouble()});
    return radky;
}
