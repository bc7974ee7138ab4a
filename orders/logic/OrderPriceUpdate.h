#pragma once

#include <QString>

// The prices of an order's requested items (PUVOD "P", ZPUSOB_UH other
// than "N") taken again from the price list: a component or part at KC_NAKUP
// (mode "NAK") or KC_VYROB (mode "VYR"), a product at the price of the
// order's price group; every line's total is its price × quantity rounded to
// cents, and the order's KC_PRODEJ the rounded sum of the product lines. An
// item whose price-list row is gone keeps its price.
//
// One transaction under the order's row lock: another user holding the order
// throws VelorError (ChybaZamceneVety), any failure rolls every row back.
// Returns false, changing nothing, when the order has no such items.
bool AktualizujCenyZakazky(qint64 id, int zakazka, const QString &rezim);
