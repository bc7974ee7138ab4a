/*
 * Builds the where clause piece by piece, each condition with its question mark and its bound
 * value added together, so both must be extended in the same order. A criterion left empty adds
 * neither text nor value. The sawn-timber variant is derived from a finished filter by renaming,
 * so the criteria are read and checked in one place.
 */
#include "reports/logic/LogSheetReportFilter.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Dialect.h"

QString centreNumberError(const QString &stredisko)
{
    const QString text = stredisko.trimmed();
    // Starts as true so that blank text passes; toLongLong sets it to false for text such as
    // "12a".
    bool cislo = true;
    if (!text.isEmpty())
        text.toLongLong(&cislo);
    return cislo ? QString() : QStringLiteral("Zadejte platné středisko!");
}

SqlFilter logSheetFilter(const QSqlDatabase &db, const QString &zaklad, const LogSheetReportCriteria &kriteria)
{
    // zaklad enters the SQL text as it stands and the later parts begin with " and ", so it must
    // be a complete condition.
    SqlFilter filtr{QStringLiteral(" where ") + zaklad, {}};
    if (!kriteria.obdobi.trimmed().isEmpty()) {
        filtr.sql += QStringLiteral(" and list.obdobi = ?");
        filtr.hodnoty << OcistiCislo(kriteria.obdobi).toLongLong();
    }
    if (!kriteria.stredisko.trimmed().isEmpty()) {
        const QString chyba = centreNumberError(kriteria.stredisko);
        if (!chyba.isEmpty())
            throw VelorError(chyba);
        filtr.sql += QStringLiteral(" and list.stredisko = ?");
        filtr.hodnoty << kriteria.stredisko.trimmed().toLongLong();
    }
    if (kriteria.drevina != 0) {
        filtr.sql += QStringLiteral(" and pol.drevina = ?");
        filtr.hodnoty << kriteria.drevina;
    }
    if (kriteria.datumOd.isValid()) {
        // Sheets carry their day at midnight; the whole last day counts anyway.
        const Dialect dialect = Dialect::of(db);
        // A half-open range: 1 to 31 March asks for dates from 1 March and before 1 April.
        filtr.sql += QStringLiteral(" and list.dat_pohybu >= ? and list.dat_pohybu < ?");
        filtr.hodnoty << dialect.dateValue(kriteria.datumOd) << dialect.dateValue(kriteria.datumDo.addDays(1));
    }
    return filtr;
}

SqlFilter sawnMovementFilter(const SqlFilter &filtrListu)
{
    // The values are copied unchanged, as renaming moves no question mark.
    SqlFilter filtr = filtrListu;
    filtr.sql.replace(QStringLiteral("list."), QStringLiteral("poh."));
    filtr.sql.replace(QStringLiteral("dat_pohybu"), QStringLiteral("dat_poh"));
    return filtr;
}

QString logSheetPeriodTitle(const LogSheetReportCriteria &kriteria)
{
    QString text = kriteria.obdobi + QStringLiteral("  ");
    if (kriteria.datumOd.isValid())
        text += DatumText(kriteria.datumOd) + QStringLiteral(" - ") + DatumText(kriteria.datumDo);
    return text;
}
