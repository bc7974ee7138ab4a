#pragma once

#include "core/Texty.h"
#include "orders/logic/PurchaseOrderSource.h"

#include <QString>

// The purchase order as a document from a template of the documents code
// list: a new unique copy in the run's private temporary folder, filled,
// printed on the chosen printer and removed.

// The 25 placeholders ("#NAME#") with their values in the order they are
// filled: the own firm with its bank, then the supplier. Reads the basic
// parameters; throws VelorError.
TPoleSoubNahrady purchaseOrderPlaceholders(const PurchaseOrderSource &zdroj);

// Fills the open document: "#ZAKAZKA#" and the placeholders in the body
// (page headers are left as they are), then the row of "#KOD#" once per
// line with KOD, NAZEV, MNOZ and MJ; one progress step per placeholder and
// per line. Throws VelorError.
void fillPurchaseOrderDocument(const PurchaseOrderSource &zdroj, const TPoleSoubNahrady &hodnoty);

// The whole print of template kod on the printer of that name behind the
// progress window "Probíhá tisk objednávky ...". A failure to make the copy
// shows ERR4629, any later one ERR4651; false then.
bool TiskObjednavkyDoDokumentu(const PurchaseOrderSource &zdroj, const QString &kod, const QString &tiskarna);
