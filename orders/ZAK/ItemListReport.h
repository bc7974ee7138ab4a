#pragma once

#include "orders/logic/ItemListRows.h"
#include "output/ReportRows.h"

// The report of the item list: "R_ZAK07" with prices for the kind
// "standard+", "R_ZAK07b" without them for the other "standard…" kinds;
// the rows of itemListReportData.
VystupSestavy itemListReport(const QString &kod, int zakazka, const QString &nazev,
                             const ItemListPrint &tisk);
