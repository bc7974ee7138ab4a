#pragma once

#include "services/stock/StockDocumentPosting.h"

// Posts the prepared lines of a supplier invoice to stock, in one
// transaction on the session connection: the invoice's stock document
// number (drawn at its first posting of a line, then kept in the header for
// every later one), one receipt movement per prepared line numbered by the
// line number, the cards and the price-list prices as a receipt changes
// them under parametry; the lines become posted, and the invoice posted
// once no line is left unposted (at once for an invoice without lines). Any
// failure throws VelorError and leaves nothing of the posting. Returns the
// lines posted.
int postSupplierInvoice(int idFakt, const ParametryNaskladneni &parametry);
