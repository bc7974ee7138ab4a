#pragma once

#include "services/stock/ZaznamyPohybu.h"

#include <vector>

// The sawmill's two stocks: sawn timber by bundle and dimension (rsklad) and
// logs by species, quality, kind, diameter and length (msklad). The writers
// carry the movements of one document into their stock inside the caller's
// transaction on the session connection, in their order, after every row
// they change has been locked at once in the order of the rows' keys
// (centre first), so that documents sharing rows wait for each other instead
// of locking in a circle; a database error passes to the caller. Dimensions,
// diameters and lengths are matched on their values to two decimals.

// Adds each movement's pieces, volume (to 3 decimals) and purchase value (to
// 2) to its bundle row, a receipt (movement code below 50) also replacing
// the sale value; a row left with no pieces, volume or value is deleted.
void ZapisSkladuRezivaDokladu(const std::vector<TRec_RPohyby> &pohyby);

// The same for log movements, only when the parameter SKLAD_KUL is "ano"
// (any case; else nothing is locked or written); the row's price per cubic
// metre is its value / volume.
void ZapisSkladuKulatinyDokladu(const std::vector<TRec_PorezPol> &pohyby);

// Locks the bundle rows that the movements' keys name for the caller's
// transaction, at once and in the order of the keys, as the writers do; for
// a run that changes the rows itself, or reads them before it writes.
void ZamkniRadkyReziva(const std::vector<TRec_RPohyby> &pohyby);
