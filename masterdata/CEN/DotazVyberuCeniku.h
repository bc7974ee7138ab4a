#pragma once

#include "frame/pattern/LazyTableModel.h"

#include <QString>

class Dialect;

// What the price-list picker lists.
struct FiltrVyberuCeniku {
    // The kinds listed: stock items, service items, discounts and
    // surcharges; with none of them every kind.
    bool skladove = false;
    bool vykonove = false;
    bool slevy = false;
    // The centre whose stock rows are joined (0: none of a real centre).
    int stredisko = 0;
    // The supplier price lists in place of the own price list.
    bool dodavatelske = false;
    bool vcetneVybehu = false;
    QString vyrobce;
    // The search column, "CVYR" for the code and anything else for the name,
    // and the text: its start, or anywhere after a leading "%".
    QString pole;
    QString text;
};

// The price of group n (1 to 5) of a row that fetches kc_prodej and cenan,
// by groupPrice and shown as "### ### ##0.00"; "0" when a value is missing.
SloupecSeznamu sloupecCenySkupiny(int n, const QString &titulek);

// "Přehled ceníku - vlastní" or "- dodavatelský".
QString titulekVyberuCeniku(const FiltrVyberuCeniku &filtr);

// The picker's list: the items of the kinds, of the own (or supplier) price
// list, each with its stock rows in the centre (sklmnoz, sklcena, skluzas),
// the group prices CZK1 to CZK5 computed with groupPrice, ordered by name
// and code for a name search, else by code.
DotazSeznamu dotazVyberuCeniku(const FiltrVyberuCeniku &filtr, const Dialect &dialect);
