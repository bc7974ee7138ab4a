#pragma once

#include "frame/pattern/LazyTableModel.h"
#include "frame/pickers/SeznamKVyberu.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

class Dialect;

// The warehouses whose cards the stock picker lists.
struct PickerWarehouses {
    bool all = false;
    QList<int> codes; // without all: only these (none: the list is empty)
};

// The warehouses of the picker's filter Vyber: "*" all of them; a right
// letter ("A") those on which the user holds that data right on stock
// ("SKL"), all when the right covers "*"; empty the user's own centre,
// none when that is empty (0).
PickerWarehouses pickerWarehouses(const QString &vyber, int ownCentre);

// What the stock picker lists: the search field ("CVYR" the code, anything
// else the name) with its text, and the warehouses.
struct StockPickerFilter {
    QString field;
    // The start of the code or name; with a leading "%" the rest anywhere in it.
    QString text;
    PickerWarehouses warehouses;
};

// One row per stock card of an own stock item (group "V", kind "S") in the
// warehouses: the card's warehouse, account and quantity with the item's
// code, name, VAT, sale price and the prices of groups 1 to 5 (groupPrice),
// ordered by name and code for a name search, else by code. The row id is
// the card's.
DotazSeznamu stockPickerQuery(const StockPickerFilter &filter, const Dialect &dialect);

// The items of the price list that are not kept in stock, for the pick list
// "Vyberte ceníkovou položku": code, name, group, sale price and the group
// percentages as stored.
SeznamKVyberu priceListItemsOutsideStock(const QSqlDatabase &db);
