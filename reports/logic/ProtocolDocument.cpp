#include "reports/logic/ProtocolDocument.h"

#include "core/NumberMask.h"
#include "db/Parametry.h"
#include "db/Vyhledavani.h"
#include "orders/logic/OfferDocument.h"
#include "orders/logic/OfferSource.h"
#include "output/WordTemplateFill.h"
#include "services/DocumentPlaceholders.h"

#include <array>

namespace
{
constexpr int ProtocolTextLineCount = 11;
} // namespace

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
    for (int i = 0; i < 5; ++i)
        pridej(QStringLiteral("TEXT") + QString::number(i + 1), radky.at(i));
    const QString *pole[] = {
        &veta.pole_1,  &veta.pole_2,  &veta.pole_3,  &veta.pole_4,  &veta.pole_5,  &veta.pole_6,  &veta.pole_7,
        &veta.pole_8,  &veta.pole_9,  &veta.pole_10, &veta.pole_11, &veta.pole_12, &veta.pole_13, &veta.pole_14,
        &veta.pole_15, &veta.pole_16, &veta.pole_17, &veta.pole_18, &veta.pole_19, &veta.pole_20, &veta.pole_21,
        &veta.pole_22, &veta.pole_23, &veta.pole_24, &veta.pole_25, &veta.pole_26, &veta.pole_27, &veta.pole_28,
        &veta.pole_29, &veta.pole_30, &veta.pole_31, &veta.pole_32, &veta.pole_33, &veta.pole_34, &veta.pole_35,
        &veta.pole_36, &veta.pole_37, &veta.pole_38, &veta.pole_39, &veta.pole_40};
    for (int i = 0; i < 40; ++i)
        pridej(QStringLiteral("POLE") + QString::number(i + 1), *pole[i]);
    const std::array<const QString *, 4> cisla[] = {
        {&veta.cisloa_1, &veta.znam_1, &veta.cislob_1, &veta.cisloc_1},
        {&veta.cisloa_2, &veta.znam_2, &veta.cislob_2, &veta.cisloc_2},
        {&veta.cisloa_3, &veta.znam_3, &veta.cislob_3, &veta.cisloc_3}};
    for (int n = 0; n < 3; ++n) {
        const QString c = QString::number(n + 1);
        pridej(QStringLiteral("CISLOA_") + c, *cisla[n][0]);
        pridej(QStringLiteral("ZNAM_") + c, *cisla[n][1]);
        pridej(QStringLiteral("CISLOB_") + c, *cisla[n][2]);
        pridej(QStringLiteral("VYSLEDEK_") + c, *cisla[n][3]);
    }
    pridej(QStringLiteral("PORCIS"), QString::number(veta.porcis));
    pridej(QStringLiteral("JMENODOK"), veta.jmenodok);
    pridej(QStringLiteral("POPISDOK"), veta.popisdok);
    return hodnoty;
}

void fillProtocolDocument(const TPoleSoubNahrady &hodnoty, const std::function<void()> &krok)
{
    for (const TSoubNahrady &hodnota : hodnoty) {
        replaceAll(hodnota.Text, hodnota.Nahrada, false);
        if (krok)
            krok();
    }
    restorePlaceholderMarks();
}
