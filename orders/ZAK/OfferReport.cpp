/*
 * Wraps the offer's data in a report whose title carries the order's number and name.
 */
#include "orders/ZAK/OfferReport.h"

#include "orders/logic/OrderReportRows.h"

VystupSestavy offerReport(const OfferSource &zdroj)
{
    return reportOfData(QStringLiteral("R_ZAK05"),
                        QStringLiteral("Nabídka k zakázce č. : ") + QString::number(zdroj.zakazka) +
                            QStringLiteral("  ") + zdroj.nazev,
                        offerReportData(zdroj));
}
