#include "orders/logic/PurchaseOrderDocument.h"

#include "frame/messages/QZ_U_SYS00.h"
#include "core/NumberMask.h"
#include "output/WordTableRows.h"
#include "output/WordTemplateFill.h"
#include "frame/output/WordTemplatePrint.h"
#include "orders/logic/OfferDocument.h"
#include "services/DocumentPlaceholders.h"

namespace
{
const QStringList SloupceRadku = {QStringLiteral("KOD"), QStringLiteral("NAZEV"), QStringLiteral("MNOZ"),
                                  QStringLiteral("MJ")};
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
    // The copy of the template gets a new unique name.
    return TiskDokumentuZeSablony(
        kod, [](const QString &) { return QString(); }, QStringLiteral("Probíhá tisk objednávky ..."),
        static_cast<int>(zdroj.radky.size()) + PocetZastupcu,
        [&zdroj] { fillPurchaseOrderDocument(zdroj, purchaseOrderPlaceholders(zdroj)); }, tiskarna,
        QStringLiteral("ERR4651"));
}
