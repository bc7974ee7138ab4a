#pragma once

#include "output/ReportRows.h"
#include "reports/logic/ReceiptsAndIssues.h"

#include <QSqlDatabase>

// The rows of "Stav a pohyb materiálu": every stock card of one warehouse
// with its opening state, the receipts and issues of the period, its closing
// state and closing unit price, each followed by its movements of the period,
// and the totals of the four states.

inline const QString StockStateReport = QStringLiteral("R_Ses12");
inline const QString StockStateTable = QStringLiteral("MemoryData");

struct StockStateCriteria {
    QString obdobi;         // as typed
    QString aktualniObdobi; // the period of the run; its later movements are not undone
    QString sklad;          // as typed: a warehouse code
    QString cvyr;           // empty for every item
    // Which movements are listed under each card; the card's sums take every one.
    StockMovementKind typ = StockMovementKind::Vsechny;
};

// Throws VelorError, also for a warehouse that is not a number.
VystupSestavy stockStateMovements(const QSqlDatabase &db, const StockStateCriteria &kriteria);
