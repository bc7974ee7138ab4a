#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// The selection the sawmill reports over cutting and handling sheets share
// (log yield, cutting journal, handling journal) and its SQL condition.

struct LogSheetReportCriteria {
    QString obdobi;    // as typed; empty selects every period
    QString stredisko; // as typed, a whole number; empty selects every centre
    QDate datumOd;     // both dates or neither
    QDate datumDo;
    int drevina = 0; // species of the sheet lines (alias pol); 0 selects all
};

// A where clause with its bound values.
struct SqlFilter {
    QString sql;
    QVariantList hodnoty;
};

// The message for a centre typed as something else than a whole number;
// empty when it is one or is empty.
QString centreNumberError(const QString &stredisko);

// " where <zaklad>" and the conditions of the criteria on the sheet header
// (alias list): period, centre, the lines' species, and the sheet dates with
// the whole last day. Throws VelorError for a centre that is no number.
SqlFilter logSheetFilter(const QSqlDatabase &db, const QString &zaklad, const LogSheetReportCriteria &kriteria);

// The same conditions on sawn-timber movements (alias poh, date dat_poh),
// made from a sheet filter by replacing its names.
SqlFilter sawnMovementFilter(const SqlFilter &filtrListu);

// The period as typed, two blanks and, with dates, "d.M.yyyy - d.M.yyyy".
QString logSheetPeriodTitle(const LogSheetReportCriteria &kriteria);
