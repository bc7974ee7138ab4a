#pragma once

#include "orders/logic/RowProgress.h"
#include "records/TPolozkyMD.h"

#include <QString>
#include <functional>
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
// left empty. Calls krok (when given) once per row walked.
std::vector<PurchaseOrderLine> purchaseOrderQuantities(const std::vector<TPolozkaMD> &radky,
                                                       const std::function<void()> &krok = {});

// The lines of the purchase order: the walk above, one progress step per
// row, names (cut to 50) and units from the price list, sorted by name.
// Throws VelorError.
std::vector<PurchaseOrderLine> purchaseOrderLines(const std::vector<TPolozkaMD> &radky,
                                                  const RowProgress &progress = {});
