#pragma once

#include "orders/logic/RowProgress.h"

#include <QString>

class PolozkyZakazky;

// The copy of the marked items of an order's item tree into another,
// existing order, straight into the database.

// The checks of the target order as typed, in order: the status-line text
// of the first that fails, empty when the copy may run.
QString KontrolaCiloveZakazky(const QString &cil, int zdroj);

// Appends the marked rows (in tree order) as new items of the order cil:
// products numbered on from the target's last product, components from 1
// under each copied product, a part under the component copied before it
// with its own number; a component's or part's quantity follows the change
// of its product's quantity made in memory (memory / stored, 0 when nothing
// is stored), its total at four decimals from the stored price. Then the
// target's KC_SKLAD and KC_PRODEJ are recomputed over its requested
// products. The target order row is locked first (held elsewhere:
// ChybaZamceneVety, nothing written); all of it in one transaction, behind
// the progress report, one step per row copied. Throws VelorError.
void KopirujPolozky(const PolozkyZakazky &polozky, int cil, const RowProgress &progress = {});
