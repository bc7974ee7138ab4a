#pragma once

#include "core/Texty.h"
#include "orders/logic/ItemListRows.h"

#include <QString>
#include <functional>

// The item list as a document from a template of the documents code list:
// a unique copy in the run's temporary folder, filled (here), printed on
// the current printer and removed (by the window).

// The order's part of the document.
struct ItemListOrder {
    int zakazka = 0;
    QString p_nazev1, p_nazev2, p_ulice, p_psc, p_mesto; // the delivery address
};

// The order's number and delivery address. Throws VelorError.
ItemListOrder itemListOrder(int zakazka);

// The 12 placeholders ("#NAME#") with their values, in the order they are
// filled: the own firm's name and address, today, the delivery address and
// the total "CELKEM". Reads the basic parameters; throws VelorError.
TPoleSoubNahrady itemListDocumentPlaceholders(const ItemListOrder &zakazka, const ItemList &opis);

// The number of progress steps of the fill below.
int itemListDocumentSteps(const ItemList &opis);

// Fills the open document: "#ZAKAZKA#", the placeholders, and the row of
// "#KOD#" once per row of the list (parts included); krok (when given) once
// per placeholder and row. Throws VelorError.
void fillItemListDocument(const ItemListOrder &zakazka, const ItemList &opis,
                          const std::function<void()> &krok = {});
