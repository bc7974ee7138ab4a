#pragma once

#include "core/Money.h"

#include <QString>
#include <functional>

// The arithmetic of one line of a document (an invoice line, an order item):
// the amount after its quantity or unit price changed and the unit price
// after its amount changed, by the line's kind (DRUH): "S" goods, "V" a
// service, empty a free line, "K" a discount or surcharge as an amount, "%"
// one as a percentage held in the quantity. Quantities are plain numbers;
// prices and amounts are money, and a price × quantity is worked on the
// ten-thousandths and rounded once to the cent.
// The kinds of a line (DRUH) the arithmetic tells apart.
inline const QString DruhZbozi = QStringLiteral("S");
inline const QString DruhSluzby = QStringLiteral("V");
inline const QString DruhSlevaCastkou = QStringLiteral("K");
inline const QString DruhSlevaProcentem = QStringLiteral("%");

struct DocumentLine {
    QString druh;
    double mnoz = 0;
    Money cena;
    Money castka;
};

// The amount of a percentage of the document's lines that a "%" line takes
// (the document knows which lines form the base).
using PercentOfBase = std::function<Money(double procento)>;

// Where invoices and orders treat a line differently on purpose; every other
// rule is the same for both. A result beyond amountLimit is a failed
// computation and gives 0, which the document's save then refuses as an
// amount not entered.
struct DocumentLineRules {
    // A free line (no price-list item) is priced as price × quantity on an
    // invoice, where it is typed in full. An order takes only goods and
    // services from the price list; any other item keeps its amount and price.
    bool pricesFreeLine = false;
    // A "%" line of an invoice is that percentage of the invoice's goods,
    // services and free lines of its VAT rate. An order has no sum by rate:
    // its "%" item keeps its amount and carries the percentage to the invoice.
    bool percentOfDocument = false;
    // An invoice credits a return (negative quantity) at its unit price, so
    // the price is amount / quantity for any quantity but 0. An order item's
    // unit price is only worked out from a quantity above 0; a return gets 0.
    bool pricesReturnLine = false;
    // The widest amount or unit price the document's fields hold.
    Money amountLimit;

    // The amount once the quantity or price changed: goods and services (and
    // free lines where priced) price × quantity; "%" where the document
    // computes it the percentOfBase of the quantity; every other kind, "K"
    // among them, keeps its amount.
    Money amount(const DocumentLine &radek, const PercentOfBase &percentOfBase = {}) const;
    // The unit price once the amount changed: amount / quantity for the kinds
    // priced as price × quantity, 0 for a quantity of 0 (and for a return
    // where the document prices none); every other kind keeps its price.
    Money unitPrice(const DocumentLine &radek) const;
};

inline constexpr DocumentLineRules InvoiceLineRules{.pricesFreeLine = true,
                                                    .percentOfDocument = true,
                                                    .pricesReturnLine = true,
                                                    .amountLimit = Money::fromRaw(999999999900)};
inline constexpr DocumentLineRules OrderItemRules{.pricesFreeLine = false,
                                                  .percentOfDocument = false,
                                                  .pricesReturnLine = false,
                                                  .amountLimit = Money::fromRaw(9999999999900)};
