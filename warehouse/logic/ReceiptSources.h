#pragma once

#include "warehouse/logic/ReceiptLinePrices.h"

#include <QString>

// What the receipt windows look up for their fields.

// The item's prices and the card's state for a receipt line; zero for an
// item or a card that is missing.
ReceiptItemSource NactiZdrojPolozky(const QString &cvyr, int stredisko, int ucetZasob);
// NAZEV1, a blank and NAZEV2 of the partner; empty when there is none.
QString NazevDodavatele(int ico, int orgj);
// The order's NAZEV; empty for no order.
QString NazevZakazky(int zakazka);
