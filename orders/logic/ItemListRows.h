#pragma once

#include "core/Money.h"
#include "orders/logic/RowProgress.h"
#include "records/TPolozkyMD.h"

#include <QString>
#include <functional>
#include <vector>

// The rows of the item list of an order: the marked items with their
// components and parts, components and parts scaled by the change of their
// product's quantity.

struct ItemListRow {
    int poradi_p = 0;
    int poradi_k = 0;
    int poradi_s = 0;
    QString cvyr; // components and parts indented by four blanks
    QString nvyr;
    double mnoz = 0;
    QString mj; // the price-list unit
    Money cena;
    Money cenaCelk;
};

struct ItemList {
    std::vector<ItemListRow> radky;
    Money celkem; // the sum of cenaCelk
};

// The marked rows in table order. A product keeps its quantity and total
// and sets the factor k (its quantity / its loaded quantity, 1 when either
// is 0); a component or part takes its quantity × k to three decimals (k is
// 0 before the first product) and its price × that quantity to cents. Units
// left empty; krok (when given) once per row.
ItemList itemListRows(const std::vector<TPolozkaMD> &radky, const std::function<void()> &krok = {});

// itemListRows with one progress step per row, units from the price list.
// Throws VelorError.
ItemList itemList(const std::vector<TPolozkaMD> &radky, const RowProgress &progress = {});

// One row of the print data: a component's columns, or a product's columns
// (the *_p ones); both carry the product's number.
struct ItemListPrintRow {
    int poradi_p = 0;
    QString cvyr, nvyr, mj;
    double mnoz = 0;
    Money cena, cenaCelk;
    QString cvyr_p, nvyr_p, mj_p;
    double mnoz_p = 0;
    Money cena_p, cenaCelk_p;

    bool komponenta() const { return !cvyr.isEmpty(); }
};

struct ItemListPrint {
    std::vector<ItemListPrintRow> radky;
    Money suma; // the totals of the product rows
};

// The products and components of the item list in its order; parts left out.
ItemListPrint itemListPrint(const ItemList &opis);

// What a chosen document kind makes, by its code in any case: "standard…"
// the report, "excel…" the workbook, anything else the document.
enum class ItemListOutput { Report, Workbook, Document };
ItemListOutput itemListOutput(const QString &kod);
// The report of a "standard…" kind: with prices for "standard+", else
// without.
QString itemListReportName(const QString &kod);
