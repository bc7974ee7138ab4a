#pragma once

#include "frame/pattern/ReportWindowPattern.h"
#include "warehouse/logic/StockSlipRows.h"

#include <optional>

// The slip of one stock document as the report "R_STA07" prints it: the
// rows of stockSlipRows in the table "DS_STA07", with the report's
// parameters. Nothing when the document has no stock line.
std::optional<VystupSestavy> stockSlip(int doklad, int pohyb);

inline const QString StockSlipReport = QStringLiteral("R_STA07");
