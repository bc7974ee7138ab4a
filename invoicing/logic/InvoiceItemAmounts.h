#pragma once

#include "core/Money.h"

#include <QString>

class TCenik;
struct TFakturaData;

// The amount rules of one invoice line, by its kind (DRUH): "S" goods, "V" a
// service, empty a free line, "K" a discount or surcharge as an amount and
// "%" one as a percentage held in the quantity. Plain code without widgets
// or SQL, so that the item window and the tests use the same rules.

// The base price of a price-list item on an invoice: with the header's typs
// "S" the price of the group that the whole part of its sleva names (a group
// the price list lacks keeps the sale price), otherwise the sale price.
Money invoiceItemBasePrice(const TCenik &polozka, const QString &typs, double sleva);

// The amount fields a line takes from its price-list item.
struct OfferedAmounts {
    double mnoz = 0;
    Money cena;
    Money castka;
};
// "%" offers the base price as its percentage, "K" as its amount; any other
// kind as its price, except goods on a document without VAT, which are
// offered at the stock card's average price.
OfferedAmounts offeredAmounts(const QString &druh, Money zaklad, bool cenaSDph, Money prumernaCenaSkladu);

// The line amount once the quantity or price changed, by the invoice's rules
// of a document line: "%" is the percentage of the document's goods,
// services and free lines of the same rate (dph).
Money lineAmount(const QString &druh, Money cena, double mnoz, Money castka, const TFakturaData &polozky,
                 double dph);

// The unit price once the amount changed, by the invoice's rules of a
// document line.
Money unitPrice(const QString &druh, Money cena, Money castka, double mnoz);
