#pragma once

#include "orders/logic/ItemListRows.h"

#include <QDate>
#include <QString>

class XlsxTemplate;

// The item list written into a workbook template: the order in the single
// markers, then per product its row (bold), its components with the formula
// price × quantity, and, when its components cost anything, the row "Cena
// zobrazených komponent" adding them up and an empty row; "$Suma" adds the
// product rows.
void fillItemListWorkbook(XlsxTemplate &sesit, const ItemListPrint &tisk, int zakazka, const QString &nazev,
                          const QDate &dnes);

// The name proposed for the saved workbook: the mask MASKA_SOUB_POL
// ("ZAKAZKA_#ZAKAZKA#" when empty) with the order's number and name, + ".xlsx".
QString itemListWorkbookFileName(const QString &maska, int zakazka, const QString &nazev);
