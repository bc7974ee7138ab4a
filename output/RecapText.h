#pragma once

#include "services/VatRecap.h"

// The texts of a rate row of a VAT recap as the documents print them:
// "Základ daně 21 %:" with the base, and "Daň:" with the tax unless the
// rate is 0; amounts "### ### ##0.00".
void popisSazby(RecapRow &radek);
// An amount of a recap: "### ### ##0.00".
QString recapAmount(Money castka);
