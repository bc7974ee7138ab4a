/*
 * Fills a copy of a Word template with one invoice, then either prints it or hands back the bytes
 * of the saved file. buildInvoiceDocument settles the file name and the plain values first and
 * then opens the Word session; vyplnDokument works through the open document: numbers, plain
 * values, item tables, recap tables. The table and replace helpers share that open document as
 * hidden state and get no handle to it, so they make sense only between WordOtevriKopiiSablony and
 * WordZavri. A VelorError raised there reaches one catch block that ends the session and rethrows.
 */
#include "invoicing/logic/InvoiceDocument.h"

#include "core/NumberMask.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Vyhledavani.h"
#include "output/Word.h"
#include "output/WordTemplateFill.h"

#include <QFile>
#include <functional>

namespace
{

const QString MaskaCislaPolozky = QStringLiteral("### ### ##0.00");
const QString MaskaProcentaSlevy = QStringLiteral("##0.000");
// The suffixes let one template hold up to ten tables of the same kind: "#KOD#", then "#KOD_1#" to
// "#KOD_9#".
const QStringList PriponyTabulek = {QString(),
                                    QStringLiteral("_1"),
                                    QStringLiteral("_2"),
                                    QStringLiteral("_3"),
                                    QStringLiteral("_4"),
                                    QStringLiteral("_5"),
                                    QStringLiteral("_6"),
                                    QStringLiteral("_7"),
                                    QStringLiteral("_8"),
                                    QStringLiteral("_9")};
// The order must match the rows built by radkyPolozek and radekSlevy, because values are paired
// with columns by index. The first name also decides whether a table is present in the template.
const QStringList SloupcePolozek = {
    QStringLiteral("KOD"),       QStringLiteral("NAZEV"),  QStringLiteral("DPH"),
    QStringLiteral("MNOZ"),      QStringLiteral("MJ"),     QStringLiteral("CENA"),
    QStringLiteral("CENA_CELK"), QStringLiteral("PDODAK"), QStringLiteral("PPOZN")};
const QStringList SloupceRekapitulace = {QStringLiteral("ZAKLAD"), QStringLiteral("ZAKLAD_CZK"),
                                         QStringLiteral("DAN"), QStringLiteral("DAN_CZK")};
const QString ZastupcePoznamky = QStringLiteral("#Pozn:#");

QString cisloPolozky(double hodnota)
{
    return hodnota == 0 ? QString()
                        : NumberMask::format(static_cast<long double>(hodnota), MaskaCislaPolozky);
}

QString castkaDokumentu(Money hodnota)
{
    return documentAmount(hodnota, true);
}

// Zero gives an empty text, to go with the blank amount that castkaDokumentu prints beside it.
QString textZnamenka(Money hodnota, const QString &zaporna, const QString &kladna)
{
    if (hodnota.isZero())
        return {};
    return hodnota < Money() ? zaporna : kladna;
}

// One table per suffix whose first placeholder occurs: a row per entry,
// each filled at the first placeholders left from the start.
void vyplnTabulky(const QStringList &sloupce, const std::vector<QStringList> &radky,
                  const std::function<void()> &poTabulce = {})
{
    for (const QString &pripona : PriponyTabulek) {
        if (!findFromStart(documentPlaceholder(sloupce.first() + pripona)))
            continue;
        // The row is multiplied while it still holds its placeholders; filled first, its copies
        // would all carry the first entry's values.
        repeatFoundTableRow(qsizetype(radky.size()));
        // A filled placeholder disappears, so the first "#KOD#" takes row one's code and the next
        // search meets row two's. Empty values must be written as well, or the following row's
        // value would land in the gap.
        for (const QStringList &radek : radky)
            for (qsizetype i = 0; i < sloupce.size(); ++i)
                replaceFirst(documentPlaceholder(sloupce[i] + pripona), radek.value(i));
        if (poTabulce)
            poTabulce();
    }
}

// The row of the header discount or the skonto: its name, per cent and amount.
QStringList radekSlevy(const QString &nazev, double procento, Money castka)
{
    // Nine entries in the order of SloupcePolozek: the percentage goes to MNOZ, "%" to MJ and the
    // amount to CENA_CELK, so a 5 per cent discount reads as quantity 5 with the unit "%".
    return {{},
            nazev,
            {},
            NumberMask::format(static_cast<long double>(procento), MaskaProcentaSlevy),
            QStringLiteral("%"),
            {},
            castkaDokumentu(castka),
            {},
            {}};
}

std::vector<QStringList> radkyPolozek(const InvoiceDocumentSource &zdroj)
{
    std::vector<QStringList> radky;
    for (const TFakturaPolozka &p : zdroj.polozky) {
        // A line of kind "T" prints no rate, quantity, price or amount, even if its record holds
        // some.
        if (p.DRUH == QLatin1String("T"))
            radky.push_back({p.CVYR, p.NVYR, {}, {}, p.MJ, {}, {}, p.PDodak, p.PPozn});
        else
            radky.push_back({p.CVYR, p.NVYR, cisloPolozky(p.DPH), cisloPolozky(p.MNOZ), p.MJ,
                             castkaDokumentu(p.CENA), castkaDokumentu(p.CENA_CELK), p.PDodak, p.PPozn});
    }
    const rekapitulace &r = zdroj.rekap;
    // The discounts become extra rows after the last item. The amount decides, so a percentage
    // whose amount is zero adds no row.
    if (!r.sleva_celkem.isZero())
        radky.push_back(radekSlevy(QStringLiteral("Celková sleva/přirážka"), r.proc_celkem, r.sleva_celkem));
    if (!r.sleva_skontro.isZero())
        radky.push_back(radekSlevy(QStringLiteral("Sleva skontro"), r.proc_skontro, r.sleva_skontro));
    return radky;
}

std::vector<QStringList> tisteneRadkyRekapitulace(const InvoiceDocumentSource &zdroj)
{
    std::vector<QStringList> radky;
    for (const RecapRow &r : zdroj.radkyRekapitulace)
        if (r.TISK == QLatin1String("X"))
            radky.push_back({r.SL1, r.SL2, r.SL3, r.SL4});
    return radky;
}

QStringList radkyPoznamky(const QStringList &pozn)
{
    // Blank lines are dropped only when the whole note is blank: {"", "text", ""} keeps its three
    // rows, so the spacing within a note survives.
    return pozn.join(QString()).trimmed().isEmpty() ? QStringList() : pozn;
}

// What follows a recap table: the advance, the amount to pay and the rows
// of the note.
void vyplnZaRekapitulaci(const TFakturaHlavicka &h)
{
    replaceAll(QStringLiteral("#PUVKC_KC#"), castkaDokumentu(h.puvkc), false);
    // A puvkc of -100 is captioned as an advance or overpayment and 100 as a receivable.
    replaceAll(QStringLiteral("#PUVKC_TEXT#"),
               textZnamenka(h.puvkc, QStringLiteral("Záloha/přeplatek"), QStringLiteral("Pohledávka")),
               false);
    replaceAll(QStringLiteral("#KPLACENI#"), castkaDokumentu(h.kc_kplaceni), false);
    replaceAll(QStringLiteral("#KPLACENI_TEXT#"),
               textZnamenka(h.kc_kplaceni, QStringLiteral("Vracíme Kč"), QStringLiteral("K úhradě Kč")),
               false);
    // This runs after each recap table filled and takes the first note placeholder still left, so
    // a template may do without one.
    if (!findFromStart(ZastupcePoznamky))
        return;
    const QStringList radky = radkyPoznamky(h.pozn);
    repeatFoundTableRow(radky.size());
    for (const QString &radek : radky)
        replaceFirst(ZastupcePoznamky, radek);
}

void vyplnDokument(const InvoiceDocumentSource &zdroj, const TPoleSoubNahrady &hodnoty,
                   const std::function<void()> &krok)
{
    const TFakturaHlavicka &h = zdroj.hlavicka;
    WordNahradText(documentPlaceholder(QStringLiteral("FAKTURA")), QString::number(h.cisfa), true);
    replaceAll(documentPlaceholder(QStringLiteral("DODLIST")), QString::number(h.dodlist), false);
    replaceAll(documentPlaceholder(QStringLiteral("PUV_DOKL")), QString::number(h.storno_dokladu), false);
    // A step is counted for each value in the list, whether or not the template uses its
    // placeholder. krok is called unchecked and so must be callable.
    for (const TSoubNahrady &hodnota : hodnoty) {
        replaceAll(hodnota.Text, hodnota.Nahrada, false);
        krok();
    }
    vyplnTabulky(SloupcePolozek, radkyPolozek(zdroj));
    vyplnTabulky(SloupceRekapitulace, tisteneRadkyRekapitulace(zdroj), [&h] { vyplnZaRekapitulaci(h); });
    restorePlaceholderMarks();
}

QByteArray obsahSouboru(const QString &soubor)
{
    QFile file(soubor);
    if (!file.open(QIODevice::ReadOnly))
        throw VelorError(QStringLiteral("Dokument %1 nelze přečíst: %2").arg(soubor, file.errorString()));
    QByteArray obsah = file.readAll();
    // Closed before the removal, since Windows does not normally delete a file that is still open.
    file.close();
    // A file that cannot be deleted fails the whole build, although its bytes have been read by
    // then.
    if (!QFile::remove(soubor))
        throw VelorError(QStringLiteral("Soubor dokumentu %1 nelze smazat.").arg(soubor));
    return obsah;
}

} // namespace

BuiltInvoiceDocument buildInvoiceDocument(const InvoiceDocumentSource &vstup, const QString &kod, bool archiv,
                                          int kopie, const QString &tiskarna, const std::function<void()> &krok)
{
    // The empty lambda stands in for a missing krok, because calling an empty std::function throws
    // std::bad_function_call. Archive mode ignores krok altogether.
    const std::function<void()> posun = !archiv && krok ? krok : [] {};
    // A copy, so that zeroing the numbers below does not reach the caller's invoice.
    InvoiceDocumentSource zdroj = vstup;
    if (!archiv) {
        // A document printed before booking carries no numbers.
        zdroj.hlavicka.dodlist = 0;
        zdroj.hlavicka.cisfa = 0;
    }
    // Bound after the zeroing, so in print mode the file name also gets invoice number 0.
    const TFakturaHlavicka &h = zdroj.hlavicka;
    const QString sablona = SouborSablonyDokumentu(TQZ_F_DATA::instance().Connection(), kod);
    BuiltInvoiceDocument dokument;
    dokument.soubor = invoiceDocumentFileName(
        HodnotaParametru(QStringLiteral("MASKA_SOUB_FA")), h,
        PolePartneraText(h.p_ico, h.p_orgj, QStringLiteral("zkratka"), true), sablona);
    // Collected before Word starts, so that a failure while reading parameters or code lists
    // leaves no session to end.
    const TPoleSoubNahrady hodnoty = invoiceDocumentPlaceholders(zdroj);

    bool otevreno = false;
    WordSpust();
    try {
        WordOtevriKopiiSablony(sablona, dokument.soubor, {});
        // Set only once the copy is open, so an earlier failure does not delete a file of that
        // name.
        otevreno = true;
        vyplnDokument(zdroj, hodnoty, posun);
        if (archiv) {
            WordUlozJako(dokument.soubor);
            // The document is closed before its bytes are read, so that Word no longer holds the
            // saved file.
            WordZavri({});
            dokument.obsah = obsahSouboru(dokument.soubor);
        } else {
            for (int i = 0; i < kopie; ++i) {
                WordTiskNaTiskarne(tiskarna);
                posun();
            }
            WordZavri(dokument.soubor);
        }
    } catch (const VelorError &) {
        // The session ends before the removal below, because a document still open in Word can
        // keep its file locked.
        WordUkonci();
        WordUvolni();
        if (otevreno)
            QFile::remove(dokument.soubor);
        throw;
    }
    WordUkonci();
    WordUvolni();
    return dokument;
}
