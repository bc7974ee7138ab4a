/*
 * Prints a purchase order through a Word document made from a template. TiskObjednavkyDoDokumentu
 * starts Word, creates the document, lets fillPurchaseOrderDocument put in the values and the
 * table rows, prints, and then closes the document and Word. A VelorError on the way removes the
 * file and is shown to the user.
 */
#include "orders/ZAK/PurchaseOrderDocument.h"

#include "core/VelorError.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/NumberMask.h"
#include "frame/output/Word.h"
#include "frame/output/WordTableRows.h"
#include "frame/output/WordTemplateFill.h"
#include "orders/ZAK/OfferDocument.h"
#include "orders/ZAK/ProgressScope.h"
#include "services/DocumentPlaceholders.h"

#include <QFile>

namespace
{
// The values of each row in fillPurchaseOrderDocument must follow this order.
const QStringList SloupceRadku = {QStringLiteral("KOD"), QStringLiteral("NAZEV"), QStringLiteral("MNOZ"),
                                  QStringLiteral("MJ")};
// Steps set aside for the placeholders in the progress total: 10 order lines make 35.
constexpr int PocetZastupcu = 25;
} // namespace

TPoleSoubNahrady purchaseOrderPlaceholders(const PurchaseOrderSource &zdroj)
{
    return firmAndPartnerPlaceholders(zdroj.banka, zdroj.dodavatel);
}

void fillPurchaseOrderDocument(const PurchaseOrderSource &zdroj, const TPoleSoubNahrady &hodnoty)
{
    replaceAll(documentPlaceholder(QStringLiteral("ZAKAZKA")), QString::number(zdroj.zakazka), false);
    for (const TSoubNahrady &hodnota : hodnoty) {
        replaceAll(hodnota.Text, hodnota.Nahrada, false);
        PrubehPosun();
    }
    std::vector<QStringList> radky;
    for (const PurchaseOrderLine &l : zdroj.radky) {
        radky.push_back({l.cvyr, l.nvyr,
                         NumberMask::format(static_cast<long double>(l.mnoz), QStringLiteral("### ### ##0.000")),
                         l.mj});
        PrubehPosun();
    }
    fillTableRowPerEntry(SloupceRadku, radky);
    restorePlaceholderMarks();
}

bool TiskObjednavkyDoDokumentu(const PurchaseOrderSource &zdroj, const QString &kod, const QString &tiskarna)
{
    QString soubor;
    WordSpust();
    if (!WordVytvorDokument(kod, soubor, {}))
        return false;
    try {
        // Lives inside the try block, so it is gone before the error box opens.
        const ProgressScope prubeh(QStringLiteral("Probíhá tisk objednávky ..."),
                                   std::ssize(zdroj.radky) + PocetZastupcu, 5);
        fillPurchaseOrderDocument(zdroj, purchaseOrderPlaceholders(zdroj));
        WordTiskNaTiskarne(tiskarna);
        WordZavri(soubor);
    } catch (const VelorError &chyba) {
        // Closed before the file is removed, as an open document may be locked against deletion.
        WordZavri({});
        QFile::remove(soubor);
        WordUkonci();
        WordUvolni();
        ukazChybuOperace(QStringLiteral("ERR4651"), chyba);
        return false;
    }
    WordUkonci();
    WordUvolni();
    return true;
}
