#pragma once

#include <functional>

// The passes that rewrite stock history in bulk, each in one transaction on
// the session connection: the repricing of cards and movements from a
// period's start and the revaluation of cards at the production price. The
// cards and movements a pass rewrites are locked for its transaction; one
// held by a window elsewhere fails the pass. Any failure throws VelorError
// and changes nothing.

enum class SkladPreceneni { Zbozi, Rezivo };

struct PrubehPreceneni {
    std::function<void(int maximum)> zacatek; // once the rows are read
    std::function<void()> krok;              // per row processed
};

// Reprices the movements of the period and the ones after it, card by card
// (goods: stock lines only), and sets each card's value to the outcome.
// Returns the number of movements read; 0 leaves everything as it was.
int PrecenSkladAPohyby(SkladPreceneni sklad, int obdobi, const PrubehPreceneni &prubeh = {});
