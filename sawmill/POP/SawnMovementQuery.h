#pragma once

#include "core/SqlPodminka.h"
#include "frame/pattern/LazyTableModel.h"
#include "frame/pattern/ListQuery.h"

#include <QString>
#include <optional>
#include <vector>

class Dialect;

// The filters, sorts and searches of the sawn-timber movements list (rpohyby).

// The filters in the order of the menu "Filtr".
enum class SawnMovementFilter { Vse, Bok, Stred, Prijmove, Vydajove };
// The sorts in the order of the menu "Třídění".
enum class SawnMovementSort { Balik, Uzas, Drevina, Jakost, Bos, Cvyr, Rozmery, DatPoh, Obdobi, Dodlist, Doklad, Pohyb };

using SawnMovementFilterText = ListFilter<SawnMovementFilter>;
const std::vector<SawnMovementFilterText> &sawnMovementFilters();
using SawnMovementSortText = ListSort<SawnMovementSort>;
const std::vector<SawnMovementSortText> &sawnMovementSorts();
const SawnMovementSortText &sawnMovementSortText(SawnMovementSort sort);

// The saved keys: an unknown sort is "balik", an unknown filter "vse".
SawnMovementSort sawnMovementSortOfKey(const QString &key);
SawnMovementFilter sawnMovementFilterOfKey(const QString &key);
// The store of the saved text: 0 (every store) unless it is a whole number.
int sawnMovementStoreOfKey(const QString &key);
// "trideni:<sort>;filtr:<filter>;sklad:<store>;"
QString sawnMovementSettings(SawnMovementSort sort, SawnMovementFilter filter, int sklad);

// What the list shows: the filter of the menu in the current store (0: every
// store), or one delivery note's movements in every store (dodlist not 0).
struct SawnMovementListFilter {
    SawnMovementFilter filter = SawnMovementFilter::Vse;
    int sklad = 0;
    int dodlist = 0;
};

QString sawnMovementCaption(const SawnMovementListFilter &filter);
// The condition over the list's columns, values bound.
SqlPodminka sawnMovementCondition(const SawnMovementListFilter &filter, const Dialect &dialect);
// The order of the sort before the id.
QStringList sawnMovementOrder(SawnMovementSort sort);
// The list: the movements with their own price-list item's name, its
// calculation's name and the texts of the movement code and stock account;
// money titled with the currency sign.
DotazSeznamu sawnMovementListQuery(const SawnMovementListFilter &filter, SawnMovementSort sort,
                                   const Dialect &dialect, const QString &currencySign);
// The condition of the search (no "where") on the sort's column for the typed
// text: whole numbers, the thickness as a Czech number, the date as a Czech
// date, side/centre as the exact text, the item code as beginning with the
// digits typed; nothing when the text is no value of the column.
std::optional<SqlPodminka> sawnMovementSearch(SawnMovementSort sort, const QString &text);
// The id of the first listed row, in the list's order, that the search
// finds; 0 when none.
qint64 sawnMovementFirstMatch(const SawnMovementListFilter &filter, SawnMovementSort sort, const QString &text);
