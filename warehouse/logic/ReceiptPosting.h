#pragma once

#include "records/TSkladPrijem.h"
#include "services/stock/StockDocumentPosting.h"
#include "services/stock/ZaznamyPohybu.h"

// The header of a receipt document as the posting takes it, from the
// header that the line window keeps for the document; the number is not set.
TRec_DodFak HlavickaPrijmu(const TSkladPrijem &veta);

// Posts a receipt document inside the caller's open transaction: the
// document number drawn with its series locked, then every line through
// postStockDocument in the mode "doklad" under parametry. Gives the number
// (known after the commit); throws VelorError, and the caller then rolls
// back before it says why.
CislovaneRadky ZapisPrijmu(const TSkladPrijemData &radky, const TSkladPrijem &veta,
                           const ParametryNaskladneni &parametry);
