#pragma once

#include "core/Money.h"

#include <optional>

// The state of a stock card that a movement changes.
struct StavKarty {
    double mnoz = 0;  // quantity on hand
    Money kcSklad;    // stock value
    Money cena;       // moving average price
};

struct VysledekPohybu {
    StavKarty karta;   // the card after the movement
    Money zmenaHodnoty; // the value change, altered when the emptying issue took the residue
};

// The moving-average rules of one movement on a card (null: no card yet).
// Quantities round to 3 decimals and values to 2 on an existing card; a new
// card takes the changes as they are. A card emptied by an issue takes a
// remaining value below one unit of money with the issue.
VysledekPohybu ZmenaKarty(const std::optional<StavKarty> &karta, double zmenaMnozstvi, Money zmenaHodnoty);
