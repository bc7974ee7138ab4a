#pragma once

#include "records/TZakazky.h"

// Deletes the order of the key with its note and all its items in one
// transaction; the caller holds the order's row lock. A failure throws
// VelorError and leaves all three.
void VymazZakazky(const TZakazkyKlic &klic);
