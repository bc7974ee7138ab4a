/*
 * Reads the data of the sheet journals: log volumes and metres per sheet and species, and for
 * cutting the sawn timber booked from the same sheets. Both kinds of sheet live in the same two
 * tables and are told apart by which number column is filled. The two queries share one join and
 * one filter, so the timber belongs to the sheets that the rows show. Names and missing values are
 * evened out while reading, so that callers can compare plain numbers and texts.
 */
#include "reports/logic/SheetJournalQuery.h"

#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QSqlQuery>

namespace SheetJournalQueries
{
QString sloupecListu(LogSheetKind druh)
{
    return druh == LogSheetKind::Porez ? QStringLiteral("porlist") : QStringLiteral("manlist");
}

// The sheets of the kind joined with their lines, and the selection's filter.
QString listySPolozkami(LogSheetKind druh)
{
    const QString sloupec = sloupecListu(druh);
    // The left join keeps a sheet without lines; its species and sums are then null.
    return Tab_porezlist + QStringLiteral(" as list left join ") + Tab_porezpol + QStringLiteral(" as pol on (list.") +
           sloupec + QStringLiteral(" = pol.") + sloupec + QStringLiteral(")");
}

SqlFilter filtrListu(const QSqlDatabase &db, LogSheetKind druh, const LogSheetReportCriteria &kriteria)
{
    // A sheet number other than 0 is what makes a row belong to the kind asked for; the criteria
    // are added to that condition.
    return logSheetFilter(db, QStringLiteral("list.") + sloupecListu(druh) + QStringLiteral(" <> 0"), kriteria);
}
} // namespace SheetJournalQueries

QList<SheetJournalRow> sheetJournalRows(const QSqlDatabase &db, LogSheetKind druh,
                                        const LogSheetReportCriteria &kriteria)
{
    using namespace SheetJournalQueries;
    const bool porez = druh == LogSheetKind::Porez;
    const QString list = QStringLiteral("list.") + sloupecListu(druh);
    // Handling selects constants in place of the two cutting columns, so the positions read below
    // are the same for both kinds.
    const QString druhPorezu = porez ? QStringLiteral("list.druhpor, c99.obsah") : QStringLiteral("0, ''");
    // The constants need no grouping, but the real columns must be repeated in the group by.
    const QString skupinaPorezu = porez ? QStringLiteral(", list.druhpor, c99.obsah") : QString();
    const QString nazvyPorezu =
        porez ? QStringLiteral(" left join ") + Tab_cis99 +
                    QStringLiteral(" as c99 on (c99.ciselnik = 53 and trim(c99.kodcis) = cast(list.druhpor as "
                                   "varchar(20)))")
              : QString();
    const SqlFilter filtr = filtrListu(db, druh, kriteria);
    // Metres are length times pieces summed over the lines: 10 pieces of 4 and 5 of 3 give 55. A
    // null species is sorted as 0, the value it is read as below, so its place does not depend on
    // how the database orders nulls.
    QSqlQuery dotaz = Sql::exec(
        db,
        QStringLiteral("select list.stredisko, ") + list + QStringLiteral(", list.dat_pohybu, ") + druhPorezu +
            QStringLiteral(", pol.drevina, c21.obsah, sum(pol.kubiky), sum(pol.delka * pol.kusy) from ") +
            listySPolozkami(druh) + QStringLiteral(" left join ") + Tab_cis21 +
            QStringLiteral(" as c21 on (c21.kod = pol.drevina)") + nazvyPorezu + filtr.sql +
            QStringLiteral(" group by list.stredisko, ") + list + QStringLiteral(", list.obdobi, list.dat_pohybu") +
            skupinaPorezu + QStringLiteral(", pol.drevina, c21.obsah order by list.dat_pohybu, coalesce(pol.drevina, 0), ") +
            list,
        filtr.hodnoty);
    QList<SheetJournalRow> radky;
    while (dotaz.next()) {
        SheetJournalRow r;
        r.stredisko = dotaz.value(0).toInt();
        r.list = dotaz.value(1).toInt();
        r.datum = Dialect::readDateTime(dotaz.value(2)).date();
        r.druhpor = dotaz.value(3).toInt();
        r.nDruhPor = dotaz.value(4).toString().trimmed();
        r.drevina = dotaz.value(5).toInt();
        // Keeps a missing species apart from a stored 0, which drevina alone cannot do.
        r.kodDreviny = dotaz.value(5).isNull() ? QString() : QString::number(r.drevina);
        r.nDrevina = dotaz.value(6).toString().trimmed();
        r.kubiky = dotaz.value(7).toDouble();
        r.metry = dotaz.value(8).toDouble();
        radky.append(r);
    }
    return radky;
}

QList<SheetSawnRow> sheetJournalSawnTimber(const QSqlDatabase &db, const LogSheetReportCriteria &kriteria)
{
    using namespace SheetJournalQueries;
    const SqlFilter filtr = filtrListu(db, LogSheetKind::Porez, kriteria);
    // Letter case, blanks and null are evened out, so "s " and "S" form one group and the later
    // comparison with "S" finds both.
    const QString bos = QStringLiteral("upper(trim(coalesce(poh.bos, '')))");
    // The sheets are tested with "in" and not joined, because a sheet with three log lines would
    // otherwise count its timber three times.
    QSqlQuery dotaz = Sql::exec(db,
                                QStringLiteral("select poh.prijlist, poh.drevina, ") + bos +
                                    QStringLiteral(", sum(poh.kubiky) from ") + Tab_rpohyby +
                                    QStringLiteral(" as poh where poh.prijlist in (select list.porlist from ") +
                                    listySPolozkami(LogSheetKind::Porez) + filtr.sql +
                                    QStringLiteral(") group by poh.prijlist, poh.drevina, ") + bos +
                                    QStringLiteral(" order by poh.prijlist"),
                                filtr.hodnoty);
    QList<SheetSawnRow> radky;
    while (dotaz.next())
        radky.append({dotaz.value(0).toInt(), dotaz.value(1).toInt(), dotaz.value(2).toString(),
                      dotaz.value(3).toDouble()});
    return radky;
}
