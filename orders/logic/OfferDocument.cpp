/*
 * Makes the file name and the placeholder values of an offer and writes them into the open
 * document. The values are collected first by offerDocumentPlaceholders and handed to
 * fillOfferDocument, which replaces the single placeholders, then fills the item table and last
 * the recap table. Which rows get printed is decided by offerLines and offerRecapRows, not here.
 */
#include "orders/logic/OfferDocument.h"

#include "core/Datumy.h"
#include "db/Parametry.h"
#include "core/NumberMask.h"
#include "output/RecapText.h"
#include "output/WordTableRows.h"
#include "output/WordTemplateFill.h"
#include "orders/logic/OrderFileName.h"
#include "services/DocumentPlaceholders.h"

#include <QDate>
#include <QFileInfo>

namespace
{
const QString MaskaMnozstviNabidky = QStringLiteral("### ### ##0.000");
const QString VychoziMaskaSouboru = QStringLiteral("NABIDKA_#ZAKAZKA#");
// Matched by position with the list from hodnotyRadkuNabidky: a column added or moved here has to
// change there too.
const QStringList SloupcePolozekNabidky = {
    QStringLiteral("KOD"), QStringLiteral("NAZEV"), QStringLiteral("DPH"),      QStringLiteral("MNOZ"),
    QStringLiteral("MJ"),  QStringLiteral("CENA"),  QStringLiteral("CENA_CELK")};
// Matched by position with SL1 to SL4 of a recap row in fillOfferDocument.
const QStringList SloupceRekapitulaceNabidky = {QStringLiteral("ZAKLAD"), QStringLiteral("ZAKLAD_CZK"),
                                                QStringLiteral("DAN"), QStringLiteral("DAN_CZK")};
// The fill makes one step per entry of the placeholder list. Seven entries come from the partner
// and four from the offer, which leaves 18 for supplierPlaceholders; a placeholder added to the
// list has to raise this number.
constexpr int PocetZastupcu = 29;

// The values of a line: components and parts print no prices.
QStringList hodnotyRadkuNabidky(const TPolozkaMD &p)
{
    const bool vyrobek = p.TYP.isEmpty();
    return {p.CVYR,
            p.NVYR,
            NumberMask::format(static_cast<long double>(p.DPH), QStringLiteral("### ### ##0.00")),
            NumberMask::format(static_cast<long double>(p.MNOZ), MaskaMnozstviNabidky),
            p.MJ,
            vyrobek ? recapAmount(p.CENA) : QString(),
            vyrobek ? recapAmount(p.CENA_CELK) : QString()};
}

} // namespace

QString offerDocumentFileName(const QString &maska, int zakazka, const QString &nazev, const QString &sablona)
{
    // Only the part after the last dot counts: "vzor.v2.docx" gives "docx". A template without an
    // extension leaves the name without a dot as well.
    const QString pripona = QFileInfo(sablona.trimmed()).suffix();
    return orderFileName(maska, VychoziMaskaSouboru, zakazka, nazev) +
           (pripona.isEmpty() ? QString() : u'.' + pripona);
}

TPoleSoubNahrady firmAndPartnerPlaceholders(const TCiselnik07 &banka, const OfferCustomer &o)
{
    TPoleSoubNahrady hodnoty = supplierPlaceholders(banka);
    const auto pridej = [&hodnoty](const QString &nazev, const QString &hodnota) {
        hodnoty.append({documentPlaceholder(nazev), hodnota});
    };
    pridej(QStringLiteral("ICO"), QString::number(o.ico));
    pridej(QStringLiteral("DRC"), o.drc);
    pridej(QStringLiteral("NAZEV1"), o.nazev1);
    pridej(QStringLiteral("NAZEV2"), o.nazev2);
    pridej(QStringLiteral("ULICE"), o.ulice);
    pridej(QStringLiteral("PSC"), o.psc);
    pridej(QStringLiteral("MESTO"), o.mesto);
    return hodnoty;
}

TPoleSoubNahrady offerDocumentPlaceholders(const OfferSource &zdroj)
{
    TPoleSoubNahrady hodnoty = firmAndPartnerPlaceholders(zdroj.banka, zdroj.odberatel);
    const auto pridej = [&hodnoty](const QString &nazev, const QString &hodnota) {
        hodnoty.append({documentPlaceholder(nazev), hodnota});
    };
    pridej(QStringLiteral("CELKEM_BD"), recapAmount(zdroj.rekap.celkembd));
    pridej(QStringLiteral("CELKEM"), recapAmount(zdroj.rekap.celkem));
    // The day on which the values are collected, not a date kept with the order.
    pridej(QStringLiteral("DATUM"), DatumText(QDate::currentDate()));
    pridej(QStringLiteral("ZAKAZKA_NAZEV"), zdroj.nazev);
    return hodnoty;
}

int offerDocumentSteps(const OfferSource &zdroj)
{
    return static_cast<int>(zdroj.polozky.size() + zdroj.rekap.radky.size()) + PocetZastupcu;
}

QString offerDocumentFileName(const OfferSource &zdroj, const QString &sablona)
{
    // Only the mask is looked up here; the overload with plain arguments does the rest.
    return offerDocumentFileName(HodnotaParametru(QStringLiteral("MASKA_SOUB_NAB")), zdroj.zakazka, zdroj.nazev,
                                 sablona);
}

void fillOfferDocument(const OfferSource &zdroj, const TPoleSoubNahrady &hodnoty, const std::function<void()> &krok)
{
    const auto posun = [&krok] {
        // Calling an empty std::function throws std::bad_function_call, hence the test.
        if (krok)
            krok();
    };
    // The order number is not in hodnoty and is replaced without a progress step.
    replaceAll(documentPlaceholder(QStringLiteral("ZAKAZKA")), QString::number(zdroj.zakazka), true);
    for (const TSoubNahrady &hodnota : hodnoty) {
        replaceAll(hodnota.Text, hodnota.Nahrada, true);
        posun();
    }
    // The tables are filled after the replacements above, so an item name that happens to contain
    // "#DATUM#" is not searched by that loop.
    std::vector<QStringList> polozky;
    for (const TPolozkaMD *p : offerLines(zdroj))
        polozky.push_back(hodnotyRadkuNabidky(*p));
    fillTableRowPerEntry(SloupcePolozekNabidky, polozky);
    // Steps for every item row, also those offerLines leaves out, because offerDocumentSteps
    // counts them all.
    for (size_t i = 0; i < zdroj.polozky.size(); ++i)
        posun();
    std::vector<QStringList> rekapitulace;
    for (const RecapRow *r : offerRecapRows(zdroj)) {
        rekapitulace.push_back({r->SL1, r->SL2, r->SL3, r->SL4});
        posun();
    }
    fillTableRowPerEntry(SloupceRekapitulaceNabidky, rekapitulace);
    restorePlaceholderMarks();
}
