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

// A receipt of goods (a positive quantity and value): as ZmenaKarty, except
// onto an existing card that holds no quantity or less. There the receipt's
// own unit price becomes the average, and the quantity below zero, with any
// value left on the card, is revalued at it: the card ends at that price
// whatever the earlier issues were valued at. zmenaHodnoty then comes back as
// the card's whole value change; what exceeds the receipt's own value is the
// difference its movement records.
VysledekPohybu PrijemNaKartu(const std::optional<StavKarty> &karta, double zmenaMnozstvi, Money zmenaHodnoty);

// A rule of one movement on a card: ZmenaKarty or PrijemNaKartu.
using PravidloZmenyKarty = VysledekPohybu (*)(const std::optional<StavKarty> &, double, Money);

// The unit value an issue takes from a card, as the issue line sets it: the
// card's value over its quantity, to four decimals; 0 for no quantity.
Money CenaVydejeZKarty(double mnoz, Money kcSklad);
