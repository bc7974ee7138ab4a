#pragma once

#include "frame/pattern/ReportWindowPattern.h"
#include "orders/ZAK/OfferSource.h"

// The report "R_ZAK05" of an offer: the own firm with its bank, the
// customer, the totals, the printed lines (DS_Radky) and the rate rows of
// the recap (DS_Rekap). Reads the basic parameters; throws VelorError.
VystupSestavy offerReport(const OfferSource &zdroj);
