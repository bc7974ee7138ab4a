#pragma once

#include "output/ReportData.h"
#include "records/TRec_RPohyby.h"
#include "sawmill/logic/SawnSaleDocument.h"
#include "sawmill/logic/SawnStockSelection.h"

#include <vector>

// What the stock overview hands over from its selection to the sale or
// transfer and to the copy of a delivery note.

// The selection rows as stock rows of a sale (druh "S"), in the selection's
// order, with what the walk over them noted.
struct PredaniVyberu {
    std::vector<SawnSaleItem> polozky;
    int baliku = 0;           // a row whose bundle differs from the row before; the first unless bundle 0
    bool viceSkladu = false;  // a row's store differs from the row before
    bool ruzneCeny = false;   // a sale price (2 decimals) differs from the first row's
};
PredaniVyberu PredejVyber(const std::vector<SawnSelectionRow> &radky);

// The selection rows of one bundle as the lines of its re-sort: movement
// records under the movement code, druhr from the ninth character of the
// item code, id the stock row's id, widths in millimetres. The first is also
// the re-sort's header.
std::vector<TRec_RPohyby> RadkyPretrideni(const std::vector<SawnSelectionRow> &radky, int pohyb);

// The rows of the package list for the selection (the columns of
// PrazdnySeznamBaliku): side timber ("B") with its width in centimetres.
ReportTable OpisDodacihoListu(const std::vector<SawnSelectionRow> &radky);
