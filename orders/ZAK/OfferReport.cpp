#include "orders/ZAK/OfferReport.h"

#include "orders/logic/OrderReportRows.h"

VystupSestavy offerReport(const OfferSource &zdroj)
{
    ReportData data = offerReportData(zdroj);
    VystupSestavy vystup;
    vystup.JmSest = QStringLiteral("R_ZAK05");
    vystup.NazSest = QStringLiteral("Nabídka k zakázce č. : ") + QString::number(zdroj.zakazka) +
                     QStringLiteral("  ") + zdroj.nazev;
    vystup.parametry = std::move(data.parameters);
    vystup.tabulky = std::move(data.tables);
    return vystup;
}
