#pragma once

#include "records/TPartner.h"

// Deletes the partner of the key and its note in one transaction; the
// caller holds the partner's row lock. A failure throws VelorError and
// leaves both.
void VymazPartnera(const TPartnerKlic &klic);
