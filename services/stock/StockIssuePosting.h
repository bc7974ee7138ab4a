#pragma once

#include "db/Cislovani.h"
#include "records/TSkladPrijem.h"

#include <QDateTime>
#include <functional>

// The header of a stock issue document as its posting takes it.
struct HlavickaVydeje {
    int doklad = 0;
    int stredisko = 0; // the issuing warehouse
    int stredPrij = 0; // the receiving warehouse or centre; 0 none
    int pohyb = 0;
    int pohybPrevodu = 0; // the receipt movement code of a transfer; 0 a plain issue
    int obdobi = 0;
    QDateTime datum;
    int zakazka = 0;
};

// Posts an issue document inside the caller's transaction on the session
// connection. Every line gives an issue movement "V" valued at its SKLAD
// times its quantity; a stock line (DruhPol "S") lowers its card first, and
// the residue below one unit that an emptying issue takes goes into the
// movement's KC_NAKUP. A transfer also gives every line a receipt movement
// "P" in the receiving warehouse at the line's total, which raises the
// receiving card of a stock line. The movements are numbered 1, 2, 3 ... in
// the order written. The quantities are not checked again. poRadku runs
// after each line. A header without a number (doklad 0) gets the next stock
// document number, taken after the cards are written. Gives the number,
// cislo(0): with the writes joined (Sql::JoinedWrites) the server tells it
// when they are sent, with the commit.
// Throws VelorError; the caller then rolls back.
CislovaneRadky postStockIssue(const TSkladPrijemData &radky, const HlavickaVydeje &hlavicka,
                              const std::function<void()> &poRadku = {});
