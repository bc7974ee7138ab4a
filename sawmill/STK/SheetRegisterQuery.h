#pragma once

#include "frame/pattern/LazyTableModel.h"
#include "frame/pattern/ListQuery.h"

#include <QString>
#include <vector>

// The filters and the list of the register of handling and cutting sheets (porezlist).

// The filters in the order of the menu "Filtr".
enum class SheetRegisterFilter { Vse, Man, Por };
using SheetRegisterFilterText = ListFilter<SheetRegisterFilter>;
const std::vector<SheetRegisterFilterText> &sheetRegisterFilters();
const SheetRegisterFilterText &sheetRegisterFilterText(SheetRegisterFilter filter);
// The saved key; any other than "man" and "por" is "vse".
SheetRegisterFilter sheetRegisterFilterOfKey(const QString &key);

// The sheet headers of the filter by cutting-sheet number, the value of the
// logs titled with the currency sign.
DotazSeznamu sheetRegisterQuery(SheetRegisterFilter filter, const QString &currencySign);

// The id of the first listed sheet (by cutting-sheet number) whose number
// column ("porlist" or "manlist") holds the number; 0 when none.
qint64 sheetRegisterFirst(SheetRegisterFilter filter, const QString &column, qint64 number);
