#pragma once

#include "warehouse/logic/ReceiptLinePrices.h"

#include <QString>
#include <optional>

class TWqCurrencyEdit;

// What the receipt windows look up for their fields.

// The item's prices and the card's state for a receipt line; zero for an
// item or a card that is missing.
ReceiptItemSource NactiZdrojPolozky(const QString &cvyr, int stredisko, int ucetZasob);
// NAZEV1, a blank and NAZEV2 of the partner; empty when there is none.
QString NazevDodavatele(int ico, int orgj);
// The order's NAZEV; empty for no order.
QString NazevZakazky(int zakazka);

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
