#pragma once

#include "orders/logic/PowerBalance.h"
#include "records/TPolozkyMD.h"

#include <QStringList>
#include <vector>

// The items of a protocol's order and the power balance of its products,
// which fields 36 to 40 of the protocol show.

// The items of the order by product and component: products with their own
// code as POLOZKA, components ("K") under the product before them with their
// own code as KOMPONENTA, parts without those fields; every row with the
// stock card's price × quantity (half to even, 2 decimals) as SKLAD, the
// card's quantity, the product's period and dates, and the effective power
// values. Throws VelorError.
std::vector<TPolozkaMD> protocolOrderItems(int zakazka);

// The balance of the products of those items.
std::vector<TBilanceVykonu> protocolPowerBalance(const std::vector<TPolozkaMD> &polozky);

// Fields 36 to 40 from a product's balance row, numbers in the Czech form:
// the main breaker, the simultaneity "#0.00", the corrected loss, the
// dissipation "#0.00" and the balance "#0.00" (empty when the product does
// not count it). Five empty texts without a product.
QStringList protocolPowerFields(const TBilanceVykonu *produkt);
