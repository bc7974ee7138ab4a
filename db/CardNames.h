#pragma once

#include "db/KeptTable.h"

// sklad_nazvy, kept in step with the stock cards and the price list: a
// card's row holds the name of the card's first own item (the lowest id of
// group 'V' with the card's code), and a card without such an item has no
// row. A card created in one transaction and its item renamed in another at
// the same moment still end with the new name, whichever commits first.
KeptTable cardNames();
// Gives a database created without it the table of the names (a step of the
// upgrade script).
void addCardNames(const QSqlDatabase &db);
