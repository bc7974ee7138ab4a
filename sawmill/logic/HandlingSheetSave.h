#pragma once

#include "records/TRec_PorezList.h"
#include "records/TRec_PorezPol.h"

#include <functional>
#include <vector>

// Saves a new handling sheet in one transaction on the session connection:
// the period from the sheet's date, the lines posted, positive, into the log
// stock, the header in porezlist (the sheet number must still be free,
// checked with its series locked) under the next log-movement document
// number, the sheet's lines in porezpol written anew. The header takes the
// period and the document number. krok runs after each line. Throws
// VelorError after the transaction was rolled back: nothing is left written.
void ZapisManipulacnihoListu(TRec_PorezList &zahlavi, const std::vector<TRec_PorezPol> &radky,
                             const std::function<void()> &krok = {});
