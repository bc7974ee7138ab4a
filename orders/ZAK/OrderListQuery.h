#pragma once

#include "core/SqlPodminka.h"
#include "db/Dialect.h"
#include "frame/pattern/LazyTableModel.h"

#include <QString>
#include <QStringList>

// What the order list and the order picker select: the orders joined to
// their partner's name, the list's filters, the quick filter and the sorts.
// Every value is bound.

enum class OrderSort { Number, Name, PartnerName };
enum class OrderFrequency { All, Regular, Irregular };
enum class OrderInvoicing { All, Invoiced, ToInvoice, NoSales };

struct OrderListFilter {
    OrderFrequency frequency = OrderFrequency::All;
    OrderInvoicing invoicing = OrderInvoicing::All;
    // The orders of one partner only.
    bool forPartner = false;
    int ico = 0;
    int orgj = 0;
    // The period whose delivery notes count as invoiced.
    int period = 0;
    // The quick filter as typed.
    QString quick;
};

// The orders with the partner's NAZEV1 as nazev_partner, as a derived table
// under the alias ZAK, built for the list in that order.
QString orderListTable(OrderSort sort);

// The quick filter: a text that reads as a number other than 0 finds the
// orders whose number starts with it, any other text the orders whose name
// or partner name contains it (without regard to case); empty when the text is.
SqlPodminka orderQuickFilter(const QString &text, const Dialect &dialect);

// The list's condition: never order 0, then the frequency, the partner, the
// invoicing filter and the quick filter.
SqlPodminka orderListCondition(const OrderListFilter &filter, const Dialect &dialect);

QStringList orderSortColumns(OrderSort sort, const Dialect &dialect);

// The keys under which the window's settings keep its choices ("trideni",
// "frekvence", "filtr"); an unknown or missing key gives the group's default.
QString sortKey(OrderSort sort);
OrderSort sortOfKey(const QString &key);
QString frequencyKey(OrderFrequency frequency);
OrderFrequency frequencyOfKey(const QString &key);
QString invoicingKey(OrderInvoicing invoicing);
OrderInvoicing invoicingOfKey(const QString &key);

// The list's caption; partner is "IČO-ORGJ names" when opened for a partner.
QString orderListCaption(OrderFrequency frequency, OrderInvoicing invoicing, const QString &partner);
