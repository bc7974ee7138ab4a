#pragma once

#include <QString>
#include <functional>

// The revaluation of opening stock at the production prices of the price
// list: every card (goods) or bundle row (sawn timber) with a quantity
// (volume) whose average price, rounded to two decimals, differs from its
// item's KC_VYROB (not 0) takes the value quantity × price; the difference
// is booked as a movement of the chosen code on the first day of the
// period, one movement document each, numbered from the series of movement
// documents in the order of the item codes. One transaction on the session
// connection; throws VelorError and changes nothing on failure.
struct PreceneniPocatecnichStavu {
    int pohyb = 0;
    QString obdobi; // "YYYYMM"
    bool rezivo = false;
};

// The number of cards revalued.
int PrecenPocatecniStavy(const PreceneniPocatecnichStavu &preceneni,
                         const std::function<void(int pocet)> &zacatek = {}, const std::function<void()> &krok = {});
