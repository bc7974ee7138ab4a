#pragma once

#include "services/stock/PohybKarty.h"
#include "warehouse/logic/StockRepricing.h"

#include <vector>

// The arithmetic of a receipt revalued after the fact: the card's movements
// from the receipt on (write time, document, ID) are taken back from the last
// to the first, which restores the card exactly, and replayed from the first:
// the receipt with its new value (posted as a receipt is, so that onto a card
// without stock it revalues the card again), issues re-costed as the issue
// line costs them, at the card's value over its quantity at that moment (an
// issue emptying the card carries the remainder below one unit of money, as
// a posted issue does), other receipts unchanged.
struct VysledekPrehrani {
    StavKarty karta;                          // the card after the last movement
    std::vector<PrepsanyPohyb> prepsanePohyby; // the receipt and the issues whose values changed
};

// The receipt kind of the movements is not used. Throws VelorError when the revalued receipt is not among the movements.
VysledekPrehrani PrehrajPohybyKarty(const StavKarty &karta, const std::vector<PrecenovanyPohyb> &pohyby,
                                    qint64 idPrijmu, Money novaHodnota);
