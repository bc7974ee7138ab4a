#pragma once

#include "reports/logic/LogSheetReportFilter.h"

#include <QList>

// The queries of "Deník pořezu" and "Deník manipulace": the sheets of the
// selection with their logs by species, and for cutting the sawn timber the
// sheets produced.

enum class LogSheetKind { Porez, Manipulace };

// The logs of one sheet and species.
struct SheetJournalRow {
    int stredisko = 0;
    int list = 0; // porlist or manlist
    QDate datum;
    int druhpor = 0; // cutting only
    QString nDruhPor;
    int drevina = 0;
    QString kodDreviny; // as stored; empty for a sheet without lines
    QString nDrevina;
    double kubiky = 0;
    double metry = 0;
};

// The sawn timber of one cutting sheet, species and side.
struct SheetSawnRow {
    int list = 0;
    int drevina = 0;
    QString bos;
    double kubiky = 0;
};

// Ordered by date, species and sheet number. Throws VelorError.
QList<SheetJournalRow> sheetJournalRows(const QSqlDatabase &db, LogSheetKind druh,
                                        const LogSheetReportCriteria &kriteria);

// The sawn timber received from the cutting sheets of the selection,
// ordered by sheet. Throws VelorError.
QList<SheetSawnRow> sheetJournalSawnTimber(const QSqlDatabase &db, const LogSheetReportCriteria &kriteria);
