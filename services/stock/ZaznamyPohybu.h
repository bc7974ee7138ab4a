#pragma once

// The rows that the stock writers take: a supplier invoice taken into stock
// (the header of a receipt document), a sawn-timber movement and a log movement.
#include "records/TRec_DodFak.h"
#include "records/TRec_PorezPol.h"
#include "records/TRec_RPohyby.h"
