/*
 * Gathers the data of a purchase order: supplier and bank are looked up, and the lines, taken by
 * value, are moved in without a second copy.
 */
#include "orders/logic/PurchaseOrderSource.h"

#include "db/Parametry.h"
#include "services/DocumentPlaceholders.h"

PurchaseOrderSource purchaseOrderSource(int zakazka, const QString &nazev, int icoDodavatele,
                                        std::vector<PurchaseOrderLine> radky)
{
    PurchaseOrderSource zdroj;
    zdroj.zakazka = zakazka;
    zdroj.nazev = nazev;
    zdroj.dodavatel = partnerAddress(icoDodavatele, 0);
    zdroj.banka = bankOfCode(HodnotaParametru(QStringLiteral("BANKA")).trimmed());
    zdroj.radky = std::move(radky);
    return zdroj;
}
