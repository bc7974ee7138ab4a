#pragma once

struct TFakturaData;

// Moving the current line of an invoice being entered one place up or down:
// trideni numbers the lines 1..n in their order, the two lines swap their
// numbers and the table is sorted by it. PORADI stays; the moved line stays
// current. False (nothing moved) for the first line up, the last line down
// or fewer than two lines.
bool PosunRadkuNahoru(TFakturaData &polozky);
bool PosunRadkuDolu(TFakturaData &polozky);
