#pragma once

#include "records/TRec_DodFak.h"
#include "records/TRec_DodFakPol.h"

#include <vector>

// Stores a new supplier invoice read from a file, in one transaction: the
// header row, then the lines with the invoice's ID and number. On success
// the header takes the ID the database gave. A code, name, unit or quantity
// text longer than its column, or any database error, throws VelorError and
// stores nothing.
void UlozImportDodFak(TRec_DodFak &hlavicka, std::vector<TRec_DodFakPol> radky);
