/*
 * Runs the item list of order 30 through its outputs: a previewed report, a workbook and a
 * document. Most tests give triVyrobkyOpisu to TQZ_F_ZAK07::OpisSpust, whose dialogs are replaced
 * by lambdas that record what they get and return a fixed answer; others call the filling
 * functions directly and read the resulting file back. One database and one temporary directory
 * serve the whole run, so init resets the tables before each test, and tests remove files an
 * earlier data row may have left. Messages are collected in m_messages instead of being shown.
 */
#include "tests/support/TestMoney.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "output/LibreOffice.h"
#include "frame/output/PrintServices.h"
#include "frame/output/QZ_U_Rep02.h"
#include "output/ReportPageFile.h"
#include "output/Word.h"
#include "output/XlsxTemplate.h"
#include "orders/logic/ItemListDocument.h"
#include "orders/logic/ItemListWorkbook.h"
#include "orders/logic/OrderItems.h"
#include "orders/ZAK/QZ_U_ZAK07.h"
#include "tests/frame/output/DocxFixture.h"
#include "tests/frame/output/XlsxFixture.h"
#include "tests/orders/ZAK/OrderFixture.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace OrderFixture;

// The item list of an order: the report with and without prices, the
// document from a template and the workbook filled from a template.
class TestOpisPolozek : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void viewRight_data();
    void viewRight();
    void workbookRows();
    void workbookComputed();
    void workbookOutput_data();
    void workbookOutput();
    void report_data();
    void report();
    void documentFilled();
    void documentFailures_data();
    void documentFailures();

private:
    TestDatabase m_database;
    // Holds the templates, the temporary copies and the results, and is deleted with the test
    // object.
    QTemporaryDir m_root;
    // Installed as the message handler by init and taken out by cleanup, so it holds the messages
    // of one data row at a time.
    ScriptedMessages m_messages;

    QString path(const QString &name) const { return QDir(m_root.path()).filePath(name); }
    QString filledWorkbook();
};

namespace
{
// A marked item row "p.k.s CODE name quantity price".
TPolozkaMD radekOpisu(const QString &poradi, const QString &cvyr, const QString &nvyr, double mnoz,
                 const char *cena)
{
    const QStringList p = poradi.split(u'.');
    TPolozkaMD r;
    r.PORADI_P = p.at(0).toInt();
    r.PORADI_K = p.at(1).toInt();
    r.PORADI_S = p.at(2).toInt();
    r.TYP = r.PORADI_K == 0 ? QString() : r.PORADI_S == 0 ? u"K"_s : u"S"_s;
    r.CVYR = cvyr;
    r.NVYR = nvyr;
    r.MNOZ = mnoz;
    // With the loaded quantity equal to the present one the scaling factor is 1, so the lists show
    // the quantities exactly as given here.
    r.mnoz_puv = mnoz;
    r.CENA = castka(cena);
    // The row's total to two decimals, for example 40 * 1.5 = 60 for JIST.
    r.CENA_CELK = r.CENA.timesRounded(mnoz, 2);
    r.X = u"X"_s;
    return r;
}

// Three products: the first without components, the second with one, the
// third with three and a part (not in the print data).
std::vector<TPolozkaMD> triVyrobkyOpisu()
{
    // The numbers used throughout: the products cost 100 + 300 + 500 = 900, the component of SKRIN
    // 60, the components of KABEL 21 + 21 + 25 = 67, and the part SROUB 4.
    return {radekOpisu(u"1.0.0"_s, u"ROZV"_s, u"Rozváděč"_s, 2, "50"),
            radekOpisu(u"2.0.0"_s, u"SKRIN"_s, u"Skříň"_s, 3, "100"),
            radekOpisu(u"2.1.0"_s, u"JIST"_s, u"Jistič"_s, 1.5, "40"),
            radekOpisu(u"3.0.0"_s, u"KABEL"_s, u"Kabel"_s, 5, "100"),
            radekOpisu(u"3.1.0"_s, u"SVORKA"_s, u"Svorka"_s, 2, "10.5"),
            radekOpisu(u"3.2.0"_s, u"LISTA"_s, u"Lišta"_s, 3, "7"),
            radekOpisu(u"3.3.0"_s, u"KRYT"_s, u"Kryt"_s, 0.25, "100"),
            radekOpisu(u"3.3.1"_s, u"SROUB"_s, u"Šroub"_s, 4, "1")};
}

// The position in this list is the shared string number used by sablonaOpisu: 0 the title, 1 the
// order's number, 2 the date, 3 the item code, 4 the total. Inserting or reordering an entry
// changes what those cells show.
const QStringList Retezce{u"<t>$NazevFormulare</t>"_s,
                          u"<r><t>$Cis</t></r><r><rPr><i/></rPr><t>loZak</t></r><r><t>azky</t></r>"_s,
                          u"<t>$Datum</t>"_s, u"<t>$Polozka</t>"_s, u"<t>$Suma</t>"_s};

// The item-list template: a title merged across the columns, the order's
// number split into three runs, a date, the template row 4 (quantity in a
// merged pair of cells, money formats) and below it the total and a row
// computed from it.
void sablonaOpisu(const QString &soubor)
{
    using namespace XlsxFixture;
    // Row 4 is the one repeated for each printed row. Rows 5 and 6 lie below it, so they must move
    // down, and J6 refers to J5 so that the shift of a formula can be checked too.
    write(soubor, u"A1:J6"_s,
          row(1, {shared(u"A1"_s, 0)}) +
              row(2, {inlineText(u"A2"_s, u"Zakázka:"_s), shared(u"B2"_s, 1),
                      inlineText(u"C2"_s, u"$NazevZakazky"_s), shared(u"I2"_s, 2, 2)}) +
              row(3, {inlineText(u"A3"_s, u"Kód"_s), inlineText(u"J3"_s, u"Celkem"_s)}) +
              row(4, {shared(u"A4"_s, 3), inlineText(u"B4"_s, u"$Komponenta"_s),
                      inlineText(u"C4"_s, u"$NazevPolozky"_s), inlineText(u"D4"_s, u"$NazevKomponenty"_s),
                      inlineText(u"E4"_s, u"$TextCenaKomponent"_s), inlineText(u"F4"_s, u"$Mnozstvi"_s, 1),
                      u"<c r=\"G4\" s=\"1\"/>"_s, inlineText(u"H4"_s, u"$Mj"_s),
                      inlineText(u"I4"_s, u"$Cena"_s, 1), inlineText(u"J4"_s, u"$CenaCelk"_s, 1)}) +
              row(5, {inlineText(u"I5"_s, u"Celkem:"_s), shared(u"J5"_s, 4, 1)}) +
              row(6, {inlineText(u"A6"_s, u"Včetně DPH"_s), formula(u"J6"_s, u"J5*1.21"_s, 1)}),
          {u"A1:J1"_s, u"F4:G4"_s}, Retezce);
}

// The shared strings as plain text, in the same order, for looking up cells by string number. The
// runs of the second one join to "$CisloZakazky" once the tags are gone.
QStringList retezce()
{
    QStringList texty;
    // remove() changes the string it is called on, so it works on a copy of the constant entry.
    for (const QString &r : Retezce)
        texty << QString(r).remove(QRegularExpression(u"<[^>]*>"_s));
    return texty;
}

// Reads a CSV line of LibreOffice: fields separated by commas, quoted when
// they hold one.
QStringList poleCsv(const QString &radka)
{
    QStringList pole;
    QString aktualni;
    bool vUvozovkach = false;
    for (qsizetype i = 0; i < radka.size(); ++i) {
        const QChar c = radka.at(i);
        if (c == u'"') {
            // Inside quotes a doubled quote stands for one quote character, and the second is
            // skipped. So "a""b" in quotes reads as a"b, while a single quote only switches the
            // quoted state.
            if (vUvozovkach && i + 1 < radka.size() && radka.at(i + 1) == u'"') {
                aktualni += c;
                ++i;
            } else {
                vUvozovkach = !vUvozovkach;
            }
        } else if (c == u',' && !vUvozovkach) {
            pole << aktualni;
            aktualni.clear();
        } else {
            aktualni += c;
        }
    }
    // No comma follows the last field, so it is added here. An empty line therefore gives one
    // empty field, not an empty list.
    return pole << aktualni;
}
} // namespace

void TestOpisPolozek::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    QVERIFY(m_root.isValid());
    // Must come before init, which already writes to the tables.
    m_database.createSeededAndConnect();
    QDir root(m_root.path());
    QVERIFY(root.mkpath(u"dokum"_s) && root.mkpath(u"temp"_s));
    // Keeps the document functions inside the temporary directory. The tests read the folders back
    // from wordProstredi() when they place templates or look for leftover copies.
    wordProstredi() = {path(u"dokum"_s), path(u"temp"_s), m_root.path()};
}

void TestOpisPolozek::init()
{
    prihlas(u"spravce"_s, true);
    vycisti();
    // The tests insert their own template and answer the list with 3, the first row after the two
    // standard kinds. A template left from an earlier data row would change what is offered.
    Sql::exec(db(), u"delete from cis15"_s);
    // Removed first so that the inserts below can be repeated before each test. With
    // MASKA_SOUB_POL gone, workbookOutput expects the proposed name ZAKAZKA_30.xlsx.
    Sql::exec(db(), u"delete from zaklparam where kod in ('MASKA_SOUB_POL', 'NAZEV1', 'MESTO')"_s);
    // The ampersand is deliberate test data: it has to be escaped in the document's XML and still
    // read back as a plain &.
    Sql::exec(db(), u"insert into zaklparam (kod, poradi, hodnota) values ('NAZEV1', 0, ?)"_s,
              {u"Elektro Dub & syn"_s});
    Sql::exec(db(), u"insert into zaklparam (kod, poradi, hodnota) values ('MESTO', 0, 'Brno')"_s);
    zakazka({30, u"Přípojka"_s});
    // The order has its own name and town, different from the NAZEV1 and MESTO parameters, so
    // documentFilled can tell #NAZEV1# from #DOD_NAZEV1#.
    Sql::exec(db(), u"update zakazky set p_nazev1 = ?, p_mesto = ? where zakazka = 30"_s,
              {u"Stavba Lipová"_s, u"Olomouc"_s});
    // Only the products get a price list row with a unit. That is why the filled document shows ks
    // for them and an empty unit for components and parts.
    for (const char *kod : {"ROZV", "SKRIN", "KABEL"})
        Sql::exec(db(),
                  u"insert into cenik (cvyr, nvyr, skupina, druh, mj) values (?, 'x', 'V', 'S', 'ks')"_s,
                  {QString::fromLatin1(kod)});
    setMessageHandler(&m_messages);
}

void TestOpisPolozek::cleanup()
{
    setMessageHandler(nullptr);
    // The tests compare the number of messages shown, so the next one has to start from none.
    m_messages.clear();
}

void TestOpisPolozek::viewRight_data()
{
    QTest::addColumn<QString>("rights");
    QTest::addColumn<bool>("asked");

    QTest::newRow("view right of ZAK07") << u"P"_s << true;
    QTest::newRow("no right") << QString() << false;
}

// Without the view right nothing is taken or asked.
void TestOpisPolozek::viewRight()
{
    QFETCH(QString, rights);
    QFETCH(bool, asked);

    uzivatelSPravy(u"pisar"_s, {{u"ZAK07"_s, rights}});
    PolozkyZakazky polozky;
    polozky.MD_Polozky.radky = triVyrobkyOpisu();
    TQZ_F_ZAK07 opis;
    bool zeptano = false;
    // Returning 0 leaves the list without a choice, so the run ends after the question and no
    // output is made.
    opis.ukazSeznam = [&zeptano](const QString &, SeznamKVyberu &, int, const QString &, bool, bool) {
        zeptano = true;
        return 0;
    };
    opis.OpisSpust(30, polozky);
    QCOMPARE(zeptano, asked);
    // With the right, all eight rows are taken over before the question is asked. Without it the
    // form stays empty and exactly one message appears.
    QCOMPARE(opis.MD_Pol.radky.size(), asked ? size_t(8) : size_t(0));
    QCOMPARE(m_messages.shown().size(), asked ? 0 : 1);
}

// Fills the template without the form or the database and saves to a second file, so the template
// itself is left as written. The fixed date makes the date cell predictable.
QString TestOpisPolozek::filledWorkbook()
{
    const QString sablona = path(u"opis.xlsx"_s);
    sablonaOpisu(sablona);
    XlsxTemplate sesit(sablona);
    fillItemListWorkbook(sesit, itemListPrint(itemListRows(triVyrobkyOpisu())), 30, u"Přípojka"_s,
                         QDate(2026, 3, 5));
    const QString vysledek = path(u"vyplneny.xlsx"_s);
    sesit.save(vysledek);
    return vysledek;
}

// Per product its row, its components, the sum of the components and an
// empty row; the total adds the product rows; what was below moved down.
void TestOpisPolozek::workbookRows()
{
    using namespace XlsxFixture;
    const QString vysledek = filledWorkbook();
    const QByteArray list = part(vysledek, u"xl/worksheets/sheet1.xml"_s);
    const QByteArray styly = part(vysledek, u"xl/styles.xml"_s);
    const QMap<QString, Cell> c = cells(list, retezce());

    QCOMPARE(c[u"A1"_s].text, u"Opis položek"_s);
    QCOMPARE(c[u"B2"_s].text, u"30"_s);
    QCOMPARE(c[u"C2"_s].text, u"Přípojka"_s);
    // 5 March 2026 as a spreadsheet day number, counted from 30 December 1899. The style is
    // checked as well, because without its date format the cell would show the bare number.
    QCOMPARE(c[u"I2"_s].text, u"46086"_s);
    QCOMPARE(c[u"I2"_s].style, 2);

    // Each row: A|B|C|D|E|F|H|I|J (J a formula as "=…").
    const auto radek = [&c](int r) {
        // G is left out because it is merged into F. A formula is shown in place of the cell's
        // text, so a computed cell cannot pass as a plain number.
        QStringList hodnoty;
        for (const char *sloupec : {"A", "B", "C", "D", "E", "F", "H", "I", "J"}) {
            const Cell &b = c[QLatin1String(sloupec) + QString::number(r)];
            hodnoty << (b.formula.isEmpty() ? b.text : u'=' + b.formula);
        }
        return hodnoty.join(u'|');
    };
    // Sheet rows 4 to 16. ROZV has no components and so gets neither a sum nor an empty row. The
    // one template row became eleven, which moves the rows below by ten: the total from 5 to 15,
    // and J5*1.21 from row 6 becomes J15*1.21 in row 16. The part SROUB does not appear.
    const QStringList ocekavane{u"ROZV||Rozváděč|||2|||100.0000"_s,
                                u"SKRIN||Skříň|||3|||300.0000"_s,
                                u"|JIST||Jistič||1.5||40.0000|=I6*F6"_s,
                                u"||||Cena zobrazených komponent||||=J6"_s,
                                u"||||||||"_s,
                                u"KABEL||Kabel|||5|||500.0000"_s,
                                u"|SVORKA||Svorka||2||10.5000|=I10*F10"_s,
                                u"|LISTA||Lišta||3||7.0000|=I11*F11"_s,
                                u"|KRYT||Kryt||0.25||100.0000|=I12*F12"_s,
                                u"||||Cena zobrazených komponent||||=J10+J11+J12"_s,
                                u"||||||||"_s,
                                u"|||||||Celkem:|=J4+J5+J9"_s,
                                u"Včetně DPH||||||||=J15*1.21"_s};
    for (int r = 4; r < 4 + ocekavane.size(); ++r)
        QCOMPARE(radek(r), ocekavane.at(r - 4));
    QVERIFY(!c.contains(u"A17"_s) && !c.contains(u"J17"_s));

    // Product and summary rows bold in their five columns, components not.
    for (int r = 4; r <= 14; ++r) {
        // 4, 5 and 9 are the products, 7 and 13 the sums of components. The empty rows 8 and 14
        // must not inherit the bold style.
        const bool tucny = QList<int>{4, 5, 7, 9, 13}.contains(r);
        for (const char *sloupec : {"A", "C", "F", "H", "J"})
            QCOMPARE(bold(styly, c[QLatin1String(sloupec) + QString::number(r)].style), tucny);
        QVERIFY(!bold(styly, c[u"B"_s + QString::number(r)].style));
    }
    // Money cells keep their format, bold or not.
    QVERIFY(styly.contains("numFmtId=\"164\" fontId=\"1\""));

    QVERIFY2(list.contains("<dimension ref=\"A1:J16\"/>"), list.constData());
    QStringList spojene;
    // The merged areas are read straight from the sheet's XML, since the map of cells does not
    // hold them.
    QXmlStreamReader reader(list);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"mergeCell")
            spojene << reader.attributes().value(QLatin1String("ref")).toString();
    // The title's A1:J1 and one F:G pair for each of the rows 4 to 14: 1 + 11 = 12. The pair of
    // the template row has to be repeated for every row made from it.
    QCOMPARE(spojene.size(), 12);
    QVERIFY(spojene.contains(u"A1:J1"_s));
    for (int r = 4; r <= 14; ++r)
        QVERIFY2(spojene.contains(u"F%1:G%1"_s.arg(r)), qPrintable(spojene.join(u' ')));
}

// LibreOffice opens the workbook and computes the formulas to the amounts.
void TestOpisPolozek::workbookComputed()
{
    if (LibreOffice::program().isEmpty())
        QSKIP("LibreOffice is not installed");
    const QString vysledek = filledWorkbook();
    QDir(m_root.path()).mkpath(u"csv"_s);
    // The export options have to agree with the reading below, which expects commas between
    // fields, double quotes around them and UTF-8.
    const QString csv = LibreOffice::convert(
        vysledek, u"csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false"_s, path(u"csv"_s));
    QFile soubor(csv);
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    const QStringList radky = QString::fromUtf8(soubor.readAll()).split(u'\n');
    const auto hodnota = [&radky](int r, int sloupec) {
        return poleCsv(radky.value(r - 1).trimmed()).value(sloupec).replace(u',', u'.').toDouble();
    };
    constexpr int J = 9;
    // By the formulas: JIST 40 * 1.5 = 60 and the same as its sum, SVORKA 10.5 * 2 = 21, the
    // components of KABEL 21 + 21 + 25 = 67, the products 900, and with the tax factor 900 * 1.21
    // = 1089.
    QCOMPARE(hodnota(6, J), 60.0);
    QCOMPARE(hodnota(7, J), 60.0);
    QCOMPARE(hodnota(10, J), 21.0);
    QCOMPARE(hodnota(13, J), 67.0);
    QCOMPARE(hodnota(15, J), 900.0);
    QCOMPARE(hodnota(16, J), 1089.0);
}

void TestOpisPolozek::workbookOutput_data()
{
    QTest::addColumn<bool>("templatePresent");
    QTest::addColumn<bool>("saved");

    QTest::newRow("saved and opened") << true << true;
    QTest::newRow("save dialog left") << true << false;
    QTest::newRow("template missing, none chosen") << false << false;
}

// The kind "excel…" in any case: the template of the code list, the save
// dialog proposing the mask's name, the workbook opened.
void TestOpisPolozek::workbookOutput()
{
    QFETCH(bool, templatePresent);
    QFETCH(bool, saved);

    Sql::exec(db(), u"insert into cis15 (kod, obsah, soubor, p1, p4) values (?, ?, ?, 'X', 'X')"_s,
              {u"EXCEL-opis"_s, u"Opis do sešitu"_s, u"opis.xlsx"_s});
    const QString sablona = QDir(wordProstredi().dokumenty).filePath(u"opis.xlsx"_s);
    // The data rows share the folder, so a template written for an earlier row would hide the case
    // where it is missing.
    QFile::remove(sablona);
    if (templatePresent)
        sablonaOpisu(sablona);

    PolozkyZakazky polozky;
    polozky.vol_Zakazka = 30;
    polozky.MD_Polozky.radky = triVyrobkyOpisu();
    TQZ_F_ZAK07 opis;
    QStringList nabidnuto;
    opis.ukazSeznam = [&nabidnuto](const QString &, SeznamKVyberu &seznam, int, const QString &, bool, bool) {
        for (int r = 1; r <= seznam.pocetRadku(); ++r)
            nabidnuto << seznam.hodnota(r, u"kod"_s);
        // The third row offered, after standard and standard+, is the template inserted above.
        return 3;
    };
    QString navrhSablony, navrh, otevreny;
    // Called when the template is not found, with the path where it was expected. The empty answer
    // means none was chosen, which ends the run without a message.
    opis.VyberSablonu = [&navrhSablony](const QString &n) {
        navrhSablony = n;
        return QString();
    };
    const QString cil = path(u"ulozeny.xlsx"_s);
    // Without this a workbook saved by an earlier data row would make the check that nothing was
    // saved fail.
    QFile::remove(cil);
    opis.UlozitJako = [&navrh, &cil, saved](const QString &n) {
        navrh = n;
        return saved ? cil : QString();
    };
    // Records the path instead of starting a program. It has to stay empty when the save dialog is
    // left, as there is nothing to open then.
    opis.OtevriSoubor = [&otevreny](const QString &s) { otevreny = s; };
    opis.OpisSpust(30, polozky);

    QVERIFY2(m_messages.shown().isEmpty(), qPrintable(m_messages.shown().value(0).text));
    QCOMPARE(nabidnuto, (QStringList{u"standard"_s, u"standard+"_s, u"EXCEL-opis"_s}));
    QCOMPARE(navrhSablony, templatePresent ? QString() : sablona);
    // The save dialog comes after the template has been found, so with no template no name is
    // proposed at all.
    QCOMPARE(QFileInfo(navrh).fileName(), templatePresent ? u"ZAKAZKA_30.xlsx"_s : QString());
    QCOMPARE(otevreny, saved ? cil : QString());
    QCOMPARE(QFileInfo::exists(cil), saved);
    if (saved) {
        const QMap<QString, XlsxFixture::Cell> c =
            XlsxFixture::cells(XlsxFixture::part(cil, u"xl/worksheets/sheet1.xml"_s), retezce());
        QCOMPARE(c[u"A4"_s].text, u"ROZV"_s);
        // The unit comes from the price list rows written by init; the workbook filled directly in
        // workbookRows has none in this column.
        QCOMPARE(c[u"H4"_s].text, u"ks"_s);
        QCOMPARE(c[u"J15"_s].formula, u"J4+J5+J9"_s);
    }
}

void TestOpisPolozek::report_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("report");
    QTest::addColumn<bool>("prices");

    QTest::newRow("standard+: with prices") << 2 << u"R_ZAK07"_s << true;
    QTest::newRow("standard: without prices") << 1 << u"R_ZAK07b"_s << false;
}

void TestOpisPolozek::report()
{
    QFETCH(int, choice);
    QFETCH(QString, report);
    QFETCH(bool, prices);

    PolozkyZakazky polozky;
    polozky.MD_Polozky.radky = triVyrobkyOpisu();
    TQZ_F_ZAK07 opis;
    opis.ukazSeznam = [choice](const QString &, SeznamKVyberu &, int, const QString &, bool, bool) {
        return choice;
    };
    // The texts are read later by the report's name, so pages from an earlier run must not be left
    // to be read instead.
    QFile::remove(pageFilePath(report));
    bool nahled = false;
    QTimer zavri;
    // The preview is open while OpisSpust runs, so the test cannot close it from the next
    // statement. The timer fires in the preview's event loop, looks for the visible window every
    // 20 ms and triggers its closing action. If no preview appears, nahled stays false and the
    // test fails.
    connect(&zavri, &QTimer::timeout, this, [&nahled] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *preview = qobject_cast<TQZ_F_Rep02 *>(w); preview && preview->isVisible()) {
                nahled = true;
                preview->Act_Konec->trigger();
            }
    });
    zavri.start(20);
    opis.OpisSpust(30, polozky);
    zavri.stop();
    QVERIFY(nahled);
    QVERIFY2(m_messages.shown().isEmpty(), qPrintable(m_messages.shown().value(0).text));

    const QStringList texty = PreviewTexts::reportTexts(report);
    // A search for part of a text is enough, since a printed text may hold more than the value
    // looked for.
    const auto vytisteno = [&texty](const QString &text) {
        return std::any_of(texty.cbegin(), texty.cend(),
                           [&text](const QString &t) { return t.contains(text); });
    };
    // Quantities are printed with three decimals and a decimal comma, so 1.5 is looked for as
    // 1,500. These texts have to be there in both kinds of report.
    for (const QString &text : {u"Opis položek zakázky"_s, u"Zakázka: 30   Přípojka"_s, u"ROZV"_s,
                                u"Rozváděč"_s, u"JIST"_s, u"Jistič"_s, u"1,500"_s, u"KRYT"_s, u"0,250"_s})
        QVERIFY2(vytisteno(text), qPrintable(text + u" not in "_s + texty.join(u" / "_s)));
    // The report leaves out parts, like the workbook.
    QVERIFY(!vytisteno(u"SROUB"_s));
    // The sum of the products and the components' prices only with prices.
    QCOMPARE(vytisteno(u"900,00"_s), prices);
    QCOMPARE(vytisteno(u"10,50"_s), prices);
}

void TestOpisPolozek::documentFilled()
{
    using namespace DocxFixture;
    // The second table row is the pattern repeated for each item; the heading row stays once. The
    // last argument is the page header, filled with the same fields as the body.
    write(QDir(wordProstredi().dokumenty).filePath(u"opis.docx"_s),
          paragraph({u"Opis #ZAKAZKA# pro #NAZEV1#, #MESTO#"_s}) +
              paragraph({u"#DOD_NAZEV1# #DOD_MESTO# #DATUM#"_s}) +
              table({row({u"Kód"_s, u"Název"_s}), row({u"#KOD#"_s, u"#NAZEV#"_s, u"#MNOZ#"_s, u"#MJ#"_s,
                                                       u"#CENA#"_s, u"#CENA_CELK#"_s})}) +
              paragraph({u"Celkem #CELKEM#"_s}),
          paragraph({u"Hlavička #ZAKAZKA# #NAZEV1#"_s}));
    const ItemList opis = itemList(triVyrobkyOpisu());

    QString soubor = u"opis-vysledek.docx"_s;
    // The calls work on the document currently open, which is why fillItemListDocument gets no
    // document. The order matters: the copy must be open before it is filled, and saved before it
    // is closed. The result is read only after everything has been released.
    WordSpust();
    WordOtevriKopiiSablony(u"opis.docx"_s, soubor, {});
    fillItemListDocument(itemListOrder(30), opis);
    WordUlozJako(soubor);
    WordZavri({});
    WordUkonci();
    WordUvolni();

    // Unlike the workbook and the report, the document lists the part SROUB, and its total takes
    // in every row: 900 + 60 + 67 + 4 = 1031. Components and parts are indented by four spaces.
    QCOMPARE(texts(part(soubor, u"word/document.xml"_s)),
             (QStringList{u"Opis 30 pro Stavba Lipová, Olomouc"_s,
                          u"Elektro Dub & syn Brno "_s + QDate::currentDate().toString(u"d.M.yyyy"_s),
                          u"Kód|Název"_s, u"ROZV|Rozváděč|2,000|ks|50,00|100,00"_s,
                          u"SKRIN|Skříň|3,000|ks|100,00|300,00"_s, u"    JIST|Jistič|1,500||40,00|60,00"_s,
                          u"KABEL|Kabel|5,000|ks|100,00|500,00"_s, u"    SVORKA|Svorka|2,000||10,50|21,00"_s,
                          u"    LISTA|Lišta|3,000||7,00|21,00"_s, u"    KRYT|Kryt|0,250||100,00|25,00"_s,
                          u"    SROUB|Šroub|4,000||1,00|4,00"_s, u"Celkem 1 031,000"_s}));
    QCOMPARE(texts(part(soubor, u"word/header1.xml"_s)), (QStringList{u"Hlavička 30 Stavba Lipová"_s}));
    QVERIFY(QFile::remove(soubor));
}

void TestOpisPolozek::documentFailures_data()
{
    QTest::addColumn<bool>("templatePresent");
    QTest::addColumn<QString>("error");

    QTest::newRow("template missing") << false << u"ERR4629"_s;
    QTest::newRow("filled, the print refused") << true << u"ERR4651"_s;
}

// The kind of a document template: a copy that cannot be made, or a print
// that fails, ends with its error and leaves no copy behind.
void TestOpisPolozek::documentFailures()
{
    QFETCH(bool, templatePresent);
    QFETCH(QString, error);

    // A code starting with neither standard nor excel, so the template is filled as a document and
    // sent to the printer.
    Sql::exec(db(), u"insert into cis15 (kod, obsah, soubor, p1, p4) values (?, ?, ?, 'X', 'X')"_s,
              {u"OPIS"_s, u"Opis do dokumentu"_s, u"opis-tisk.docx"_s});
    const QString sablona = QDir(wordProstredi().dokumenty).filePath(u"opis-tisk.docx"_s);
    QFile::remove(sablona);
    if (templatePresent)
        DocxFixture::write(sablona, DocxFixture::paragraph({u"#ZAKAZKA#"_s}));
    // The print spooler refuses whatever it is given.
    QVERIFY(QDir(m_root.path()).mkpath(u"bin"_s));
    QFile lp(path(u"bin/lp"_s));
    QVERIFY(lp.open(QIODevice::WriteOnly));
    lp.write("#!/bin/sh\nexit 1\n");
    // Closing writes the buffered script to disk, which has to happen before it can be run.
    lp.close();
    QVERIFY(lp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray cesta = qgetenv("PATH");
    // Placed first in PATH, this lp is found before the system's own, so nothing reaches a real
    // printer. The old value is kept to be put back.
    qputenv("PATH", path(u"bin"_s).toLocal8Bit() + ':' + cesta);
    nastavAktualniTiskarnu(u"Kancelář 2"_s);

    PolozkyZakazky polozky;
    polozky.MD_Polozky.radky = triVyrobkyOpisu();
    TQZ_F_ZAK07 opis;
    opis.ukazSeznam = [](const QString &, SeznamKVyberu &, int, const QString &, bool, bool) { return 3; };
    opis.OpisSpust(30, polozky);
    // Put back before the checks, because a failed check leaves the function at once and later
    // tests would run with the changed PATH.
    qputenv("PATH", cesta);

    QCOMPARE(opis.VystForm, u"OPIS"_s);
    // One failure gives one message: the error of the step that failed, with no second one
    // following it.
    QCOMPARE(m_messages.shown().size(), 1);
    QVERIFY2(m_messages.shown().first().text.contains(error), qPrintable(m_messages.shown().first().text));
    // In the refused case the copy had already been made and filled, so an empty folder shows that
    // it was removed after the failed print.
    QVERIFY(QDir(wordProstredi().docasna).entryList(QDir::Files).isEmpty());
}

// A full QApplication is needed here, because the report test opens a real preview window.
QTEST_MAIN(TestOpisPolozek)
#include "tst_opispolozek.moc"
