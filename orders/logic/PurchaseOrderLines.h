#pragma once

#include "records/TPolozkyMD.h"

#include <QString>
#include <vector>

// One line of a purchase order: a stock item to buy and its summed quantity.
struct PurchaseOrderLine {
    QString cvyr;
    QString nvyr; // the price-list name, at most 50 characters
    double mnoz = 0;
    QString mj; // the price-list unit
};

// The marked stock items to order, walked from the last row of the item
// table to the first: a marked stock component or part is always ordered;
// a marked stock product only when no marked stock component or part of its
// own follows it. Every product row, marked or not, ends the components
// that belong to it, so each product is judged by its own rows. Quantities
// are summed per code; the codes in the order first met, names and units
// left empty. Steps the progress window when one is open.
std::vector<PurchaseOrderLine> purchaseOrderQuantities(const std::vector<TPolozkaMD> &radky);

// The lines of the purchase order: the walk above behind the progress
// window, names (cut to 50) and units from the price list, sorted by name.
// Throws VelorError.
std::vector<PurchaseOrderLine> purchaseOrderLines(const std::vector<TPolozkaMD> &radky);
