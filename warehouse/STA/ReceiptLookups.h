#pragma once

#include "warehouse/logic/ReceiptSources.h"

#include <QString>
#include <optional>

class TWqCurrencyEdit;

// What the receipt windows open for their fields (their lookups without a
// window are in ReceiptSources.h).

// The partner picker opened on the IČO and ORGJ fields with the name
// preset: the choice written into the fields; false when none was made.
bool VyberDodavatele(TWqCurrencyEdit &ico, TWqCurrencyEdit &orgj, const QString &nadrf1);
// "Nový partner" for a given IČO: the partner detail preset with IČO, ORGJ
// and name, which come back as saved. The text for the status line instead
// when the partner is in the register already.
std::optional<QString> ZalozDodavatele(int &ico, int &orgj, QString &nazev);
// "Nová položka ceníku": the price-list detail preset with the code and the
// name. The text for the status line instead when the code is empty or in
// the price list already.
std::optional<QString> ZalozPolozkuCeniku(const QString &cvyr, const QString &nazev);
