#pragma once

#include "orders/logic/OfferSource.h"
#include "orders/logic/PurchaseOrderLines.h"
#include "records/TCiselnik07.h"

#include <QString>
#include <vector>

// What both outputs of a purchase order are made from.
struct PurchaseOrderSource {
    int zakazka = 0;
    QString nazev;
    OfferCustomer dodavatel; // the supplier: the partner of the IČO entered, unit 0
    TCiselnik07 banka;       // the own firm's bank of the basic parameter BANKA
    std::vector<PurchaseOrderLine> radky;
};

// The order's number and name, the supplier of that IČO with unit 0 and the
// bank of BANKA, with the lines given. Throws VelorError.
PurchaseOrderSource purchaseOrderSource(int zakazka, const QString &nazev, int icoDodavatele,
                                        std::vector<PurchaseOrderLine> radky);
