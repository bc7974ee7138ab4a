#pragma once

#include "orders/logic/PurchaseOrderSource.h"
#include "output/ReportRows.h"

// The report "R_ZAK06" of a purchase order with the rows of
// purchaseOrderReportData. Reads the basic parameters; throws VelorError.
VystupSestavy purchaseOrderReport(const PurchaseOrderSource &zdroj);
