#pragma once

#include "orders/logic/RowProgress.h"
#include "output/ReportRows.h"

#include <QSqlDatabase>
#include <optional>

// The rows of "Spotřeba na středisko": the goods issued in one period to the
// warehouses of a centre, one row per stock account and item with the running
// total of each account.

inline const QString CentreConsumptionReport = QStringLiteral("R_Ses16");
inline const QString CentreConsumptionTable = QStringLiteral("MD_Radky");

struct CentreConsumptionCriteria {
    QString obdobi;    // as typed
    QString stredisko; // a code of code list 1, as typed
    bool jenSuma = false;
};

// The centre of a code: the code without its last three characters (empty
// for three characters or fewer).
QString centrePrefix(const QString &stredisko);

// The stock-item movements of the period with a code above 50 that is no
// transfer (POHYB_PREVOD 0 in code list 9), received by a warehouse of the
// centre (its prefix followed by three digits), summed per stock account and
// item: the unit price is the first movement's. With jenSuma one row per
// account keeps only the account and its total. Nothing when no movement
// qualifies. The walk steps the progress once per movement. Throws VelorError.
std::optional<VystupSestavy> centreConsumption(const QSqlDatabase &db, const CentreConsumptionCriteria &kriteria,
                                               const RowProgress &progress = {});
