#pragma once

#include "core/Money.h"

class TCenik;

// The price of a price group: the sale price raised or lowered by the group's
// percentage, RoundTo(KC_PRODEJ / 100 × (CENAn + 100), −2). The product is
// formed exactly on the fixed-point values and the quotient rounded half to
// even, so that a tie gives the same cent wherever the price is shown or used.
Money groupPrice(Money kcProdej, Money procento);

// The price of group n (1 to 5) of the item; any other group is the sale
// price itself.
Money groupPrice(const TCenik &polozka, int skupina);
