#pragma once

#include "records/TPohyby.h"

#include <vector>

// Writes a stock document's movements once its cards are written: a
// document without a number (doklad 0) takes the next one of the series now,
// last, in the lock order of db/Cislovani.h. Every movement gets the number;
// returns it.
int ZapisPohybyDokladu(std::vector<TPohyby> &pohyby, int doklad);
