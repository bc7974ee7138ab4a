#pragma once

#include <QString>

// The join condition from a row that carries an item code (stock, movements,
// order items, print lines; alias `radek`) to its price-list item (alias
// `cenik`): the code, and an item that is not a supplier item. A supplier
// item (SKUPINA "D") may repeat an own item's code, and what is kept under
// that code belongs to the own item, so a join on the code alone would pair
// it with the supplier item too.
QString priceListJoin(const QString &cenik, const QString &radek);
