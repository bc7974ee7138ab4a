#pragma once

#include "core/Money.h"
#include "frame/pickers/SeznamKVyberu.h"

#include <QDate>
#include <QString>
#include <functional>

class TCenik;

// The rules of the item detail of an order that need no window: the dates of
// a new product, the price an item starts at, the price change in the price
// list and the purchases of a material.

// The requested date, completion date and period of a new product: the
// order's dates; an order without an end (31.12.9999, or no date) gets a
// completion date in the current period (today when today lies in it, else
// its last day) and the current period instead of the default one.
struct TerminyPolozky {
    QDate pozadovano;
    QDate plneni;
    int obdobi = 0;
};
TerminyPolozky terminyNovehoVyrobku(const QDate &zalozeni, const QDate &ukonceni, int obdobi,
                                    const QString &aktualniObdobi, const QDate &dnes);

// The period "YYYYMM" of a date.
int obdobiData(const QDate &datum);

// The price an item starts at: a product the price of the order's price
// group, a component or a part ("K", "S") the production price KC_VYROB.
Money cenaPolozkyZCeniku(const QString &typ, const TCenik &cenik, int zakazka);

// Overwrites the production price of the own price-list item (not of
// SKUPINA "D") with cena and its sale price with KC_VYROB raised by RABAT
// percent, when potvrd (asked with the item's current KC_VYROB) agrees. The
// item is held through its row lock while the question is open, and written
// in a short transaction of its own after it. False when nothing changed:
// no such item, the item held by someone else, or the answer No.
bool ZmenCenuVCeniku(const QString &kod, Money cena, const std::function<bool(Money kcVyrob)> &potvrd);

// The receipts of a material (movement below 50), newest first, with the
// supplier's name as the list "Přehled nákupů" shows them: "kod" supplier,
// "obsah" date, "2" quantity, "3" unit price, "4" total, "5" movement,
// "6" receipt document.
SeznamKVyberu NakupyMaterialu(const QString &kod);
