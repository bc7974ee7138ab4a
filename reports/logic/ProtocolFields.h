#pragma once

#include "records/TRec_ProtokTiskDok.h"

#include <array>

// The numbered fields of a protocol by their number, for the editors and
// the print that treat them alike.

// pole_1 to pole_40.
std::array<QString *, 40> protocolFreeFields(TRec_ProtokTiskDok &veta);
// Per number row 1 to 3: cisloa, znam, cislob, cisloc.
std::array<std::array<QString *, 4>, 3> protocolNumberRows(TRec_ProtokTiskDok &veta);
