#pragma once

#include "sawmill/logic/SawnSaleDocument.h"

// Builds the invoice lines of the document (SestavRadky): prices the rows
// that have none (a VYDEJ 7 issue at the price-list purchase or production
// price of the substituted product, a sale at the bundle's or price-list
// sale price), sets the dimension texts, sorts the rows on kind, bundle,
// species, product and dimensions, and groups them into lines of equal
// dimensions, product and bundle with up to three pieces cells per display
// row. The line amount is its price times its volume; the difference to the
// rows' amounts goes to the line's first row (RozpustRozdily).
void SestavRadky(SawnSaleDocument &doklad);

// A price-list name cut after the first run of four blanks (kept).
QString ZkracenyNazev(const QString &nazev);
