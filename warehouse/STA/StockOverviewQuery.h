#pragma once

#include "frame/pattern/LazyTableModel.h"

#include <QDate>
#include <QString>
#include <vector>

class Dialect;

// The sort orders of the stock overview, in the order of its menu "Třídění".
enum class StockSortOrder { Code, Name, Warehouse, LastMovement, AccountCode, AccountName };
// The state filters, in the order of its menu "Filtr".
enum class StockStateFilter { All, NonZero, Zero, NonStandard };

// A sort order as the menu, the filter label and the saved settings name it.
struct StockSortText {
    StockSortOrder order;
    QString key;   // "cvyr", "nvyr", "stred", "dat_poh", "uccvyr", "ucnvyr"
    QString item;  // the menu item
    QString label; // the label of its filter inputs
};
const std::vector<StockSortText> &stockSortTexts();
const StockSortText &stockSortText(StockSortOrder order);

// A state filter as the menu, the caption and the saved settings name it.
struct StockStateText {
    StockStateFilter filter;
    QString key;    // "vse", "nenula", "nula", "nestandard"
    QString item;   // the menu item
    QString suffix; // appended to the caption
};
const std::vector<StockStateText> &stockStateTexts();
const StockStateText &stockStateText(StockStateFilter filter);

// The saved keys as the window checks them: an unknown sort key is "cvyr",
// an unknown filter key "vse".
StockSortOrder stockSortOfKey(const QString &key);
StockStateFilter stockStateOfKey(const QString &key);
// "trideni:<sort key>;filtr:<filter key>;"
QString stockOverviewSettings(StockSortOrder order, StockStateFilter filter);

// The default of the date filter "Poslední pohyb do:".
inline const QDate StockDateFilterDefault{9999, 12, 31};

// What the overview lists: the order with the texts of its inputs, the
// state filter and the one-shot flag of Ctrl+F1.
struct StockOverviewFilter {
    StockSortOrder order = StockSortOrder::Code;
    // The order's own input: the code, the name or the warehouse; for the
    // two account orders their code or name input.
    QString text;
    // The account input of the two account orders.
    QString account;
    // The date input of "Poslední pohyb": cards last moved on that day or before.
    QDate lastMovementTo = StockDateFilterDefault;
    StockStateFilter state = StockStateFilter::All;
    // The name is matched anywhere instead of at its start.
    bool anywhere = false;
};

// The list: every stock card but those of warehouse 0, with the name and
// unit of its own price-list item (group "V"). The name orders list only
// cards whose item is there and whose name matches; codes and names match
// without regard to case, the account by the start of its decimal text.
// Typed text is bound and found literally. The stock value's column is
// titled "Skladové " and the currency sign.
DotazSeznamu stockOverviewQuery(const StockOverviewFilter &filter, const Dialect &dialect,
                                const QString &currencySign);
