/*
 * Joins the report name chosen by the kind, a fixed title and the rows of the order's items.
 */
#include "orders/ZAK/ItemListReport.h"

#include "orders/logic/OrderReportRows.h"

VystupSestavy itemListReport(const QString &kod, int zakazka, const QString &nazev, const ItemListPrint &tisk)
{
    return reportOfData(itemListReportName(kod), QStringLiteral("Opis položek zakázky"),
                        itemListReportData(zakazka, nazev, tisk));
}
