#pragma once

#include <QString>

// The currency of the firm's documents and its sign.

// The basic parameter MENA_AKT; "CZK" when it is empty.
QString AktualniMena();
// The sign of a currency from the currency code list (70): its text, for
// "EUR" without one "€", and "Kč" when there is still none (also for an
// empty code).
QString ZnackaMeny(const QString &mena);
QString ZnackaAktualniMeny();
