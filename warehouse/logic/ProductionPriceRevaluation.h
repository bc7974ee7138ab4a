#pragma once

#include "core/Money.h"

#include <optional>

// Revaluing a stock card that holds stock at the item's production price.
struct PreceneniKarty {
    Money novaHodnota; // R2(KC_VYROB x quantity), the card's new value
    Money rozdil;      // new value - old value, the revaluation movement's KC_NAKUP
};

// None when the price or the quantity is 0 or the value already fits.
std::optional<PreceneniKarty> PrecenKartuVyrobniCenou(double mnoz, Money kcSklad, Money kcVyrob);
