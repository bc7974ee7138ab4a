/*
 * Turns a protocol into an ordered list of placeholders with values and then puts them into the
 * open document one by one. The values come from the record, the basic parameters, the partner and
 * the order.
 */
#include "reports/logic/ProtocolDocument.h"

#include "core/NumberMask.h"
#include "db/Parametry.h"
#include "db/Vyhledavani.h"
#include "orders/logic/OfferDocument.h"
#include "orders/logic/OfferSource.h"
#include "output/WordTemplateFill.h"
#include "reports/logic/ProtocolFields.h"
#include "services/DocumentPlaceholders.h"

#include <array>

namespace
{
constexpr int ProtocolTextLineCount = 11;
} // namespace

// Windows line ends are replaced first, so that "a\r\nb" gives two lines and not three. Longer
// texts keep all their lines; shorter ones are padded.
QStringList protocolTextLines(const QString &text)
{
    QString jednotne = text;
    jednotne.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList radky = text.isEmpty() ? QStringList() : jednotne.split(u'\n');
    while (radky.size() < ProtocolTextLineCount)
        radky.append(QString());
    return radky;
}

TPoleSoubNahrady protocolPlaceholders(const TRec_ProtokTiskDok &veta, const QDate &datumTisku)
{
    TPoleSoubNahrady hodnoty = firmAndPartnerPlaceholders(
        bankOfCode(HodnotaParametru(QStringLiteral("BANKA")).trimmed()), partnerAddress(veta.ico, veta.orgj));
    const auto pridej = [&hodnoty](const QString &nazev, const QString &hodnota) {
        hodnoty.append({documentPlaceholder(nazev), hodnota});
    };
    pridej(QStringLiteral("ZAKAZKA"), QString::number(veta.zakazka));
    pridej(QStringLiteral("ZAK_NAZEV"), PoleZakazkyText(veta.zakazka, QStringLiteral("nazev"), true).trimmed());
    pridej(QStringLiteral("DATUMDOK"), NumberMask::formatDate(datumTisku));
    const QStringList radky = protocolTextLines(veta.text);
    // Only the first five lines are printed; the padding makes these indexes valid even for an
    // empty text.
    for (int i = 0; i < 5; ++i)
        pridej(QStringLiteral("TEXT") + QString::number(i + 1), radky.at(i));
    // The field functions need a record that can be changed, while veta is const. Their pointers
    // lead into kopie, which must live until the loops are done.
    TRec_ProtokTiskDok kopie = veta;
    const std::array<QString *, 40> pole = protocolFreeFields(kopie);
    for (int i = 0; i < 40; ++i)
        pridej(QStringLiteral("POLE") + QString::number(i + 1), *pole[static_cast<size_t>(i)]);
    const auto cisla = protocolNumberRows(kopie);
    // Matched by position with protocolNumberRows, so VYSLEDEK_ takes cisloc; n = 1 and i = 0 give
    // CISLOA_2.
    const QString nazvyCisel[] = {QStringLiteral("CISLOA_"), QStringLiteral("ZNAM_"), QStringLiteral("CISLOB_"),
                                  QStringLiteral("VYSLEDEK_")};
    for (size_t n = 0; n < cisla.size(); ++n)
        for (size_t i = 0; i < 4; ++i)
            pridej(nazvyCisel[i] + QString::number(n + 1), *cisla[n][i]);
    pridej(QStringLiteral("PORCIS"), QString::number(veta.porcis));
    pridej(QStringLiteral("JMENODOK"), veta.jmenodok);
    pridej(QStringLiteral("POPISDOK"), veta.popisdok);
    return hodnoty;
}

void fillProtocolDocument(const TPoleSoubNahrady &hodnoty, const std::function<void()> &krok)
{
    for (const TSoubNahrady &hodnota : hodnoty) {
        replaceAll(hodnota.Text, hodnota.Nahrada, false);
        // An empty std::function throws when called, hence the test.
        if (krok)
            krok();
    }
    restorePlaceholderMarks();
}
