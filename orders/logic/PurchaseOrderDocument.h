#pragma once

#include "core/Texty.h"
#include "orders/logic/PurchaseOrderSource.h"

#include <QString>
#include <functional>

// The purchase order as a document from a template of the documents code
// list: a new unique copy in the run's private temporary folder, filled
// (here), printed on the chosen printer and removed (by the window).

// The 25 placeholders ("#NAME#") with their values in the order they are
// filled: the own firm with its bank, then the supplier. Reads the basic
// parameters; throws VelorError.
TPoleSoubNahrady purchaseOrderPlaceholders(const PurchaseOrderSource &zdroj);

// The number of progress steps of the fill below.
int purchaseOrderDocumentSteps(const PurchaseOrderSource &zdroj);

// Fills the open document: "#ZAKAZKA#" and the placeholders in the body
// (page headers are left as they are), then the row of "#KOD#" once per
// line with KOD, NAZEV, MNOZ and MJ; krok (when given) once per placeholder
// and per line. Throws VelorError.
void fillPurchaseOrderDocument(const PurchaseOrderSource &zdroj, const TPoleSoubNahrady &hodnoty,
                               const std::function<void()> &krok = {});
