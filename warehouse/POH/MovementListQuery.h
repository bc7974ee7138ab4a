#pragma once

#include "core/SqlPodminka.h"
#include "frame/pattern/LazyTableModel.h"
#include "frame/pattern/ListQuery.h"
#include "frame/pattern/PositioningSearch.h"

#include <QString>
#include <vector>

// The sort orders of the movement browser, in the order of its menu "Třídění".
enum class MovementSort { DeliveryNote, Code, Movement, Period };
// The direction filters, in the order of its menu "Filtr".
enum class MovementDirection { Receipts, Issues, All };
// Whom the browser shows: the menu (one warehouse), one delivery note in
// every warehouse, or one stock card.
enum class MovementBrowserMode { Menu, DeliveryNote, Card };

// Each orders by its column, then by document and line.
using MovementSortText = ListSort<MovementSort>;
const std::vector<MovementSortText> &movementSortTexts();
const MovementSortText &movementSortText(MovementSort sort);

using MovementDirectionText = ListFilter<MovementDirection>;
const std::vector<MovementDirectionText> &movementDirectionTexts();
const MovementDirectionText &movementDirectionText(MovementDirection direction);

// The saved keys as the window reads them: an unknown sort is "dodlist",
// an unknown filter "all".
MovementSort movementSortOfKey(const QString &key);
MovementDirection movementDirectionOfKey(const QString &key);
// "trideni:<sort>;filtr:<filter>;nastsklad:<warehouse>;"
QString movementBrowserSettings(MovementSort sort, MovementDirection direction, int nastSklad);

// What the browser lists.
struct MovementListFilter {
    MovementBrowserMode mode = MovementBrowserMode::Menu;
    MovementDirection direction = MovementDirection::All;
    MovementSort sort = MovementSort::DeliveryNote;
    int sklad = 0;   // the warehouse, outside the delivery-note mode
    int dodlist = 0; // the delivery note of its mode
    QString cvyr;    // the card of the card mode
    int ucetZasob = 0;
};

// The condition of the list over the columns of pohyby, with bound values.
SqlPodminka movementListCondition(const MovementListFilter &filter);

// The list: the movements with the name and unit of their own price-list
// item (group "V") and the invoice number of their delivery note, in the
// order of the sort, money titles with the currency sign.
DotazSeznamu movementListQuery(const MovementListFilter &filter, const QString &currencySign);

// The positioning search of the sort for TPohybyKlic::Najdi: the list's
// condition, the step from the search text (a number for the numeric sorts,
// bound; 0 when it is no number) and the order.
using MovementSearch = PositioningSearch;
MovementSearch movementSearch(const MovementListFilter &filter, const QString &text);
