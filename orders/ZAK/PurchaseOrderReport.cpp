/*
 * Joins the report's name, a title with the order's number and name, and the data rows into one
 * output.
 */
#include "orders/ZAK/PurchaseOrderReport.h"

#include "orders/logic/OrderReportRows.h"

VystupSestavy purchaseOrderReport(const PurchaseOrderSource &zdroj)
{
    return reportOfData(QStringLiteral("R_ZAK06"),
                        QStringLiteral("Objednávka k zakázce č. : ") + QString::number(zdroj.zakazka) +
                            QStringLiteral("  ") + zdroj.nazev,
                        purchaseOrderReportData(zdroj));
}
