#pragma once

#include "records/TRec_RPohyby.h"

// The kind of receipt (column PRIJEM of code list 9) of the latest receipt
// into the bundle of the movement's centre, stock account, item and
// dimensions (to three decimals) other than one under the movement's own
// code; 2 when there is none.
int PrijemBaliku(const TRec_RPohyby &m);
