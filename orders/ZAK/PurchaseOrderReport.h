#pragma once

#include "frame/pattern/ReportWindowPattern.h"
#include "orders/logic/PurchaseOrderSource.h"

// The report "R_ZAK06" of a purchase order: the own firm with its bank, the
// supplier and the lines (DS_ZAK06). Reads the basic parameters; throws
// VelorError.
VystupSestavy purchaseOrderReport(const PurchaseOrderSource &zdroj);
