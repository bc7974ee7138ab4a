/*
 * Fills the open purchase order document from the gathered source. The caller gets the placeholder
 * values first and hands them back to the fill, which replaces them in the body, then writes the
 * order lines into the table and restores the placeholder marks last.
 */
#include "orders/logic/PurchaseOrderDocument.h"

#include "core/NumberMask.h"
#include "output/WordTableRows.h"
#include "output/WordTemplateFill.h"
#include "orders/logic/OfferDocument.h"
#include "services/DocumentPlaceholders.h"

namespace
{
const QStringList SloupceRadku = {QStringLiteral("KOD"), QStringLiteral("NAZEV"), QStringLiteral("MNOZ"),
                                  QStringLiteral("MJ")};
// Must equal the number of values purchaseOrderPlaceholders returns, or the announced step total
// differs from the calls of krok.
constexpr int PocetZastupcu = 25;
} // namespace

TPoleSoubNahrady purchaseOrderPlaceholders(const PurchaseOrderSource &zdroj)
{
    return firmAndPartnerPlaceholders(zdroj.banka, zdroj.dodavatel);
}

int purchaseOrderDocumentSteps(const PurchaseOrderSource &zdroj)
{
    return static_cast<int>(zdroj.radky.size()) + PocetZastupcu;
}

void fillPurchaseOrderDocument(const PurchaseOrderSource &zdroj, const TPoleSoubNahrady &hodnoty,
                               const std::function<void()> &krok)
{
    const auto posun = [&krok] {
        if (krok)
            krok();
    };
    // Replaced apart from the list and without a progress step, so it is not counted in
    // PocetZastupcu.
    replaceAll(documentPlaceholder(QStringLiteral("ZAKAZKA")), QString::number(zdroj.zakazka), false);
    for (const TSoubNahrady &hodnota : hodnoty) {
        replaceAll(hodnota.Text, hodnota.Nahrada, false);
        posun();
    }
    std::vector<QStringList> radky;
    for (const PurchaseOrderLine &l : zdroj.radky) {
        radky.push_back({l.cvyr, l.nvyr,
                         NumberMask::format(static_cast<long double>(l.mnoz), QStringLiteral("### ### ##0.000")),
                         l.mj});
        // Steps are reported while the rows are collected; the table itself is written after the
        // last one.
        posun();
    }
    fillTableRowPerEntry(SloupceRadku, radky);
    restorePlaceholderMarks();
}
