#include "orders/ZAK/PurchaseOrderReport.h"

#include "orders/ZAK/OfferReport.h"

VystupSestavy purchaseOrderReport(const PurchaseOrderSource &zdroj)
{
    VystupSestavy vystup;
    vystup.JmSest = QStringLiteral("R_ZAK06");
    vystup.NazSest = QStringLiteral("Objednávka k zakázce č. : ") + QString::number(zdroj.zakazka) +
                     QStringLiteral("  ") + zdroj.nazev;
    insertFirmAndPartnerParameters(vystup.parametry, zdroj.banka, zdroj.dodavatel);
    ReportTable radky(
        {QStringLiteral("CVYR"), QStringLiteral("NVYR"), QStringLiteral("MNOZ"), QStringLiteral("MJ")});
    for (const PurchaseOrderLine &l : zdroj.radky)
        radky.appendRow({l.cvyr, l.nvyr, l.mnoz, l.mj});
    vystup.tabulky.insert(QStringLiteral("DS_ZAK06"), radky);
    return vystup;
}
