#include "orders/ZAK/ItemListReport.h"

#include "orders/logic/OrderReportRows.h"

VystupSestavy itemListReport(const QString &kod, int zakazka, const QString &nazev, const ItemListPrint &tisk)
{
    ReportData data = itemListReportData(zakazka, nazev, tisk);
    VystupSestavy vystup;
    vystup.JmSest = itemListReportName(kod);
    vystup.NazSest = QStringLiteral("Opis položek zakázky");
    vystup.parametry = std::move(data.parameters);
    vystup.tabulky = std::move(data.tables);
    return vystup;
}
