/*
 * Prints an offer by way of a Word template: it names and opens a copy, replaces the single
 * placeholders, fills the tables of items and of the recapitulation, and prints. The filling
 * functions take no document, they work on the one that is open, so the copy has to be opened
 * first. TiskNabidkyDoDokumentu runs the whole path; it handles a failure to make the copy itself
 * and leaves the rest to finishOpenDocument.
 */
#include "orders/ZAK/OfferDocument.h"

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/NumberMask.h"
#include "frame/output/RecapText.h"
#include "frame/output/Word.h"
#include "frame/output/WordTemplateFill.h"
#include "services/DocumentPlaceholders.h"

#include <QDate>
#include <QFileInfo>

namespace
{
const QString MaskaMnozstviNabidky = QStringLiteral("### ### ##0.000");
const QString VychoziMaskaSouboru = QStringLiteral("NABIDKA_#ZAKAZKA#");
const QStringList SloupcePolozekNabidky = {
    QStringLiteral("KOD"), QStringLiteral("NAZEV"), QStringLiteral("DPH"),      QStringLiteral("MNOZ"),
    QStringLiteral("MJ"),  QStringLiteral("CENA"),  QStringLiteral("CENA_CELK")};
const QStringList SloupceRekapitulaceNabidky = {QStringLiteral("ZAKLAD"), QStringLiteral("ZAKLAD_CZK"),
                                                QStringLiteral("DAN"), QStringLiteral("DAN_CZK")};
// The share of the placeholders in the progress maximum, as fillOfferDocument makes one step for
// each: 10 items and 2 recapitulation rows give 41.
constexpr int PocetZastupcu = 29;

// The values of a line: components and parts print no prices.
QStringList hodnotyRadkuNabidky(const TPolozkaMD &p)
{
    // An empty TYP means a product. The values below keep the order of SloupcePolozekNabidky,
    // because the table fill pairs them with the columns by position.
    const bool vyrobek = p.TYP.isEmpty();
    return {p.CVYR,
            p.NVYR,
            NumberMask::format(static_cast<long double>(p.DPH), QStringLiteral("### ### ##0.00")),
            NumberMask::format(static_cast<long double>(p.MNOZ), MaskaMnozstviNabidky),
            p.MJ,
            vyrobek ? recapAmount(p.CENA) : QString(),
            vyrobek ? recapAmount(p.CENA_CELK) : QString()};
}

// The table of the first placeholder: its row once per entry, each entry
// filled at the first placeholders left from the start.
void vyplnTabulkuNabidky(const QStringList &sloupce, const std::vector<QStringList> &radky)
{
    // A template without the placeholder of the first column has no such table, and the fill is
    // left out.
    if (!findFromStart(documentPlaceholder(sloupce.first())))
        return;
    // The repeated rows all carry the same placeholders. Each replacement uses up the first one
    // left, so the first entry lands in the first row, the second entry in the next, and so on;
    // this needs the rows repeated before any value is filled in.
    repeatFoundTableRow(qsizetype(radky.size()));
    for (const QStringList &radek : radky)
        for (qsizetype i = 0; i < sloupce.size(); ++i)
            replaceFirst(documentPlaceholder(sloupce[i]), radek.value(i));
}

// The progress window of the print, closed however it ends.
class PrubehTisku
{
public:
    explicit PrubehTisku(int maximum)
    {
        PrubehInit(QString(), QStringLiteral("Probíhá tisk nabídky ..."), maximum, 5);
    }
    ~PrubehTisku() { PrubehKonec(); }
    // A copy would call PrubehKonec a second time for the same window.
    PrubehTisku(const PrubehTisku &) = delete;
    PrubehTisku &operator=(const PrubehTisku &) = delete;
};
} // namespace

QString offerDocumentFileName(const QString &maska, int zakazka, const QString &nazev, const QString &sablona)
{
    // A blank mask counts as missing: order 1234 with the template nabidka.docx then gives
    // NABIDKA_1234.docx.
    const QString nazevSouboru =
        ProvedNahrady(maska.trimmed().isEmpty() ? VychoziMaskaSouboru : maska.trimmed(),
                      {{documentPlaceholder(QStringLiteral("ZAKAZKA")), QString::number(zakazka)},
                       {documentPlaceholder(QStringLiteral("NAZEV")), nazev.trimmed()}});
    // The extension is taken from the template, whatever the mask says; suffix returns it without
    // the dot, which is put back below.
    const QString pripona = QFileInfo(sablona.trimmed()).suffix();
    return NazevSouboruBezZnaku(nazevSouboru).trimmed() + (pripona.isEmpty() ? QString() : u'.' + pripona);
}

TPoleSoubNahrady offerDocumentPlaceholders(const OfferSource &zdroj)
{
    // The supplier's values come first and the customer's are appended; fillOfferDocument replaces
    // them in this order.
    TPoleSoubNahrady hodnoty = supplierPlaceholders(zdroj.banka);
    const auto pridej = [&hodnoty](const QString &nazev, const QString &hodnota) {
        hodnoty.append({documentPlaceholder(nazev), hodnota});
    };
    const OfferCustomer &o = zdroj.odberatel;
    pridej(QStringLiteral("ICO"), QString::number(o.ico));
    pridej(QStringLiteral("DRC"), o.drc);
    pridej(QStringLiteral("NAZEV1"), o.nazev1);
    pridej(QStringLiteral("NAZEV2"), o.nazev2);
    pridej(QStringLiteral("ULICE"), o.ulice);
    pridej(QStringLiteral("PSC"), o.psc);
    pridej(QStringLiteral("MESTO"), o.mesto);
    pridej(QStringLiteral("CELKEM_BD"), recapAmount(zdroj.rekap.celkembd));
    pridej(QStringLiteral("CELKEM"), recapAmount(zdroj.rekap.celkem));
    pridej(QStringLiteral("DATUM"), DatumText(QDate::currentDate()));
    pridej(QStringLiteral("ZAKAZKA_NAZEV"), zdroj.nazev);
    return hodnoty;
}

void fillOfferDocument(const OfferSource &zdroj, const TPoleSoubNahrady &hodnoty)
{
    // The order number is not among hodnoty, so it is replaced separately and makes no progress
    // step.
    replaceAll(documentPlaceholder(QStringLiteral("ZAKAZKA")), QString::number(zdroj.zakazka), true);
    for (const TSoubNahrady &hodnota : hodnoty) {
        replaceAll(hodnota.Text, hodnota.Nahrada, true);
        PrubehPosun();
    }
    std::vector<QStringList> polozky;
    for (const TPolozkaMD *p : offerLines(zdroj))
        polozky.push_back(hodnotyRadkuNabidky(*p));
    vyplnTabulkuNabidky(SloupcePolozekNabidky, polozky);
    // The steps are counted over all items of the source, as the maximum is, and not over the
    // lines that offerLines returned.
    for (size_t i = 0; i < zdroj.polozky.size(); ++i)
        PrubehPosun();
    std::vector<QStringList> rekapitulace;
    for (const RecapRow *r : offerRecapRows(zdroj)) {
        // The four texts go by position to ZAKLAD, ZAKLAD_CZK, DAN and DAN_CZK.
        rekapitulace.push_back({r->SL1, r->SL2, r->SL3, r->SL4});
        PrubehPosun();
    }
    vyplnTabulkuNabidky(SloupceRekapitulaceNabidky, rekapitulace);
    restorePlaceholderMarks();
}

bool TiskNabidkyDoDokumentu(const OfferSource &zdroj, const QString &kod, const QString &tiskarna)
{
    // Declared outside the try block because finishOpenDocument needs the name too.
    QString soubor;
    WordSpust();
    try {
        const QString sablona = SouborSablonyDokumentu(TQZ_F_DATA::instance().Connection(), kod);
        soubor = offerDocumentFileName(HodnotaParametru(QStringLiteral("MASKA_SOUB_NAB")), zdroj.zakazka,
                                       zdroj.nazev, sablona);
        WordOtevriKopiiSablony(sablona, soubor, {});
    } catch (const VelorError &chyba) {
        // Word was started before the template was looked up, so it is ended and released here
        // before the message appears.
        WordUkonci();
        WordUvolni();
        ukazChybuOperace(QStringLiteral("ERR4629"), chyba);
        return false;
    }
    return finishOpenDocument(soubor, QStringLiteral("ERR4641"), [&] {
        // The progress window lives until the end of this function, so it stays open during the
        // printing as well.
        const PrubehTisku prubeh(static_cast<int>(zdroj.polozky.size() + zdroj.rekap.radky.size()) +
                                 PocetZastupcu);
        fillOfferDocument(zdroj, offerDocumentPlaceholders(zdroj));
        WordTiskNaTiskarne(tiskarna);
    });
}
