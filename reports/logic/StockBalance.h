#pragma once

#include "orders/logic/RowProgress.h"
#include "output/ReportRows.h"

#include <QDate>
#include <QSqlDatabase>

// The rows of "Bilance skladu": the goods that the order items of a date
// range plan and deliver, set against the stock of every warehouse.

inline const QString StockBalanceReport = QStringLiteral("R_Ses04");
inline const QString StockBalanceTable = QStringLiteral("MemoryData");

struct StockBalanceCriteria {
    QDate datumOd;
    QDate datumDo;
    QString datumOdText; // as typed, for the title
    QString datumDoText;
};

// One line per item of the goods order items (DRUH "S", ZPUSOB_UH "U") whose
// DAT_POZ falls in the range, whole days: PLAN and SKUT from the items of
// origin "P" and "S", SKLAD from every stock card of the item, each value and
// running sum rounded to a whole number half to even; ROZDIL = SKLAD - PLAN +
// SKUT; a line whose PLAN and SKUT are both 0 is left out. KC_SKLAD is the
// item's stock price weighted by the cards' quantities, MINUS the negative
// ROZDIL times that price, "Suma" their total. Empty fields (no card, no
// delivered item, no shortfall) stay null. The report has its table also when
// it is empty. Throws VelorError.
VystupSestavy stockBalance(const QSqlDatabase &db, const StockBalanceCriteria &kriteria,
                           const RowProgress &progress = {});
