#pragma once

#include "warehouse/logic/ReceiptLinePrices.h"

#include <QString>
#include <optional>

class QGridLayout;
class QLabel;
class QObject;
class QWidget;
class TWqCurrencyEdit;

// The price fields of a receipt line window: "Přijato:" (quantity, unit
// price, total), "Na skladě:" (the card's quantity, average price and
// value, read only), "Výrobní cena:" (read only), "Upravená výrobní cena:",
// "Marže %:" and "Prodejní cena:". Zero shows as empty.
struct ReceiptPriceFields {
    TWqCurrencyEdit *mnoz = nullptr;
    TWqCurrencyEdit *cena = nullptr;
    TWqCurrencyEdit *celkem = nullptr;
    TWqCurrencyEdit *mnozS = nullptr;
    TWqCurrencyEdit *cenaS = nullptr;
    TWqCurrencyEdit *celkemS = nullptr;
    TWqCurrencyEdit *vyrobni = nullptr;
    QLabel *popisekCu = nullptr;
    TWqCurrencyEdit *cu = nullptr;
    TWqCurrencyEdit *rabat = nullptr;
    TWqCurrencyEdit *prodejni = nullptr;

    // Makes the fields and places them into five rows of the grid from
    // radek on: the column heads (the quantity's head as given), "Přijato:",
    // "Na skladě:", the production prices, the margin and sale price.
    static ReceiptPriceFields vytvor(QWidget *rodic, QGridLayout *mrizka, int radek,
                                     const QString &popisekMnozstvi);

    // The values behind the fields that no field shows: the item's prices.
    ReceiptLinePrices skryte;

    // The line's prices: the fields' values over the hidden ones, with the
    // receipt kind and the production price's mode (NASKLAD_VC) given.
    ReceiptLinePrices nacti(const QString &druhPrijmu, int naskladVc) const;
    // Shows the prices and keeps what no field shows.
    void zobraz(const ReceiptLinePrices &ceny);
    // The price field that the widget is, for the recomputation on leaving
    // it; nothing for a widget that is none.
    std::optional<ReceiptPriceField> poleCeny(const QObject *pole) const;
};
