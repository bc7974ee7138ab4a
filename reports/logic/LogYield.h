#pragma once

#include "output/ReportRows.h"
#include "reports/logic/LogYieldQuery.h"

#include <optional>

// The rows of "Výtěžnost kulatiny": per centre and species the logs cut by
// log kind, then the sawn timber received from cutting by side and
// calculation with its yield, a subtotal per side, and the totals of the
// species, the centre and the whole selection.

inline const QString LogYieldReport = QStringLiteral("R_Ses34");
inline const QString LogYieldTable = QStringLiteral("MD_Radky");

// The yield of a volume in percent of the log volume, two decimals; 0
// without log volume.
double logYieldPercent(double kubiky, double kulatina);

// The lines of the logs (ordered by centre, species, kind) and the sawn
// timber (ordered by centre, species, side, calculation). The totals of a
// level (suffix 1 species, 2 centre, 3 selection) stand in the line that is
// last when the level closes.
ReportTable logYieldLines(const QList<LogYieldLogRow> &kulatina, const QList<LogYieldSawnRow> &rezivo);

// The report for the criteria; nothing when no log was cut in the selection.
// The sawn timber is that of the cutting-receipt movement code given ("0"
// when there is none). Throws VelorError.
std::optional<VystupSestavy> logYield(const QSqlDatabase &db, const LogSheetReportCriteria &kriteria,
                                      const QString &kodPohybu);
