#pragma once

#include <QString>

// The sign of a currency: the text of its code in the currency list (code
// list 70); "€" for EUR when the list has none; "Kč" when there is still
// none, also for an empty code.
QString ZnackaMeny(const QString &kodMeny);
// The code of the current currency: the basic parameter MENA_AKT, "CZK" when empty.
QString AktualniMena();
// The sign of the current currency.
QString ZnackaAktualniMeny();
