#pragma once

#include "records/TRec_Rsklad.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The sort orders of the sawn-timber stock overview.
enum class SawnStockSort { Balik, Drevina, Bos };

struct SawnStockSortText {
    SawnStockSort sort;
    QString key;   // "balik", "drevina", "bos": the saved "trideni"
    QString item;  // the menu item
    QString label; // the label of the search field
};
const std::vector<SawnStockSortText> &sawnStockSortTexts();
const SawnStockSortText &sawnStockSortText(SawnStockSort sort);
// An unknown or empty key is "balik".
SawnStockSort sawnStockSortOfKey(const QString &key);
// The order columns of a sort, before the id.
QStringList sawnStockOrder(SawnStockSort sort);

// A stock row with what the overview joins to it.
struct SawnStockRow {
    TRec_Rsklad sklad;
    QString nvyr;
    double dph = 0;
    QString nazevUctu; // the stock account's name of code list 4
};

// Reads of the stock rows of one store (0: all stores) for the overview.
namespace SawnStockRows
{
// The stock rows joined with their own price-list item (name as cen_nvyr,
// VAT rate as cen_dph) and their stock account (name as ucet_nazev), as a
// derived table named sta.
QString zdroj();
// The stock row of that id with its price-list name and VAT rate.
std::optional<SawnStockRow> radek(int id);
// The rows of the list in the sort's order.
std::vector<SawnStockRow> seznam(int sklad, SawnStockSort sort);
// The id of the first row in the sort's order whose bundle (sort "balik"),
// wood species ("drevina") or B/S ("bos") equals the text; a text that is
// not a whole number finds nothing in the first two. 0 when none.
qint64 prvniRadek(int sklad, SawnStockSort sort, const QString &text);
// The id of the first row of the bundle in the sort's order; 0 when none.
qint64 prvniRadekBaliku(int sklad, SawnStockSort sort, int balik);
// The code of the first movement type of re-sorting (receipt kind 6); 0 when none.
int pohybPretrideni();
} // namespace SawnStockRows

// The rows of the bundle that stand together from its first row in a list
// given in its order.
std::vector<SawnStockRow> souvisleRadkyBaliku(const std::vector<SawnStockRow> &seznam, int balik);

// One row of the bundle overview.
struct SawnBundleRow {
    int stredisko = 0;
    int balik = 0;
    double kubiky = 0;
    QString nazev; // the product of the bundle's first row, empty when none
};
// The bundles of a store (0: all stores, grouped by store and bundle) with
// their volume and the product name of code list 20, found by the first six
// characters of the item code, compared as a number, and the B/S value.
std::vector<SawnBundleRow> sawnBundleOverview(int sklad);
