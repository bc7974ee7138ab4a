#pragma once

#include "orders/logic/ItemListDocument.h"
#include "orders/logic/OfferSource.h"
#include "orders/logic/PurchaseOrderSource.h"

#include <QString>

// The prints of the order documents from their templates: the copy of the
// template filled behind the progress window, printed and removed. A failure
// to make the copy shows ERR4629, any later one the document's own error;
// false then.

// The offer from template kod on the printer of that name, "Probíhá tisk
// nabídky ...", the copy named by MASKA_SOUB_NAB; a later failure ERR4641.
bool TiskNabidkyDoDokumentu(const OfferSource &zdroj, const QString &kod, const QString &tiskarna);

// The purchase order from template kod on the printer of that name,
// "Probíhá tisk objednávky ...", a new unique copy; a later failure ERR4651.
bool TiskObjednavkyDoDokumentu(const PurchaseOrderSource &zdroj, const QString &kod, const QString &tiskarna);

// The item list from template kod on the current printer, "Probíhá příprava
// tisku ...", a new unique copy; a later failure ERR4651.
bool TiskOpisuDoDokumentu(const ItemListOrder &zakazka, const ItemList &opis, const QString &kod);
