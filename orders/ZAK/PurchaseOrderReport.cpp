#include "orders/ZAK/PurchaseOrderReport.h"

#include "orders/logic/OrderReportRows.h"

VystupSestavy purchaseOrderReport(const PurchaseOrderSource &zdroj)
{
    ReportData data = purchaseOrderReportData(zdroj);
    VystupSestavy vystup;
    vystup.JmSest = QStringLiteral("R_ZAK06");
    vystup.NazSest = QStringLiteral("Objednávka k zakázce č. : ") + QString::number(zdroj.zakazka) +
                     QStringLiteral("  ") + zdroj.nazev;
    vystup.parametry = std::move(data.parameters);
    vystup.tabulky = std::move(data.tables);
    return vystup;
}
