#pragma once

#include "orders/logic/OfferSource.h"
#include "output/ReportRows.h"

// The report "R_ZAK05" of an offer with the rows of offerReportData. Reads
// the basic parameters; throws VelorError.
VystupSestavy offerReport(const OfferSource &zdroj);
