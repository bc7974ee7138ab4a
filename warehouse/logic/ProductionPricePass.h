#pragma once

#include "warehouse/logic/StockRepricingPass.h"

// The revaluation movement code: the lowest code of code list 9 marked for
// revaluation, 49 when none is.
int KodPohybuPreceneni();

// Revalues every card that holds stock to its item's production price times
// its quantity; each changed card gets a revaluation movement of the current
// period with a document number of its own (quantity 0, value the
// difference). The card's average price, quantity and date stay. Returns the
// number of cards that hold stock; 0 leaves everything as it was.
int PrecenSkladVyrobnimiCenami(SkladPreceneni sklad, const PrubehPreceneni &prubeh = {});
