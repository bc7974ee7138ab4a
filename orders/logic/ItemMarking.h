#pragma once

#include <QString>
#include <map>

class PolozkyZakazky;

// The marks of the item tree for invoicing (X "X"), kept in memory only, and
// the stock that would remain after the marked stock goods are written off.
// All of it works on the rows the tree shows; rows with a delivery note are
// never marked.

// One item code of marked stock goods on stock account 10.
struct TMemDat {
    double mnoz = 0;      // the marked quantity of the code
    double na_sklade = 0; // the quantity on its stock card
    double rozdil = 0;    // na_sklade - mnoz
};
using MemDat = std::map<QString, TMemDat>;

// Space (sVyrobkem false) and Ctrl+Space (true) on the current row: a
// component or part alone toggles by Space and pulls its product row in when
// marked; a product (or any row by Ctrl+Space) marks or unmarks its product's
// rows, by Space the product row only. A row that may not be handled is left.
void OznacPolozku(PolozkyZakazky &polozky, bool sVyrobkem);
// Marks the shown rows of the product at position vyrobek (every product when
// 0) that have no delivery note; jenVyrobky marks product rows only. The tree
// filter goes back on when it was off, the stock after write-off is recomputed.
void OznacPolozky(PolozkyZakazky &polozky, int vyrobek, bool jenVyrobky);
// Unmarks the shown rows of the product (every row when 0).
void ZrusOznaceniPolozek(PolozkyZakazky &polozky, int vyrobek);
// "Označit vše" and "Označení zrušit": the tree filter off first.
void OznacVse(PolozkyZakazky &polozky);
void ZrusOznaceniVse(PolozkyZakazky &polozky);
// The stock after write-off over the shown rows: skladOdpis ("### ### ##0.000")
// and skladOdpisNum of marked products and components of stock goods on
// account 10, every other shown row cleared. Returns the codes summed.
MemDat SkladPoOdpisu(PolozkyZakazky &polozky);
