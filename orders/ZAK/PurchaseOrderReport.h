#pragma once

#include "frame/pattern/ReportWindowPattern.h"
#include "orders/logic/PurchaseOrderSource.h"

// The report "R_ZAK06" of a purchase order with the rows of
// purchaseOrderReportData. Reads the basic parameters; throws VelorError.
VystupSestavy purchaseOrderReport(const PurchaseOrderSource &zdroj);
