#pragma once

#include "reports/logic/LogSheetReportFilter.h"

#include <QList>

// The two queries of "Výtěžnost kulatiny": the logs cut on the cutting sheets
// of the selection, and the sawn timber received from cutting.

// Logs of one centre, species and log kind.
struct LogYieldLogRow {
    int stredisko = 0;
    QString nStredisko;
    int drevina = 0;
    QString nDrevina;
    int druhkul = 0;
    QString nDruhKul;
    double kubiky = 0; // m³
    double metry = 0;  // running metres, length × pieces
};

// Sawn timber of one centre, species, side and calculation.
struct LogYieldSawnRow {
    int stredisko = 0;
    QString nStredisko;
    int drevina = 0;
    QString nDrevina;
    QString bos;
    QString kalk;
    QString nKalk;
    double kubiky = 0;
};

// Ordered by centre, species and log kind. Throws VelorError.
QList<LogYieldLogRow> logYieldLogs(const QSqlDatabase &db, const LogSheetReportCriteria &kriteria);

// The movements of the code given (the cutting receipt) under the same
// selection, ordered by centre, species, side and calculation. Throws VelorError.
QList<LogYieldSawnRow> logYieldSawnTimber(const QSqlDatabase &db, const LogSheetReportCriteria &kriteria,
                                          const QString &kodPohybu);
