#pragma once

#include "sawmill/logic/BundleCheck.h"
#include "sawmill/logic/SawnStockSelection.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The dismantling of a bundle: selection rows given a target bundle move
// their pieces there with a receipt into the target and an issue from the
// source, both under the re-sort movement code.

// What is known of a target bundle in a store before pieces go there.
struct CilRozebrani {
    bool prodejniCena = false;          // a stock row of the bundle has a sale price
    std::optional<ObsahBaliku> obsah;   // its first stock row, else its first movement
};
CilRozebrani NajdiCilRozebrani(int stredisko, int balik);

// The refusal of a target that exists for the row: a different product and
// species (first eight characters of the item code) or stock account;
// empty when the row may go there.
QString DuvodOdmitnutiCile(const CilRozebrani &cil, const SawnSelectionRow &radek);

// Whether the row moves: its bundle differs from the one it was selected from.
bool PresouvaSe(const SawnSelectionRow &radek);

// The document written by a dismantling.
struct VysledekRozebrani {
    int doklad = 0;     // 0 when no row moved
    double kubiky = 0;  // of the receipts, to 3 decimals
};

// The error code of a dismantling refused for want of the right.
inline const QString ChybaPravaRozebrani = QStringLiteral("PravoRozebrani");

// Writes every moved row as a receipt into its target and a negated issue
// from its source (sale price 0) under one document number, posted to the
// stock, in one transaction: on any failure nothing stays written and
// VelorError passes on. Needs the right N of "STP01". krok runs after each
// pair of rows.
VysledekRozebrani ZapisRozebrani(const std::vector<SawnSelectionRow> &radky, int pohyb,
                                  const std::function<void()> &krok = {});
