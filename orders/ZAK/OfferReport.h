#pragma once

#include "frame/pattern/ReportWindowPattern.h"
#include "orders/logic/OfferSource.h"

// The report "R_ZAK05" of an offer with the rows of offerReportData. Reads
// the basic parameters; throws VelorError.
VystupSestavy offerReport(const OfferSource &zdroj);
