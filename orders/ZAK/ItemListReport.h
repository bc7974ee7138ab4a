#pragma once

#include "frame/pattern/ReportWindowPattern.h"
#include "orders/ZAK/ItemListRows.h"

// The report of the item list: "R_ZAK07" with prices for the kind
// "standard+", "R_ZAK07b" without them for the other "standard…" kinds; the
// products and components (DS_Zak07), the order and the sum of the products.
VystupSestavy itemListReport(const QString &kod, int zakazka, const QString &nazev,
                             const ItemListPrint &tisk);
