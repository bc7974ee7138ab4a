#pragma once

#include "output/ReportRows.h"
#include "reports/logic/SheetJournalQuery.h"

#include <optional>

// The rows of "Deník pořezu" and "Deník manipulace": the sheets of one
// centre day by day, per sheet and species the logs and, for cutting, the
// sawn timber the sheet produced with its yields; the sheets of one day of
// the month and species form a group whose totals stand in its last line.

inline const QString CuttingJournalReport = QStringLiteral("R_Ses35");
inline const QString CuttingJournalSummaryReport = QStringLiteral("R_Ses35s");
inline const QString HandlingJournalReport = QStringLiteral("R_Ses38");
inline const QString HandlingJournalSummaryReport = QStringLiteral("R_Ses38s");
inline const QString SheetJournalTable = QStringLiteral("MD_Radky");
inline const QString SheetJournalSummaryTable = QStringLiteral("MD_RadkyS");

// The lines of the sheet rows (ordered by date, species, sheet); cutting
// takes the sawn timber of the rows' sheets (ordered by sheet).
ReportTable sheetJournalLines(LogSheetKind druh, const QList<SheetJournalRow> &listy,
                              const QList<SheetSawnRow> &rezivo);

// A row per group whose totals a line holds (log volume or metres not 0).
ReportTable sheetJournalSummary(LogSheetKind druh, const ReportTable &radky);

// The report for the criteria, line by line or summed by day and species
// (podleDrevin); nothing when no sheet is in the selection. Throws VelorError.
std::optional<VystupSestavy> sheetJournal(const QSqlDatabase &db, LogSheetKind druh,
                                          const LogSheetReportCriteria &kriteria, bool podleDrevin);
