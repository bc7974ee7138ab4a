#pragma once

#include "output/ReportRows.h"
#include "warehouse/logic/StockSlipRows.h"

#include <optional>

// The slip of one stock document as the report "R_STA07" prints it: the
// rows of stockSlipRows in the table "DS_STA07", with the report's
// parameters. Nothing when the document has no stock line.
std::optional<VystupSestavy> stockSlip(int doklad, int pohyb);

// The checks of the slip's criteria: the document a whole number, the
// movement code one of 0 to 99. The message, or empty when it passes.
QString stockSlipDocumentError(const QString &doklad);
QString stockSlipMovementError(const QString &pohyb);

inline const QString StockSlipReport = QStringLiteral("R_STA07");
