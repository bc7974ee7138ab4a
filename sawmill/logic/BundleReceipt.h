#pragma once

#include "core/Money.h"
#include "records/TRec_RPohyby.h"

#include <vector>

// A receipt of sawn timber into one bundle being entered: the header (the
// movement record's header fields), the product's BOS and OMIT, the kind of
// receipt and the lines. Every line is a movement record whose width is in
// millimetres, its kc_nakup the line's purchase value and its kc_prodej the
// sale price per cubic metre.
class BundleReceipt
{
public:
    struct Souhrny {
        double kubiky = 0;
        Money kcNakup;
        Money kcProdej; // of the last line that has one
    };

    TRec_RPohyby hlavicka;
    int vyrobek = 0;
    QString bos;
    QString omit;
    int prijem = 0; // column PRIJEM of code list 9 for the movement code
    std::vector<TRec_RPohyby> radky;

    // A line filled from the header and its own fields.
    TRec_RPohyby novyRadek() const;

    Souhrny souhrny() const;
    // Spreads a typed total purchase value over the lines by their volume,
    // each rounded to 2 decimals; what rounding leaves over goes to the line
    // with the largest share (the first of equal ones). Nothing without lines
    // or volume, or when the total is the lines' sum already.
    void rozpocitejNakup(Money celkem);
    // Sets the sale price per cubic metre of every line, rounded to 2
    // decimals. Nothing without lines or volume, or when it is the current one.
    void rozpocitejProdej(Money cenaZaKubik);
};
