#pragma once

#include "core/Money.h"
#include "records/TPolozkyMD.h"
#include "services/VatRecap.h"

#include <QString>
#include <vector>

// The VAT recap of an order's offer: the requested products summed by
// rate, with the rounding of the total that invoices use.
struct OfferRecap {
    // The rows shown: an empty row, the total without VAT, an empty row,
    // the rate rows (TISK "X"), an empty row and the total to pay.
    std::vector<RecapRow> radky;
    Money celkem;   // to pay, after rounding
    Money celkembd; // without VAT, before rounding
};

// The recap over the item rows: one rate row per rate given (the VAT code
// list, ascending), a row appended for each further rate an item has;
// products (TYP empty) that were requested (PUVOD "P") counted; the
// difference of the rounding by zaokrouhleni put into the last rate row;
// rows with a zero base dropped. mena is the currency sign of the captions.
// Throws VelorError when an amount leaves the range of the computation.
OfferRecap offerRecap(const std::vector<TPolozkaMD> &polozky, const std::vector<double> &sazby,
                      const QString &zaokrouhleni, const QString &mena);

// The rates of the VAT code list in ascending order. Throws VelorError.
std::vector<double> vatRates();

// The item rows in the order of the offer: by product code, kind (product,
// component, part) and component name; rows otherwise equal keep their order.
void sortForOffer(std::vector<TPolozkaMD> &polozky);
