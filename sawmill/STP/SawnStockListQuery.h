#pragma once

#include "frame/pattern/LazyTableModel.h"
#include "sawmill/logic/SawnStockRows.h"

#include <QString>

// The list of the sawn-timber stock overview: the stock rows of a store (0:
// every store) with their own price-list item and stock account, in the
// sort's order; the value column titled by the currency sign and " sklad".
DotazSeznamu sawnStockListQuery(int sklad, SawnStockSort sort, const QString &currencySign);
