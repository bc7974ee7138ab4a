#pragma once

#include "core/Money.h"

#include <QtGlobal>

#include <optional>
#include <vector>

// The arithmetic of repricing one stock card from the start of a period: the
// card's movements of the period in their order (document, ID) are taken back
// from the card's present state, then replayed with receipts of the
// production-price kinds revalued at the price list and issues re-costed at
// the running average. Goods and sawn timber share it (quantity is MNOZ or
// KUBIKY).

inline constexpr int PrvniPohybVydeje = 50;

// Receipt kinds of code list 9 (PRIJEM) valued at the production price.
inline constexpr int PrijemVyrobniCena = 2;
inline constexpr int PrijemVyrobekSNaklady = 4;

struct PrecenovanyPohyb {
    qint64 id = 0;
    int pohyb = 0;       // movement code; 50 and above is an issue
    int druhPrijmu = 0;  // receipt kind of the movement code (sawn-timber kind 6 already resolved)
    double mnoz = 0;
    Money kcNakup;
    Money kcProdej;
    Money kcRozdil;
};

struct StavPreceneni {
    double mnoz = 0;
    Money kc;
};

// A movement row the pass rewrites; unset columns stay as they are.
struct PrepsanyPohyb {
    qint64 id = 0;
    Money kcNakup;
    std::optional<Money> kcJedn;   // goods receipts with a quantity
    std::optional<Money> kcRozdil; // issues, and a revalued goods receipt
};

struct VysledekPreceneni {
    StavPreceneni konec;                     // the card after the last movement, value at 2 decimals
    std::vector<PrepsanyPohyb> prepsanePohyby;
};

bool JeVydej(int pohyb);

// Value / quantity at 2 decimals; 0 for no quantity at 3 decimals.
Money JednotkovaHodnota(Money kc, double mnoz);

// The card's state before the first of the movements, from its present state.
StavPreceneni StavNaZacatkuObdobi(StavPreceneni karta, const std::vector<PrecenovanyPohyb> &pohyby);

// Replays the movements from the state at the period's start. The production
// price is the price list's KC_VYROB, or KC_NAKUP when that is 0.
// Receipt rows get KC_JEDN only for goods (sawn timber has no unit price).
VysledekPreceneni PrecenPohyby(StavPreceneni zacatek, const std::vector<PrecenovanyPohyb> &pohyby, Money vyrobniCena,
                               bool zbozi);

// The production price of an item: KC_VYROB, or KC_NAKUP when KC_VYROB is 0.
Money VyrobniCenaCeniku(Money kcVyrob, Money kcNakup);

// The card's new average for a value written at the end (none when its
// quantity is 0 at 3 decimals).
std::optional<Money> CenaKarty(double mnoz, Money kc);
