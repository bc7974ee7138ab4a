#pragma once

#include "db/Cislovani.h"
#include "records/TPohyby.h"

#include <vector>

// Writes a stock document's movements once its cards are written: a
// document without a number (doklad 0) takes the next one of the series now,
// last, in the lock order of db/Cislovani.h. Every movement gets the number,
// as does each column of dalsiSloupce that the caller writes next with
// zaklad(0) (Sql::valueMark) while the joined writes that took the number
// are open. Gives the number, cislo(0), which the server may tell only once
// the writes are sent (after the commit at the latest).
CislovaneRadky ZapisPohybyDokladu(std::vector<TPohyby> &pohyby, int doklad,
                                  const std::vector<Sql::NumberedColumn> &dalsiSloupce = {});
