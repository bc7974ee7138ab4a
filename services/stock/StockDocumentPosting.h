#pragma once

#include "core/Money.h"
#include "db/Cislovani.h"
#include "records/TSkladPrijem.h"
#include "services/stock/ZaznamyPohybu.h"

#include <QString>

// The posting of a stock document entered in a receipt window: movements,
// cards and the new prices of the price list, inside the caller's
// transaction on the session connection.

// How a receipt changes the prices of the price list (parameters
// NASKLAD_NC, NASKLAD_VC, NASKLAD_PC): 1 unchanged, 2 the line's price,
// 3 the card's new average price (not for the sale price).
struct ParametryNaskladneni {
    int nc = 3;
    int vc = 3;
    int pc = 2;
};

// The update mode as the basic parameters hold it now; 0 or an empty value
// gives 3, 3 and 2. A window reads it once and passes it to its postings.
ParametryNaskladneni NactiParametryNaskladneni();

// Posts the document's lines in order, each line's card and its price-list
// item, then the movements of all lines at once, in the lines' order.
// Movement codes below 50 are receipts, others issues valued at the line's
// card price SKLAD times its quantity, to the cent, half to even.
// A header without a number (doklad 0) gets the next stock document number,
// taken after the cards and prices are written, which each column of
// dalsiSloupce gets too when the caller writes it next with zaklad(0)
// (Sql::valueMark) within its own open Sql::JoinedWrites. Gives the number,
// cislo(0): with the writes joined the server tells it when they are sent,
// with the commit.
// rezimCislovani "doklad" numbers the lines 1, 2, 3 ...; any other keeps the
// lines' PORADI. The price list changes as parametry say. Throws VelorError
// (ChybaZamceneVety when a line's price-list item is missing or held by a
// window elsewhere; the database's own error otherwise); the caller then
// rolls back.
CislovaneRadky postStockDocument(const TSkladPrijemData &radky, const TRec_DodFak &hlavicka,
                                 const QString &rezimCislovani, const ParametryNaskladneni &parametry,
                                 const std::vector<Sql::NumberedColumn> &dalsiSloupce = {});

// Writes the prices and the margin that are not 0 into the price-list item
// (not of group D). Throws VelorError ChybaZamceneVety when the item is
// missing or a window elsewhere holds it.
void updatePriceListItem(const QString &cvyr, Money nakup, Money vyroba, Money prodej, double rabat);
