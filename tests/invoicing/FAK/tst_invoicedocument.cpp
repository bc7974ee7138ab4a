/*
 * Drives the whole path from an in-memory invoice to a finished Word document. A test writes a
 * template into a temporary folder, registers it in the table cis15, runs the builder or the
 * archiver on the invoice from faktura(), and compares the text read back from the resulting
 * package. Folders, lookup rows and the signed-in user are set up once and shared, while document
 * registrations, archived rows and the file name mask are cleared before each run. Expected texts
 * therefore depend both on faktura() and on the rows inserted by initTestCase(), and a change in
 * either place must be matched in the other.
 */
#include "tests/support/TestMoney.h"
#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "output/LibreOffice.h"
#include "frame/output/PrintServices.h"
#include "output/Word.h"
#include "invoicing/FAK/InvoiceDocument.h"
#include "invoicing/FAK/InvoiceDocumentArchive.h"
#include "invoicing/logic/InvoiceDocumentArchive.h"
#include "records/TDokumenty.h"
#include "tests/frame/output/DocxFixture.h"
#include "tests/frame/output/FakePrintServices.h"
#include "tests/frame/output/PdfText.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace DocxFixture;
using namespace Qt::StringLiterals;

// Invoice documents filled from small templates and read back: the item and
// recap tables with their extra rows, what follows a recap table, the
// placeholders, escaping, the file name, printing, archiving by group and
// the rebuilding of an archived document.
class TestInvoiceDocument : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase() once before the tests and init() before each test run, which
    // means once per data row. A slot ending in _data supplies the rows for the slot of the same
    // name without that ending.
    void initTestCase();
    void init();
    void itemTableRows_data();
    void itemTableRows();
    void tablesOfEachSuffixFilledApart();
    void afterRecapTable_data();
    void afterRecapTable();
    void placeholders_data();
    void placeholders();
    void valuesEscapedAndFilledOnce();
    void fileName_data();
    void fileName();
    void printMode();
    void printWithoutPrinter();
    void choiceOfDocument();
    void archivesChosenGroup();
    void failingTemplateFailsArchive();
    void rebuildKeepsOldRowOnFailure();
    void rebuildReplacesRow();

private:
    TestDatabase m_database;
    // Holds the templates (dokum), the builder's working files (temp) and, directly in the root,
    // the results that the tests write out to read. The folder is deleted with the test object.
    QTemporaryDir m_root;

    QString path(const QString &name) const { return QDir(m_root.path()).filePath(name); }
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
};

namespace
{

constexpr int DodlistDokumentu = 555;
constexpr int FakturaDokumentu = 2024017;
// One template cell per part between the bars. The text read back joins the cells of a row with
// the same bar, so an expected row can be matched to this list by position.
const QString ItemRow = u"#KOD#|#NAZEV#|#DPH#|#MNOZ#|#MJ#|#CENA#|#CENA_CELK#|#PDODAK#|#PPOZN#"_s;


// The last two texts are derived from the code, giving D-A1 and P-A1 for A1, so a value printed in
// the wrong column or taken from another item shows up in the comparison.
TFakturaPolozka polozka(const QString &druh, const QString &kod, const QString &nazev, double dph,
                        double mnoz, const char *cena, const char *celkem)
{
    TFakturaPolozka p;
    p.DRUH = druh;
    p.CVYR = kod;
    p.NVYR = nazev;
    p.MJ = u"ks"_s;
    p.DPH = dph;
    p.MNOZ = mnoz;
    p.CENA = castka(cena);
    p.CENA_CELK = castka(celkem);
    p.PDodak = u"D-"_s + kod;
    p.PPozn = u"P-"_s + kod;
    return p;
}

// The fourth text is the second with " D" added, which keeps the four columns distinguishable.
// Only rows with tisk set to X are expected in the output.
RecapRow recapRow(const QString &sl1, const QString &sl2, const QString &tisk)
{
    RecapRow r;
    r.SL1 = sl1;
    r.SL2 = sl2;
    r.SL3 = u"Daň:"_s;
    r.SL4 = sl2 + u" D"_s;
    r.TISK = tisk;
    return r;
}

// A booked invoice: goods, a text line (its amounts set, yet not printed)
// and two printed recap rows beside one that is not.
InvoiceDocumentSource faktura()
{
    InvoiceDocumentSource z;
    TFakturaHlavicka &h = z.hlavicka;
    h.dodlist = DodlistDokumentu;
    h.cisfa = FakturaDokumentu;
    h.obdobi = 202403;
    h.storno_dokladu = 77;
    // Number 1234 with unit 0 matches the partner row inserted in initTestCase(), which supplies
    // the abbreviation for file names. In the document the number is padded to eight digits,
    // 00001234.
    h.p_ico = 1234;
    h.p_orgj = 0;
    h.p_drc = u"CZ00001234"_s;
    h.p_drc_s = u"CZ699"_s;
    h.p_nazev1 = u"Příjemce s.r.o."_s;
    h.p_mesto = u"Brno"_s;
    h.o_nazev1 = u"Odběratel a.s."_s;
    h.o_mesto = u"Olomouc"_s;
    // The bank code, like the centre 5000 and the order 901 below, points to a row inserted in
    // initTestCase(). The document prints the names found there, for example Komerční and
    // Velkoobchod.
    h.d_b_kod = u"KB"_s;
    h.stredisko = 5000;
    h.zakazka = 901;
    h.pohyb = 51;
    h.pohyb_n = u"Prodej"_s;
    h.dat_vys = QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    h.dat_dph = QDateTime(QDate(2024, 3, 4), QTime(0, 0));
    h.dat_spla = QDateTime(QDate(2024, 3, 19), QTime(0, 0));
    h.fuhrady = u"převodem"_s;
    h.objednavka = u"OBJ-7"_s;
    h.puvkc = castka("0");
    h.kc_kplaceni = castka("1234.5");
    z.polozky = {polozka(u"S"_s, u"A1"_s, u"Deska"_s, 21, 2, "1000.25", "2000.50"),
                 polozka(u"T"_s, u"T1"_s, u"Jen text"_s, 21, 1, "5", "5")};
    z.radkyRekapitulace = {recapRow(u"Základ 21 %"_s, u"2 000,50"_s, u"X"_s),
                           recapRow(u"Nepsat"_s, u"9"_s, QString()),
                           recapRow(u"Celkem"_s, u"2 420,61"_s, u"X"_s)};
    // These totals differ from the amount to pay, 1234.5, so #CELKEM#, #CELKEM_BD# and #KPLACENI#
    // cannot stand in for one another unnoticed.
    z.rekap.celkem = castka("2421");
    z.rekap.celkembd = castka("2000.50");
    return z;
}

// The target folder comes from wordProstredi(), so this works only after initTestCase() has
// pointed it at the temporary folders. A template of the same name is meant to be written anew by
// each test that uses it.
void writeTemplate(const QString &soubor, const QString &body, const QString &header = {})
{
    write(QDir(wordProstredi().dokumenty).filePath(soubor), body, header);
}

// Registers a template under a code. A p1 of X marks it as an invoice document, and p2 is the
// group by which archiving selects it; an empty p1 keeps it out of both the choice and the
// archive.
void addDocument(const QString &kod, const QString &soubor, const QString &p2, const QString &p1 = u"X"_s)
{
    Sql::exec(TQZ_F_DATA::instance().Connection(),
              u"insert into cis15 (kod, obsah, soubor, p1, p2, p3) values (?, ?, ?, ?, ?, 'X')"_s,
              {kod, u"Dokument "_s + kod, soubor, p1, p2});
}

// The package reader works on a file, so the bytes are written out first. The file stays at the
// given path, and callers rely on that to read further parts or convert it. A failed write returns
// a marker text, which makes the comparison fail with a readable reason.
QStringList bodyOf(const QByteArray &docx, const QString &where)
{
    QFile file(where);
    if (!file.open(QIODevice::WriteOnly) || file.write(docx) != docx.size())
        return {u"<not written>"_s};
    // Closing flushes the buffered bytes; without it the reader could open an incomplete package.
    file.close();
    return texts(part(where, u"word/document.xml"_s));
}

// A document archived earlier for the delivery note.
TDokumenty archivedRow()
{
    TDokumenty stary;
    stary.dodlist = DodlistDokumentu;
    stary.dokument = u"FA"_s;
    stary.obsah = stary.celytext = QByteArrayLiteral("puvodni");
    // Storing the row comes before returning it because the callers use its id to say which
    // archived document is to be rebuilt.
    stary.Zapis(AkceNew);
    return stary;
}

} // namespace

void TestInvoiceDocument::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    QVERIFY(m_root.isValid());
    m_database.createSeededAndConnect();
    prihlas(u"fakturant"_s, true);
    Relace().AktualniObdobi = u"202403"_s;
    QDir root(m_root.path());
    QVERIFY(root.mkpath(u"dokum"_s) && root.mkpath(u"temp"_s));
    // The builder takes its template folder and working folder from this shared setting, so both
    // folders are created first.
    wordProstredi() = {path(u"dokum"_s), path(u"temp"_s), m_root.path()};

    // The seeded database may already hold rows under these keys, so they are removed before the
    // known values go in. The code equals the name signed in above, and the expected issuer "Eva
    // Nováková" is put together from jmeno and prijmeni, not taken from obsah, which has the
    // opposite order.
    Sql::exec(db(), u"delete from cis12 where kod = ?"_s, {u"fakturant"_s});
    Sql::exec(db(), u"insert into cis12 (kod, obsah, prijmeni, jmeno, telefon) values (?, ?, ?, ?, ?)"_s,
              {u"fakturant"_s, u"Nováková Eva"_s, u"Nováková"_s, u"Eva"_s, u"+420 111"_s});
    // Supplier details are read from these parameters by code: NAZEV1 fills #DOD_NAZEV1#, and
    // DRC_S fills #DOD_DRC_SKUP# with CZ700.
    for (const auto &[kod, hodnota] :
         {std::pair{u"NAZEV1"_s, u"Dodavatel s.r.o."_s}, std::pair{u"ICO"_s, u"87654321"_s},
          std::pair{u"DRC_S"_s, u"CZ700"_s}, std::pair{u"WWW"_s, u"www.dodavatel.cz"_s}}) {
        Sql::exec(db(), u"delete from zaklparam where kod = ?"_s, {kod});
        Sql::exec(db(), u"insert into zaklparam (kod, poradi, hodnota) values (?, 0, ?)"_s, {kod, hodnota});
    }
    Sql::exec(db(), u"delete from cis07"_s);
    Sql::exec(
        db(),
        u"insert into cis07 (kod, obsah, banka, pred, ucet, symbol, sidlo) values (?, ?, ?, ?, ?, ?, ?)"_s,
        {u"KB"_s, u"Komerční"_s, u"0100"_s, u"19"_s, u"123456789"_s, u"KOMBCZPP"_s, u"Praha"_s});
    Sql::exec(db(), u"delete from cis01"_s);
    Sql::exec(db(), u"insert into cis01 (kod, obsah) values (?, ?)"_s, {5000, u"Velkoobchod"_s});
    Sql::exec(db(), u"insert into zakazky (zakazka, p_nazev1) values (?, ?)"_s, {901, u"Stavba Lipová"_s});
    Sql::exec(db(), u"insert into partneri (ico, orgj, zkratka, nazev1) values (?, ?, ?, ?)"_s,
              {1234, 0, u"PRIJ"_s, u"Příjemce s.r.o."_s});
}

// Leaves no templates, archived documents or file name mask from the previous run, so tests can
// count rows from zero. The partner's abbreviation is not reset here; fileName() puts it back
// itself.
void TestInvoiceDocument::init()
{
    Sql::exec(db(), u"delete from cis15"_s);
    Sql::exec(db(), u"delete from dokumenty"_s);
    Sql::exec(db(), u"delete from zaklparam where kod = ?"_s, {u"MASKA_SOUB_FA"_s});
}

void TestInvoiceDocument::itemTableRows_data()
{
    QTest::addColumn<QString>("slevaCelkem");
    QTest::addColumn<QString>("slevaSkontro");
    QTest::addColumn<QStringList>("extraRows");

    const QString goods = u"A1|Deska|21,00|2,00|ks|1 000,25|2 000,50|D-A1|P-A1"_s;
    // A text item keeps its code, name, unit and the two notes, but tax rate, quantity, price and
    // total stay blank even though faktura() sets them.
    const QString text = u"T1|Jen text|||ks|||D-T1|P-T1"_s;
    // Discount rows reuse the item columns: the percentage stands in the quantity column with
    // three decimals, % in the unit column and the amount in the total column.
    const QString discount = u"|Celková sleva/přirážka||5,000|%||-100,03||"_s;
    const QString skonto = u"|Sleva skontro||2,500|%||-47,52||"_s;
    // Both percentages are set to 5 and 2.5 in every case, so this row proves that the amount, not
    // the percentage, decides whether a discount row is added.
    QTest::newRow("neither") << u"0"_s << u"0"_s << QStringList{goods, text};
    QTest::newRow("header discount only") << u"-100.03"_s << u"0"_s << QStringList{goods, text, discount};
    QTest::newRow("skonto only") << u"0"_s << u"-47.52"_s << QStringList{goods, text, skonto};
    QTest::newRow("both") << u"-100.03"_s << u"-47.52"_s << QStringList{goods, text, discount, skonto};
}

void TestInvoiceDocument::itemTableRows()
{
    QFETCH(QString, slevaCelkem);
    QFETCH(QString, slevaSkontro);
    QFETCH(QStringList, extraRows);

    writeTemplate(u"polozky.docx"_s, paragraph({u"Faktura #FAKTURA#"_s}) +
                                         table({row({u"Kód"_s, u"Název"_s}), row(ItemRow.split(u'|'))}) +
                                         paragraph({u"Konec"_s}));
    addDocument(u"FA"_s, u"polozky.docx"_s, {});
    InvoiceDocumentSource z = faktura();
    z.rekap.proc_celkem = 5;
    z.rekap.proc_skontro = 2.5;
    // The temporary byte array lives until the end of the full statement, so the pointer stays
    // valid for the call. Storing the pointer in a variable first would leave it dangling.
    z.rekap.sleva_celkem = castka(slevaCelkem.toLatin1().constData());
    z.rekap.sleva_skontro = castka(slevaSkontro.toLatin1().constData());

    // The value true asks for the finished document as bytes in obsah, and zero is the number of
    // printed copies.
    const BuiltInvoiceDocument d = buildInvoiceDocument(z, u"FA"_s, true, 0);
    QCOMPARE(bodyOf(d.obsah, path(u"vysledek.docx"_s)),
             (QStringList{u"Faktura 2024017"_s, u"Kód|Název"_s} + extraRows + QStringList{u"Konec"_s}));
    // The path of the working file is still reported, but the file itself must be gone once its
    // content has been read into obsah.
    QVERIFY2(!QFileInfo::exists(d.soubor), qPrintable(d.soubor));
}

// Placeholders without a suffix and those ending in _1 belong to separate tables, and each table
// gets the full set of rows. The dash paragraphs show where the rows of one table stop. The recap
// row "Nepsat" is missing from both recap tables because it has no print mark.
void TestInvoiceDocument::tablesOfEachSuffixFilledApart()
{
    // The second tables name their columns in another order.
    writeTemplate(u"dve.docx"_s,
                  table({row({u"#KOD#"_s, u"#NAZEV#"_s})}) + paragraph({u"-"_s}) +
                      table({row({u"#CENA_CELK_1#"_s, u"#NAZEV_1#"_s, u"#KOD_1#"_s})}) + paragraph({u"-"_s}) +
                      table({row({u"#ZAKLAD#"_s, u"#ZAKLAD_CZK#"_s})}) + paragraph({u"-"_s}) +
                      table({row({u"#DAN_CZK_1#"_s, u"#DAN_1#"_s, u"#ZAKLAD_1#"_s})}) + paragraph({u"-"_s}));
    addDocument(u"FA"_s, u"dve.docx"_s, {});

    const BuiltInvoiceDocument d = buildInvoiceDocument(faktura(), u"FA"_s, true, 0);
    QCOMPARE(bodyOf(d.obsah, path(u"vysledek.docx"_s)),
             (QStringList{u"A1|Deska"_s, u"T1|Jen text"_s, u"-"_s, u"2 000,50|Deska|A1"_s, u"|Jen text|T1"_s,
                          u"-"_s, u"Základ 21 %|2 000,50"_s, u"Celkem|2 420,61"_s, u"-"_s,
                          u"2 000,50 D|Daň:|Základ 21 %"_s, u"2 420,61 D|Daň:|Celkem"_s, u"-"_s}));
}

void TestInvoiceDocument::afterRecapTable_data()
{
    QTest::addColumn<bool>("recapTable");
    QTest::addColumn<QStringList>("note");
    QTest::addColumn<QString>("puvkc");
    QTest::addColumn<QString>("kplaceni");
    QTest::addColumn<QStringList>("expected");

    // #KPLACENI# is also one of the header's placeholders, filled in any template.
    QTest::newRow("no recap table: left as they are")
        << false << QStringList{u"první"_s} << u"100"_s << u"-1234.5"_s
        << QStringList{u"#PUVKC_TEXT# #PUVKC_KC#"_s, u"#KPLACENI_TEXT# -1 234,50"_s, u"#Pozn:#"_s,
                       u"Konec"_s};
    // A zero puvkc leaves both its placeholders empty, and only the space between them in the
    // template remains. The note table grows to one row per note line.
    QTest::newRow("note of two lines, to pay")
        << true << QStringList{u"Děkujeme"_s, u"za nákup"_s} << u"0"_s << u"1234.5"_s
        << QStringList{u"Základ 21 %"_s, u"Celkem"_s,   u" "_s,    u"K úhradě Kč 1 234,50"_s,
                       u"Děkujeme"_s,    u"za nákup"_s, u"Konec"_s};
    // Signs choose the wording: -300 is an advance or overpayment, and -1234.5 to pay becomes a
    // refund. With no note the whole note table disappears, leaving no empty row before "Konec".
    QTest::newRow("no note, refund and advance")
        << true << QStringList{} << u"-300"_s << u"-1234.5"_s
        << QStringList{u"Základ 21 %"_s, u"Celkem"_s, u"Záloha/přeplatek -300,00"_s,
                       u"Vracíme Kč -1 234,50"_s, u"Konec"_s};
    // A note holding a single empty line counts as no note. A positive puvkc reads as a claim, and
    // a zero amount to pay loses its caption but still prints 0,00 after the space.
    QTest::newRow("empty note line only, claim")
        << true << QStringList{QString()} << u"250"_s << u"0"_s
        << QStringList{u"Základ 21 %"_s, u"Celkem"_s, u"Pohledávka 250,00"_s, u" 0,00"_s, u"Konec"_s};
}

void TestInvoiceDocument::afterRecapTable()
{
    QFETCH(bool, recapTable);
    QFETCH(QStringList, note);
    QFETCH(QString, puvkc);
    QFETCH(QString, kplaceni);
    QFETCH(QStringList, expected);

    // The same paragraphs and note table follow in every case; only the leading recap table comes
    // and goes, so any difference in how they are filled is due to that table.
    writeTemplate(u"rekap.docx"_s, (recapTable ? table({row({u"#ZAKLAD#"_s})}) : QString()) +
                                       paragraph({u"#PUVKC_TEXT# #PUVKC_KC#"_s}) +
                                       paragraph({u"#KPLACENI_TEXT# #KPLACENI#"_s}) +
                                       table({row({u"#Pozn:#"_s})}) + paragraph({u"Konec"_s}));
    addDocument(u"FA"_s, u"rekap.docx"_s, {});
    InvoiceDocumentSource z = faktura();
    z.hlavicka.pozn = note;
    z.hlavicka.puvkc = castka(puvkc.toLatin1().constData());
    z.hlavicka.kc_kplaceni = castka(kplaceni.toLatin1().constData());

    const BuiltInvoiceDocument d = buildInvoiceDocument(z, u"FA"_s, true, 0);
    QCOMPARE(bodyOf(d.obsah, path(u"vysledek.docx"_s)), expected);
}

void TestInvoiceDocument::placeholders_data()
{
    QTest::addColumn<bool>("withRecipient");
    QTest::addColumn<QStringList>("expected");

    // The values follow the order of the template in placeholders(). Dates print without leading
    // zeros, in the order issue, due and tax date: 5.3., 19.3. and 4.3.2024.
    const QString common =
        u"Dodavatel s.r.o.|87654321|CZ700|www.dodavatel.cz|Komerční|0100|19|123456789|KOMBCZPP|"
        u"Praha|Odběratel a.s.|Olomouc|5.3.2024|19.3.2024|4.3.2024|převodem|2 000,50|2 421,00|"
        u"OBJ-7|51|Prodej|202403|5000|Velkoobchod|Stavba Lipová|0,00|1 234,50|Eva Nováková|"
        u"+420 111|555|77"_s;
    QTest::newRow("recipient") << true
                               << QStringList{common, u"00001234|CZ00001234|CZ699|Příjemce s.r.o.|Brno"_s};
    // Only p_nazev1 is cleared, while the recipient's number and tax numbers stay set in the
    // header. They must print empty all the same, so that the customer's name never appears beside
    // the recipient's identifiers.
    QTest::newRow("customer in place of an empty recipient")
        << false << QStringList{common, u"|||Odběratel a.s.|Olomouc"_s};
}

void TestInvoiceDocument::placeholders()
{
    QFETCH(bool, withRecipient);
    QFETCH(QStringList, expected);

    writeTemplate(
        u"udaje.docx"_s,
        paragraph(
            {u"#DOD_NAZEV1#|#DOD_ICO#|#DOD_DRC_SKUP#|#DOD_WWW#|#DOD_B_NAZEV#|#DOD_B_BANKA#|#DOD_B_PRED#|"
             u"#DOD_B_UCET#|#DOD_B_SYMBOL#|#DOD_B_SIDLO#|#ODB_NAZEV1#|#ODB_MESTO#|#DATVYS#|#DATSPLA#|#DATDAN#"
             u"|"
             u"#FORMA_UHRADY#|#CELKEM_BD#|#CELKEM#|#OBJEDNAVKA#|#POHYB#|#POHYB_N#|#OBDOBI#|#STREDISKO#|"
             u"#STREDISKO_N#|#ZAK_PRIJEMCE#|#PUVKC#|#KPLACENI#|#VYSTAVIL#|#OPER_TELEFON#|#DODLIST#|"
             u"#PUV_DOKL#"_s}) +
            paragraph({u"#ICO#|#DRC#|#DRC_SKUP#|#NAZEV1#|#MESTO#"_s}),
        paragraph({u"Faktura č. #FAKTURA#, #DATVYS#"_s}));
    addDocument(u"FA"_s, u"udaje.docx"_s, {});
    InvoiceDocumentSource z = faktura();
    if (!withRecipient)
        z.hlavicka.p_nazev1.clear();

    const BuiltInvoiceDocument d = buildInvoiceDocument(z, u"FA"_s, true, 0);
    // This call also writes the file from which the page header is read next, so it has to come
    // first.
    QCOMPARE(bodyOf(d.obsah, path(u"vysledek.docx"_s)), expected);
    // The page header gets the invoice number only.
    QCOMPARE(texts(part(path(u"vysledek.docx"_s), u"word/header1.xml"_s)),
             QStringList{u"Faktura č. 2024017, #DATVYS#"_s});
}

void TestInvoiceDocument::valuesEscapedAndFilledOnce()
{
    writeTemplate(u"znaky.docx"_s, paragraph({u"#ODB_NAZEV1#/#NAZEV1#/#DATVYS#"_s}) +
                                       table({row({u"#KOD#"_s, u"#NAZEV#"_s})}));
    addDocument(u"FA"_s, u"znaky.docx"_s, {});
    InvoiceDocumentSource z = faktura();
    // Values that look like placeholders must come out literally. A second replacing pass would
    // turn this #NAZEV1# into the recipient's name, which is itself #DATVYS#, and then into a
    // date. Only the template's own #DATVYS# becomes 5.3.2024.
    z.hlavicka.o_nazev1 = u"A & <B> #NAZEV1#"_s;
    z.hlavicka.p_nazev1 = u"#DATVYS#"_s;
    // The first item carries the row's own placeholders as its values. The second shows that each
    // row starts from the untouched template row: it must read B2|Dub, with nothing left over from
    // the first.
    z.polozky = {polozka(u"S"_s, u"#KOD#"_s, u"Smrk & <buk> #NAZEV#"_s, 21, 1, "1", "1"),
                 polozka(u"S"_s, u"B2"_s, u"Dub"_s, 21, 1, "1", "1")};

    const BuiltInvoiceDocument d = buildInvoiceDocument(z, u"FA"_s, true, 0);
    QCOMPARE(
        bodyOf(d.obsah, path(u"vysledek.docx"_s)),
        (QStringList{u"A & <B> #NAZEV1#/#DATVYS#/5.3.2024"_s, u"#KOD#|Smrk & <buk> #NAZEV#"_s, u"B2|Dub"_s}));
    // The text helper returns unescaped characters, so the escaping itself can be checked only in
    // the raw XML.
    const QByteArray xml = part(path(u"vysledek.docx"_s), u"word/document.xml"_s);
    QVERIFY2(xml.contains("Smrk &amp; &lt;buk&gt;"), xml.constData());
}

void TestInvoiceDocument::fileName_data()
{
    QTest::addColumn<QString>("maska");
    QTest::addColumn<QString>("zkratka");
    QTest::addColumn<QString>("expected");

    // A null mask means that no parameter row is stored, which brings in the default name. An
    // empty string would be stored as a mask.
    QTest::newRow("default mask") << QString() << u"PRIJ"_s << u"FAKTURA_2024_2024017.docx"_s;
    // Spaces around the mask and around the abbreviation are both trimmed, while #RR# gives the
    // two-digit year and #RRRR# the full one.
    QTest::newRow("every replacement")
        << u" #ZKRATKA#-#RR#-#RRRR#-#FAKTURA# "_s << u" PRIJ "_s << u"PRIJ-24-2024-2024017.docx"_s;
    // Each slash becomes a dot, so "../../x" turns into six dots and an x: two, one, two, one. The
    // name then cannot lead out of the working folder.
    QTest::newRow("abbreviation with folders")
        << u"#ZKRATKA#_#FAKTURA#"_s << u"../../x"_s << u"......x_2024017.docx"_s;
    // The backslash becomes a dot and the colon a space, so a\b:c gives "a.b c".
    QTest::newRow("abbreviation with a drive and backslash")
        << u"#ZKRATKA#"_s << u"a\\b:c"_s << u"a.b c.docx"_s;
}

void TestInvoiceDocument::fileName()
{
    QFETCH(QString, maska);
    QFETCH(QString, zkratka);
    QFETCH(QString, expected);

    if (!maska.isNull())
        Sql::exec(db(), u"insert into zaklparam (kod, poradi, hodnota) values ('MASKA_SOUB_FA', 0, ?)"_s,
                  {maska});
    Sql::exec(db(), u"update partneri set zkratka = ? where ico = 1234"_s, {zkratka});
    writeTemplate(u"nazev.docx"_s, paragraph({u"#FAKTURA#"_s}));
    addDocument(u"FA"_s, u"nazev.docx"_s, {});

    const BuiltInvoiceDocument d = buildInvoiceDocument(faktura(), u"FA"_s, true, 0);
    QCOMPARE(QFileInfo(d.soubor).fileName(), expected);
    // Checking the folder as well as the name shows that the mask and abbreviation changed only
    // the last part of the path.
    QCOMPARE(QFileInfo(d.soubor).absolutePath(), QFileInfo(wordProstredi().docasna).absoluteFilePath());
    QCOMPARE(bodyOf(d.obsah, path(u"vysledek.docx"_s)), QStringList{u"2024017"_s});
    // Restores the abbreviation from initTestCase(), since init() does not touch the partner
    // table.
    Sql::exec(db(), u"update partneri set zkratka = 'PRIJ' where ico = 1234"_s);
}

void TestInvoiceDocument::printMode()
{
    if (!PdfText::canConvert())
        QSKIP("LibreOffice or pdftotext is not installed");
    // The spooler is a script that keeps each document it is given.
    QVERIFY(QDir(m_root.path()).mkpath(u"bin"_s));
    QFile lp(path(u"bin/lp"_s));
    QVERIFY(lp.open(QIODevice::WriteOnly));
    // The script logs its first two arguments, then walks through all of them to find the last,
    // which is the document, and copies it. Each call adds a line to the log but overwrites the
    // PDF, so the log counts copies and the PDF shows the last one. The %s is for the shell's
    // printf; only %1 and %2 are filled by arg().
    lp.write(
        u"#!/bin/sh\nprintf '%s\\n' \"$1 $2\" >> '%1'\nfor a; do last=\"$a\"; done\ncp \"$last\" '%2'\n"_s
            .arg(path(u"lp-calls.txt"_s), path(u"printed.pdf"_s))
            .toUtf8());
    lp.close();
    QVERIFY(lp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray oldPath = qgetenv("PATH");
    // The script's folder goes in front, so lp resolves to it before any installed spooler, while
    // the remaining tools are still found.
    qputenv("PATH", path(u"bin"_s).toLocal8Bit() + ':' + oldPath);
    FakePrintServices printers;
    nastavAktualniTiskarnu(u"Sklad"_s);

    writeTemplate(u"tisk.docx"_s, paragraph({u"Faktura #FAKTURA# dodací list #DODLIST#"_s}) +
                                      table({row({u"#KOD#"_s, u"#NAZEV#"_s})}));
    addDocument(u"FA"_s, u"tisk.docx"_s, {});
    const InvoiceDocumentSource z = faktura();
    ScriptedMessages messages;
    // The value false selects printing and 2 is the number of copies, which shows up as two
    // spooler calls for the printer set above.
    const BuiltInvoiceDocument d = buildInvoiceDocument(z, u"FA"_s, false, 2, documentPrinterName({}));
    // Restored before the checks, because a failed QCOMPARE leaves the function at once and the
    // changed path would reach later tests.
    qputenv("PATH", oldPath);

    // Printing uses 0 in place of the invoice and delivery note numbers, in the file name as well
    // as in the text, although faktura() supplies both. No bytes are returned and the working file
    // is removed.
    QCOMPARE(QFileInfo(d.soubor).fileName(), u"FAKTURA_2024_0.docx"_s);
    QVERIFY(!QFileInfo::exists(d.soubor));
    QVERIFY(d.obsah.isEmpty());
    QFile calls(path(u"lp-calls.txt"_s));
    QVERIFY(calls.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(calls.readAll()), u"-d Sklad\n-d Sklad\n"_s);
    const QString text = PdfText::of(path(u"printed.pdf"_s));
    QVERIFY2(text.contains(u"Faktura 0 dodací list 0"_s), qPrintable(text));
    QVERIFY2(text.contains(u"Deska"_s), qPrintable(text));
    QVERIFY(messages.shown().isEmpty());
}

void TestInvoiceDocument::printWithoutPrinter()
{
    FakePrintServices printers;
    printers.printers.clear();
    writeTemplate(u"tisk.docx"_s, paragraph({u"#FAKTURA#"_s}));
    addDocument(u"FA"_s, u"tisk.docx"_s, {});
    ScriptedMessages messages;
    QByteArray obsah;
    // With no printer available the call returns false and shows exactly one message instead of
    // throwing.
    QVERIFY(!VytvorDokumentFaktury(faktura(), u"FA"_s, false, obsah, 1));
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().first().text, TextWordNeniProTisk);
    // Archiving needs neither a printer nor LibreOffice.
    QVERIFY(VytvorDokumentFaktury(faktura(), u"FA"_s, true, obsah, 0));
    QCOMPARE(bodyOf(obsah, path(u"vysledek.docx"_s)), QStringList{u"2024017"_s});
}

void TestInvoiceDocument::choiceOfDocument()
{
    int asked = 0;
    int answer = 0;
    // Stands in for the selection dialog and counts its calls. A wrong title or any number of rows
    // other than two returns -1 instead of the prepared answer.
    const UkazSeznam ukaz = [&](const QString &, SeznamKVyberu &seznam, int, const QString &titulek, bool,
                                bool) {
        ++asked;
        if (titulek != u"Vyberte druh dokumentu"_s || seznam.pocetRadku() != 2)
            return -1;
        return answer;
    };
    // With nothing registered the result is empty and no dialog opens. JINY, added next without
    // the invoice mark, is not offered, so FA1 is the single candidate and is taken without
    // asking.
    QCOMPARE(VyberDruhDokumentu(ukaz), QString());
    addDocument(u"JINY"_s, u"x.docx"_s, {}, QString());
    addDocument(u"FA1"_s, u"x.docx"_s, {});
    QCOMPARE(VyberDruhDokumentu(ukaz), u"FA1"_s);
    QCOMPARE(asked, 0);
    addDocument(u"FA2"_s, u"x.docx"_s, {});
    // An answer of 2 picks the second row, so answers count from one. The answer 0 below, no row
    // at all, falls back to the first document.
    answer = 2;
    QCOMPARE(VyberDruhDokumentu(ukaz), u"FA2"_s);
    answer = 0;
    QCOMPARE(VyberDruhDokumentu(ukaz), u"FA1"_s);
    QCOMPARE(asked, 2);
}

void TestInvoiceDocument::archivesChosenGroup()
{
    writeTemplate(u"a.docx"_s, paragraph({u"A #FAKTURA#"_s}));
    writeTemplate(u"b.docx"_s, paragraph({u"B #FAKTURA#"_s}));
    writeTemplate(u"c.docx"_s, paragraph({u"C #FAKTURA#"_s}));
    ScriptedMessages messages;
    // Archiving with an empty group succeeds and stores nothing.
    QVERIFY(ArchivujDokumenty(faktura(), {}));
    QCOMPARE(Sql::value(db(), u"select count(*) from dokumenty"_s).toInt(), 0);

    // Registered out of order and across groups: C is in group B and N lacks the invoice mark, so
    // group A must yield just A and B, in that order.
    addDocument(u"C"_s, u"c.docx"_s, u"B"_s);
    addDocument(u"A"_s, u"a.docx"_s, u"A"_s);
    addDocument(u"N"_s, u"c.docx"_s, u"A"_s, QString()); // not an invoice document
    addDocument(u"B"_s, u"b.docx"_s, u"A"_s);
    {
        // Archived on the caller's transaction: gone with its rollback.
        Transakce transakce;
        QVERIFY(ArchivujDokumenty(faktura(), u"A"_s));
        // The count runs on the same connection and so sees the two rows before they are
        // committed. The guard goes out of scope without a commit, which takes the count back to
        // zero.
        QCOMPARE(Sql::value(db(), u"select count(*) from dokumenty"_s).toInt(), 2);
    }
    QCOMPARE(Sql::value(db(), u"select count(*) from dokumenty"_s).toInt(), 0);
    QVERIFY(ArchivujDokumenty(faktura(), u"A"_s));
    QVERIFY(messages.shown().isEmpty());

    QSqlQuery rows =
        Sql::exec(db(), u"select dodlist, dokument, obsah, celytext from dokumenty order by id"_s);
    QStringList archived;
    while (rows.next()) {
        QCOMPARE(rows.value(0).toInt(), DodlistDokumentu);
        // Both content columns must hold the same bytes. The template's leading letter, as in "B
        // 2024017", then proves that each code was stored with its own document.
        QCOMPARE(rows.value(2).toByteArray(), rows.value(3).toByteArray());
        archived.append(rows.value(1).toString() + u": "_s +
                        bodyOf(rows.value(2).toByteArray(), path(u"archiv.docx"_s)).join(u'/'));
    }
    QCOMPARE(archived, (QStringList{u"A: A 2024017"_s, u"B: B 2024017"_s}));
}

void TestInvoiceDocument::failingTemplateFailsArchive()
{
    writeTemplate(u"a.docx"_s, paragraph({u"A #FAKTURA#"_s}));
    addDocument(u"A"_s, u"a.docx"_s, u"A"_s);
    // This template is registered but never written to disk, beside one that is in order. One such
    // entry is enough to make archiving of the group return false, with a single message naming
    // the file.
    addDocument(u"CHYBI"_s, u"chybi.docx"_s, u"A"_s);
    ScriptedMessages messages;
    QVERIFY(!ArchivujDokumenty(faktura(), u"A"_s));
    QCOMPARE(messages.shown().size(), 1);
    QVERIFY2(messages.shown().first().text.contains(u"chybi.docx"_s),
             qPrintable(messages.shown().first().text));
    // This call reports failure by an exception, where ArchivujDokumenty() shows a message and
    // returns false. Neither way may leave a working file behind.
    QVERIFY_THROWS_EXCEPTION(VelorError, archiveInvoiceDocuments(faktura(), u"CHYBI"_s));
    QVERIFY(QDir(wordProstredi().docasna).isEmpty());
}

void TestInvoiceDocument::rebuildKeepsOldRowOnFailure()
{
    const TDokumenty stary = archivedRow();
    // A template that is no document package.
    QFile broken(QDir(wordProstredi().dokumenty).filePath(u"rozbita.docx"_s));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("nejde o zip") > 0);
    broken.close();
    addDocument(u"FA"_s, u"rozbita.docx"_s, {});

    ScriptedMessages messages;
    // The rebuild throws without showing a message. The old row must survive with its id and
    // content, so it is loaded again by that id below.
    QVERIFY_THROWS_EXCEPTION(VelorError, rebuildInvoiceDocument(faktura(), stary.id, u"FA"_s));
    QVERIFY(messages.shown().isEmpty());
    QCOMPARE(Sql::value(db(), u"select count(*) from dokumenty"_s).toInt(), 1);
    TDokumenty radek;
    QVERIFY(radek.Nacti(stary.id));
    QCOMPARE(radek.obsah, QByteArrayLiteral("puvodni"));
}

void TestInvoiceDocument::rebuildReplacesRow()
{
    const TDokumenty stary = archivedRow();
    writeTemplate(u"oprava.docx"_s, paragraph({u"Faktura #FAKTURA# celkem #CELKEM# bez daně #CELKEM_BD#"_s}) +
                                        table({row({u"#KOD#"_s, u"#MNOZ#"_s})}) +
                                        table({row({u"#ZAKLAD#"_s})}));
    addDocument(u"FA"_s, u"oprava.docx"_s, {});
    // The stored header's totals, whatever the rows given add up to.
    InvoiceDocumentSource z = faktura();
    // These amounts differ from the totals in faktura(), 2421 and 2000.50, so the printed 3 000,00
    // and 2 479,34 can only have come from the header.
    z.hlavicka.kc_zaokr = castka("3000");
    z.hlavicka.kc_celk = castka("2479.34");
    z.hlavicka.typs = u"P"_s;
    z.hlavicka.sleva = -10;
    z.hlavicka.sleva_kc = castka("-222.22");

    // Replaces the whole recap, so it has to follow the header assignments above. The discount of
    // -10 with its amount later appears as the extra item row "|-10,000": no code, and the
    // percentage in the quantity column.
    z.rekap = totalsFromHeader(z.hlavicka);

    ScriptedMessages messages;
    rebuildInvoiceDocument(z, stary.id, u"FA"_s);
    QVERIFY(messages.shown().isEmpty());
    QSqlQuery rows = Sql::exec(db(), u"select dodlist, dokument, obsah from dokumenty"_s);
    QVERIFY(rows.next());
    QCOMPARE(rows.value(0).toInt(), DodlistDokumentu);
    QCOMPARE(rows.value(1).toString(), u"FA"_s);
    const QByteArray obsah = rows.value(2).toByteArray();
    // A second row would mean that the rebuilt document was added beside the old one instead of
    // taking its place.
    QVERIFY(!rows.next());
    // The result goes to the root folder under the same file name as the template, which lies in
    // dokum, so the template is not overwritten.
    QCOMPARE(bodyOf(obsah, path(u"oprava.docx"_s)),
             (QStringList{u"Faktura 2024017 celkem 3 000,00 bez daně 2 479,34"_s, u"A1|2,00"_s, u"T1|"_s,
                          u"|-10,000"_s, u"Základ 21 %"_s, u"Celkem"_s}));

    // Comes last so that the database and content checks run even where the conversion tools are
    // missing. The file converted below is the one bodyOf() has just written.
    if (!PdfText::canConvert())
        QSKIP("LibreOffice or pdftotext is not installed");
    const QString pdf = LibreOffice::convert(path(u"oprava.docx"_s), u"pdf"_s, m_root.path());
    QVERIFY2(PdfText::of(pdf).contains(u"Faktura 2024017"_s), qPrintable(PdfText::of(pdf)));
}

// The class with Q_OBJECT is defined in this source file, so the generated meta-object code has to
// be included after it; without it the test would not link.
QTEST_MAIN(TestInvoiceDocument)
#include "tst_invoicedocument.moc"
