#pragma once

#include "core/SqlPodminka.h"
#include "frame/pattern/LazyTableModel.h"
#include "frame/pattern/ListQuery.h"

#include <QString>
#include <optional>
#include <vector>

class Dialect;

// The filters, sorts and searches of the log movements list (porezpol).

// The filters in the order of the menu "Filtr".
enum class LogMovementFilter { Vse, Dodlist, Manlist, Porlist, Vydejky, Vses };
// The sorts in the order of the menu "Třídění".
enum class LogMovementSort { Porlist, Druhkul, Drevina, Jakost, Manlist, Cvyr, Prumer, DatPoh, Obdobi, Dodlist, Doklad,
                             Pohyb };

using LogMovementFilterText = ListFilter<LogMovementFilter>;
const std::vector<LogMovementFilterText> &logMovementFilters();
using LogMovementSortText = ListSort<LogMovementSort>;
const std::vector<LogMovementSortText> &logMovementSorts();
const LogMovementSortText &logMovementSortText(LogMovementSort sort);

// The saved keys: an unknown sort is "dat_poh", an unknown filter "vses".
LogMovementSort logMovementSortOfKey(const QString &key);
LogMovementFilter logMovementFilterOfKey(const QString &key);
// "trideni:<sort>;filtr:<filter>;sklad:<store>;"
QString logMovementSettings(LogMovementSort sort, LogMovementFilter filter, int sklad);

// What the list shows: the filter of the menu and the current store (0: none),
// or one delivery note's movements in every store (dodlist not 0).
struct LogMovementListFilter {
    LogMovementFilter filter = LogMovementFilter::Vses;
    int sklad = 0;
    int dodlist = 0;
};

// The caption of the list.
QString logMovementCaption(const LogMovementListFilter &filter);
// The condition over the list's columns, values bound.
SqlPodminka logMovementCondition(const LogMovementListFilter &filter, const Dialect &dialect);
// The order of the sort before the id.
QStringList logMovementOrder(LogMovementSort sort);
// The list: the movements with their own price-list item's name and the
// texts of their movement code and stock account; money titled with the
// currency sign.
DotazSeznamu logMovementListQuery(const LogMovementListFilter &filter, LogMovementSort sort,
                                  const Dialect &dialect, const QString &currencySign);
// The condition of the search (no "where") on the sort's column for the
// typed text: whole numbers, the diameter as a Czech number, the date as a
// Czech date, the item code as the beginning of the code; nothing when the
// text is no value of the column.
std::optional<SqlPodminka> logMovementSearch(LogMovementSort sort, const QString &text);
// The id of the first listed row, in the list's order, that the search
// finds; 0 when none.
qint64 logMovementFirstMatch(const LogMovementListFilter &filter, LogMovementSort sort, const QString &text);
