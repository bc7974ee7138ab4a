#pragma once

// The calculation price list made anew from the price list, in one
// transaction: every item's calculation code becomes characters 7-8, 4-6,
// 10, 11 and 13 of its item code and its unit UJ is emptied; the calculation
// list is replaced by one calculation per code, named and priced after the
// first item of the code (by item code), with the user "Zalozeni". A row of
// either table held by a window elsewhere throws VelorError
// (ChybaZamceneVety); a database failure throws VelorError and changes
// nothing.
void zalozKalkulacniCiselnik();

// Order-item components booked on stock account 1 moved to account 10; the
// number of items changed.
int opravUcetZasobKomponent();
