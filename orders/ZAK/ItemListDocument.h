#pragma once

#include "core/Texty.h"
#include "orders/ZAK/ItemListRows.h"

#include <QString>

// The item list as a document from a template of the documents code list:
// a unique copy in the run's temporary folder, filled, printed on the
// current printer and removed.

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

// Fills the open document: "#ZAKAZKA#", the placeholders, and the row of
// "#KOD#" once per row of the list (parts included); one progress step per
// placeholder and row. Throws VelorError.
void fillItemListDocument(const ItemListOrder &zakazka, const ItemList &opis);

// The whole print of template kod behind the progress window "Probíhá
// příprava tisku ...". A failure to make the copy shows ERR4629, any later
// one ERR4651; false then.
bool TiskOpisuDoDokumentu(const ItemListOrder &zakazka, const ItemList &opis, const QString &kod);
