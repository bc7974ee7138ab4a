#pragma once

#include "core/Money.h"

#include <QString>

class TCenik;

// The price of a product in an order: the price group the order's discount
// names, else the partner's, and the price of that group in the price list.

// The group: the order's SLEVA when its TYPS is "S"; with no TYPS of its
// own, the partner's SLEVA when the partner's TYPS is "S"; otherwise 0.
int skupinaCenyZakazky(const QString &typsZakazky, double slevaZakazky, const QString &typsPartnera,
                       double slevaPartnera);
// The same for a stored order, reading it and its partner.
int SkupinaCenyZakazky(int zakazka);

// The product's price of the item for the order's group (KC_PRODEJ for
// group 0 and any group outside 1 to 5).
Money CenaVyrobkuZakazky(const TCenik &polozka, int zakazka);
