/*
 * Prints the offer, the purchase order and the item list through one shared routine,
 * TiskDokumentuZeSablony. Each function supplies what differs: the name of the copy, the progress
 * text and number of steps, the filling, the printer and the error code. The filling captures its
 * sources by reference, so it may run only while the call lasts.
 */
#include "orders/ZAK/OrderDocumentPrint.h"

#include "frame/messages/QZ_U_SYS00.h"
#include "frame/output/PrintServices.h"
#include "frame/output/WordTemplatePrint.h"
#include "orders/logic/OfferDocument.h"
#include "orders/logic/PurchaseOrderDocument.h"

namespace
{
// The copy of the template gets a new unique name.
QString unikatniKopie(const QString &)
{
    return QString();
}

void krokPrubehu()
{
    // Handed to the fill functions as their step, so they report progress without touching the
    // window themselves.
    PrubehPosun();
}
} // namespace

bool TiskNabidkyDoDokumentu(const OfferSource &zdroj, const QString &kod, const QString &tiskarna)
{
    // The file name is worked out by a function because it depends on the template, which is
    // passed in as sablona.
    return TiskDokumentuZeSablony(
        kod, [&zdroj](const QString &sablona) { return offerDocumentFileName(zdroj, sablona); },
        QStringLiteral("Probíhá tisk nabídky ..."), offerDocumentSteps(zdroj),
        [&zdroj] { fillOfferDocument(zdroj, offerDocumentPlaceholders(zdroj), krokPrubehu); }, tiskarna,
        QStringLiteral("ERR4641"));
}

bool TiskObjednavkyDoDokumentu(const PurchaseOrderSource &zdroj, const QString &kod, const QString &tiskarna)
{
    return TiskDokumentuZeSablony(
        kod, unikatniKopie, QStringLiteral("Probíhá tisk objednávky ..."), purchaseOrderDocumentSteps(zdroj),
        [&zdroj] { fillPurchaseOrderDocument(zdroj, purchaseOrderPlaceholders(zdroj), krokPrubehu); }, tiskarna,
        QStringLiteral("ERR4651"));
}

bool TiskOpisuDoDokumentu(const ItemListOrder &zakazka, const ItemList &opis, const QString &kod)
{
    // The current printer is read before the routine starts.
    return TiskDokumentuZeSablony(
        kod, unikatniKopie, QStringLiteral("Probíhá příprava tisku ..."), itemListDocumentSteps(opis),
        [&] { fillItemListDocument(zakazka, opis, krokPrubehu); }, aktualniTiskarna(), QStringLiteral("ERR4651"));
}
