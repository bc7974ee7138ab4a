/*
 * Checks how an order's items are exported to an XML file and imported from one, with no database:
 * the rows live in a PolozkyZakazky filled by naplnStrom. The folder and file choices are replaced
 * by m_slozka and m_soubor, so an import test writes its file and sets m_soubor before it calls
 * the import. Results are read from the file's bytes, from the rows and their counters, and from
 * the scripted message boxes. A refused file must leave the rows and counters as they were. The
 * heaviest files are read in a child process with limited memory.
 */
#include "core/TextCodec.h"
#include "core/VelorError.h"
#include "orders/logic/OrderItems.h"
#include "orders/logic/OrderItemsXml.h"
#include "orders/ZAK/QZ_U_FCE_ZAKAZKY.h"
#include "tests/support/MemoryLimit.h"
#include "tests/support/ScriptedMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// The code page Windows-1250 has no Ø, and & must be escaped in XML, so this one name exercises
// both.
const QString Nazev = u"Kabelový žlab „K100“ & Ø 50"_s;
const QByteArray Deklarace = "<?xml version=\"1.0\" encoding=\"Windows-1250\" standalone=\"yes\"?>\r\n";

QDateTime den(int rok, int mesic, int d, QTime cas = QTime(0, 0))
{
    return QDateTime(QDate(rok, mesic, d), cas);
}

// A product with texts the code page lacks or XML escapes, and a charged-free
// component under it with a negative quantity.
std::vector<TPolozkaMD> strom()
{
    TPolozkaMD p;
    p.PORADI_P = 1;
    p.DRUH = u"S"_s;
    p.CVYR = p.POLOZKA = u"KZ100"_s;
    p.NVYR = p.POLOZKA_N = Nazev;
    p.STREDISKO = 1;
    p.PROVEDL = u"pozn."_s;
    // The planned date of this product is left unset on purpose: the round trip has to bring it
    // back as an invalid date and not as some default day.
    p.DAT_POZ = den(2026, 3, 5);
    p.OBDOBI = 202603;
    p.PUVOD = u"P"_s;
    p.ZPUSOB_UH = u"U"_s;
    p.FREKVENCE = u"N"_s;
    p.UCET_ZASOB = 132;
    p.MJ = u"ks"_s;
    p.DPH = 21;
    p.MNOZ = 2.5;
    p.CENA = Money::fromDouble(1234.5);
    // Agrees with the quantity and the price: 2.5 × 1234.50 = 3086.25. In the component below, -3
    // × 450 = -1350.
    p.CENA_CELK = Money::fromDouble(3086.25);
    p.ROZ_X = -0.125;
    // Has a time of day that the file does not keep; roundTripKeepsColumns expects midnight of the
    // same day.
    p.DATUM = den(2026, 12, 14, QTime(10, 30));
    p.SKLAD = Money::fromWhole(100);
    p.HLAVNIJISTIC = 63;
    p.SOUDOBOST = 0.8;
    p.POCITAT_BILANCI = true;
    p.ZVYKON = 12.5;
    p.FPROUD = 1.1;
    // Comes after the fields are filled, since it derives further values from them, such as the
    // indented code of a component.
    DopocitejPolozku(p);

    TPolozkaMD k;
    k.PORADI_P = 1;
    k.PORADI_K = 1;
    k.TYP = u"K"_s;
    k.DRUH = u"V"_s;
    k.CVYR = k.KOMPONENTA = u"MONT"_s;
    k.NVYR = k.KOMPONENTA_N = u"Montáž žlabu"_s;
    k.POLOZKA = p.POLOZKA;
    k.POLOZKA_N = p.POLOZKA_N;
    k.STREDISKO = 1;
    k.PRIKAZ = u"DL 7/2026"_s;
    k.DAT_POZ = den(2026, 3, 5);
    k.DAT_PLN = den(2026, 12, 31);
    k.OBDOBI = 202603;
    k.PUVOD = u"P"_s;
    k.ZPUSOB_UH = u"N"_s;
    k.FREKVENCE = u"N"_s;
    k.MJ = u"hod"_s;
    k.DPH = 21;
    k.MNOZ = -3;
    k.CENA = Money::fromWhole(450);
    k.CENA_CELK = Money::fromWhole(-1350);
    k.DATUM = den(2027, 1, 1);
    DopocitejPolozku(k);
    return {p, k};
}

void naplnStrom(PolozkyZakazky &polozky, std::vector<TPolozkaMD> radky)
{
    // The order number goes into the name of the exported file, so 7 gives the ZAKAZKA_7.xml that
    // the tests look for.
    polozky.vol_Zakazka = 7;
    polozky.Strom = ItemTree::Whole;
    polozky.MD_Polozky.radky = std::move(radky);
    // Works out the shown rows from the table, and the export takes its rows from those, so it
    // must run after the rows and the tree choice are set.
    polozky.ProvedSQLs();
}

QByteArray obsah(const QString &cesta)
{
    QFile soubor(cesta);
    // A missing file gives a text that no export produces, so it shows in the failed comparison as
    // missing and not as empty.
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("(chybí)");
}

// Returns nothing because QVERIFY and QCOMPARE by default leave the function with a plain return.
void zapis(const QString &cesta, const QByteArray &data)
{
    QFile soubor(cesta);
    QVERIFY(soubor.open(QIODevice::WriteOnly));
    QCOMPARE(soubor.write(data), data.size());
}

// The rows as the file gives them: each row's 43 columns.
QByteArray radkyJakoXml(const PolozkyZakazky &polozky)
{
    // Takes all rows of the table, hidden ones too, unlike the export. Comparing two such texts
    // therefore compares whole tables, column by column.
    std::vector<const TPolozkaMD *> radky;
    for (const TPolozkaMD &r : polozky.MD_Polozky.radky)
        radky.push_back(&r);
    return xmlPolozek(radky);
}

// Wraps the given columns as one row. A caller may close the row inside its text and open another,
// which is how the first case of faultyFileLeavesTable_data gets a second item.
QString polozka(const QString &obsahPolozky)
{
    return u"<ZAKAZKA><POLOZKA>"_s + obsahPolozky + u"</POLOZKA></ZAKAZKA>"_s;
}
} // namespace

class TestXmlPolozek : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void exportMatchesFixture();
    void exportOfEmptyTable();
    void exportAsksBeforeOverwriting_data();
    void exportAsksBeforeOverwriting();
    void exportWritesShownRows();
    void roundTripKeepsColumns();
    void importReadsVariants_data();
    void importReadsVariants();
    void numbersKeepEveryDigit_data();
    void numbersKeepEveryDigit();
    void exponentOfEarlierFiles_data();
    void exponentOfEarlierFiles();
    void faultyFileLeavesTable_data();
    void faultyFileLeavesTable();
    void hugeFilesRefusedInBoundedMemory_data();
    void hugeFilesRefusedInBoundedMemory();
    void memoryRunningOutIsAnError();
    void importSetsCounters();
    void importKeepsHiddenChargedRows();

private:
    // One folder serves all the tests and is removed together with the test object.
    QTemporaryDir m_slozka;
    std::unique_ptr<ScriptedMessages> m_zpravy;
    // The file the import is to read. It is not cleared between tests, so each import test sets it
    // itself.
    QString m_soubor;
};

void TestXmlPolozek::init()
{
    m_zpravy = std::make_unique<ScriptedMessages>();
    QVERIFY(m_slozka.isValid());
    // The first function gives the export its folder, the second gives the import its file. Both
    // read the fields when called, so a test may set m_soubor after init.
    NastavVolbySouboruPolozek([this] { return m_slozka.path(); }, [this] { return m_soubor; });
}

void TestXmlPolozek::cleanup()
{
    // The functions hold a pointer to this object, so they are taken back and do not outlive the
    // test.
    NastavVolbySouboruPolozek({}, {});
    m_zpravy.reset();
    // A file left behind would make the next export ask before overwriting, and would add a
    // message to the counts.
    QFile::remove(m_slozka.filePath(u"ZAKAZKA_7.xml"_s));
}

void TestXmlPolozek::exportMatchesFixture()
{
    PolozkyZakazky polozky;
    naplnStrom(polozky, strom());
    ExportPolozekZakazky(polozky);
    const QString cesta = m_slozka.filePath(u"ZAKAZKA_7.xml"_s);
    // Compares byte for byte, so the encoding, the escapes, the line ends and the order of the
    // columns are all fixed by the fixture.
    QCOMPARE(obsah(cesta), obsah(QFINDTESTDATA("fixtures/ZAKAZKA_7.xml")));
    QCOMPARE(m_zpravy->shown().size(), 1);
    QCOMPARE(m_zpravy->shown().at(0).caption, u"Export zakázky do souboru"_s);
    QCOMPARE(m_zpravy->shown().at(0).text, u"Zakázka byla vyexportována do souboru...\n\n"_s + cesta);
}

void TestXmlPolozek::exportOfEmptyTable()
{
    PolozkyZakazky polozky;
    naplnStrom(polozky, {});
    ExportPolozekZakazky(polozky);
    // An empty table still makes a valid file, with a single empty root element, and the import
    // accepts that form as an order without items.
    QCOMPARE(obsah(m_slozka.filePath(u"ZAKAZKA_7.xml"_s)), Deklarace + "<ZAKAZKA/>\r\n");
}

void TestXmlPolozek::exportAsksBeforeOverwriting_data()
{
    QTest::addColumn<int>("odpoved");
    QTest::addColumn<bool>("prepsano");
    QTest::newRow("Cancel keeps the old file") << int(QMessageBox::Cancel) << false;
    QTest::newRow("OK overwrites it") << int(QMessageBox::Ok) << true;
}

void TestXmlPolozek::exportAsksBeforeOverwriting()
{
    QFETCH(int, odpoved);
    QFETCH(bool, prepsano);
    const QString cesta = m_slozka.filePath(u"ZAKAZKA_7.xml"_s);
    zapis(cesta, "stary obsah");
    PolozkyZakazky polozky;
    naplnStrom(polozky, strom());
    // Puts the cursor on the component, away from the first row, so the checks at the end can tell
    // whether the export moved it.
    polozky.nastavRadek(1);
    m_zpravy->answer(static_cast<QMessageBox::StandardButton>(odpoved));
    ExportPolozekZakazky(polozky);

    QVERIFY(!m_zpravy->shown().isEmpty());
    const ZpravaOkna &otazka = m_zpravy->shown().at(0);
    QCOMPARE(otazka.caption, u"Existence exportního souboru"_s);
    QCOMPARE(otazka.text, u"Pozor, zadaný soubor "_s + cesta +
                              u" existuje.\n\nPři exportu dojde k přepisu existujícího souboru!"_s);
    QCOMPARE(otazka.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    // With Cancel the file must hold its old text; with OK it must not.
    QCOMPARE(obsah(cesta) == "stary obsah", !prepsano);
    // Cancel ends after the question, while OK is followed by the message that the export is done.
    QCOMPARE(m_zpravy->shown().size(), prepsano ? 2 : 1);
    QCOMPARE(polozky.zobrazenyRadek(), 1);
    QCOMPARE(polozky.Klic.poradi_k, 1);
}

void TestXmlPolozek::exportWritesShownRows()
{
    // Under the filter "Výrobky" only the product is shown, and only it goes
    // into the file.
    PolozkyZakazky polozky;
    naplnStrom(polozky, strom());
    polozky.Strom = ItemTree::Products;
    polozky.ProvedSQLs();
    ExportPolozekZakazky(polozky);
    const QByteArray data = obsah(m_slozka.filePath(u"ZAKAZKA_7.xml"_s));
    // POLOZKA is also the name of a field inside a row, so rows are counted by their opening tag
    // together with the first column.
    QCOMPARE(int(data.count("<POLOZKA><PORADI_P>")), 1);
    QVERIFY(data.contains("<CVYR>KZ100</CVYR>"));
    QVERIFY(!data.contains("<CVYR>MONT</CVYR>"));
}

void TestXmlPolozek::roundTripKeepsColumns()
{
    PolozkyZakazky zdroj;
    naplnStrom(zdroj, strom());
    ExportPolozekZakazky(zdroj);
    m_soubor = m_slozka.filePath(u"ZAKAZKA_7.xml"_s);

    PolozkyZakazky cil;
    // Starts from a table with one blank row. Two rows after the import show that it replaces the
    // table and does not add to it.
    naplnStrom(cil, {TPolozkaMD{}});
    QVERIFY(ImportPolozekZakazky(cil));
    QCOMPARE(cil.MD_Polozky.radky.size(), std::size_t(2));
    const TPolozkaMD &p = cil.MD_Polozky.radky.at(0);
    QCOMPARE(p.NVYR, Nazev);
    QCOMPARE(p.CENA_CELK, Money::fromDouble(3086.25));
    QCOMPARE(p.ROZ_X, -0.125);
    QCOMPARE(p.DAT_POZ, den(2026, 3, 5));
    QVERIFY(!p.DAT_PLN.isValid());
    // The source had 10:30 on that day; the file keeps the date alone.
    QCOMPARE(p.DATUM, den(2026, 12, 14));
    QVERIFY(p.POCITAT_BILANCI);
    // The database id is not carried by the file, so an imported row starts with 0, as a new one.
    QCOMPARE(p.ID, qint64(0));
    const TPolozkaMD &k = cil.MD_Polozky.radky.at(1);
    QCOMPARE(k.MNOZ, -3.0);
    // The indented code and the product's period are not read from the file but derived again
    // after the reading, the period of a component from the product above it.
    QCOMPARE(k.CVYR_UPR, u"      - MONT"_s);
    QVERIFY(!k.POCITAT_BILANCI);
    QCOMPARE(k.vyrobek_obd, 202603);
    // Every one of the 43 columns as the file gives them, against the source.
    QCOMPARE(radkyJakoXml(cil), obsah(m_soubor));
}

// Each row gives a file the import has to accept, the codes of the items expected from it, and the
// quantity of the first item as QString::number prints it, with a point.
void TestXmlPolozek::importReadsVariants_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("kody");
    QTest::addColumn<QString>("mnozstvi");

    QTest::newRow("missing elements are empty")
        << (Deklarace + doWindows1250(polozka(u"<PORADI_P>1</PORADI_P><CVYR>A</CVYR>"_s)))
        << QStringList{u"A"_s} << u"0"_s;
    QTest::newRow("empty elements are empty")
        << (Deklarace + doWindows1250(polozka(u"<CVYR>A</CVYR><MNOZ/><DAT_POZ></DAT_POZ>"_s)))
        << QStringList{u"A"_s} << u"0"_s;
    // The name of the row element does not matter, and BARVA, which is no column, is skipped
    // together with its text.
    QTest::newRow("any child is a row, unknown elements left out")
        << (Deklarace +
            doWindows1250(u"<ZAKAZKA><RADEK><CVYR>R</CVYR><BARVA>modrá</BARVA><MNOZ>1,5</MNOZ></RADEK></ZAKAZKA>"_s))
        << QStringList{u"R"_s} << u"1.5"_s;
    QTest::newRow("pretty-printed with comments")
        << (Deklarace + doWindows1250(u"<!-- export -->\r\n<ZAKAZKA>\r\n  <!-- první -->\r\n  <POLOZKA>\r\n"
                                      "    <CVYR>A</CVYR>\r\n    <MNOZ>2</MNOZ>\r\n  </POLOZKA>\r\n"
                                      "  <POLOZKA>\r\n    <CVYR>B</CVYR>\r\n  </POLOZKA>\r\n</ZAKAZKA>\r\n"_s))
        << QStringList{u"A"_s, u"B"_s} << u"2"_s;
    // The bytes have to agree with the declaration, so this case is encoded as UTF-8 where the
    // others go through Windows-1250.
    QTest::newRow("UTF-8 declared")
        << (QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
            polozka(u"<CVYR>Ž1</CVYR><NVYR>žlab</NVYR><MNOZ>-0,25</MNOZ>"_s).toUtf8())
        << QStringList{u"Ž1"_s} << u"-0.25"_s;
    // Leaves no items at all: the two rows loaded before the import have to go.
    QTest::newRow("empty ZAKAZKA") << (Deklarace + "<ZAKAZKA/>") << QStringList{} << QString();
}

void TestXmlPolozek::importReadsVariants()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, kody);
    QFETCH(QString, mnozstvi);
    m_soubor = m_slozka.filePath(u"vstup.xml"_s);
    zapis(m_soubor, data);
    PolozkyZakazky polozky;
    naplnStrom(polozky, strom());
    QVERIFY(ImportPolozekZakazky(polozky));
    // A successful import is silent, unlike the export.
    QVERIFY(m_zpravy->shown().isEmpty());
    QStringList nactene;
    for (const TPolozkaMD &r : polozky.MD_Polozky.radky)
        nactene << r.CVYR;
    QCOMPARE(nactene, kody);
    // There is no first item whose values could be checked.
    if (kody.isEmpty())
        return;
    const TPolozkaMD &prvni = polozky.MD_Polozky.radky.at(0);
    QCOMPARE(QString::number(prvni.MNOZ), mnozstvi);
    QVERIFY(!prvni.DAT_POZ.isValid());
    QCOMPARE(prvni.PUVOD, QString());
}

// The second amount has 18 significant digits, more than a double can hold, so money must not pass
// through one on its way in or out. The quantity 0,000005 is one that the usual short formatting
// would print as 5e-06.
void TestXmlPolozek::numbersKeepEveryDigit_data()
{
    QTest::addColumn<QString>("prvek");
    QTest::addColumn<QString>("text");

    QTest::newRow("money of sixteen digits") << u"CENA"_s << u"123456789012,3456"_s;
    QTest::newRow("money beyond the digits of a double") << u"CENA"_s << u"99999999999999,9999"_s;
    QTest::newRow("smallest negative money") << u"CENA"_s << u"-0,0001"_s;
    QTest::newRow("small quantity without an exponent") << u"MNOZ"_s << u"0,000005"_s;
}

// A number read from the file is written back digit for digit.
void TestXmlPolozek::numbersKeepEveryDigit()
{
    QFETCH(QString, prvek);
    QFETCH(QString, text);
    const QString element = u"<"_s + prvek + u">"_s + text + u"</"_s + prvek + u">"_s;
    m_soubor = m_slozka.filePath(u"vstup.xml"_s);
    zapis(m_soubor, Deklarace + polozka(u"<CVYR>A</CVYR>"_s + element).toLatin1());
    PolozkyZakazky polozky;
    naplnStrom(polozky, strom());
    QVERIFY(ImportPolozekZakazky(polozky));
    QVERIFY(m_zpravy->shown().isEmpty());
    const QByteArray xml = radkyJakoXml(polozky);
    // Looks for the very element that was put into the file, so a lost digit, a point or an added
    // zero would fail.
    QVERIFY2(xml.contains(element.toLatin1()), xml.constData());
}

// The exponent is resolved and the comma kept: 1,5E+3 is 1.5 × 1000 and comes back as 1500, while
// 5e-06 comes back as 0,000005.
void TestXmlPolozek::exponentOfEarlierFiles_data()
{
    QTest::addColumn<QString>("cteno");
    QTest::addColumn<QString>("zapsano");

    QTest::newRow("small quantity") << u"5e-06"_s << u"0,000005"_s;
    QTest::newRow("comma and a positive exponent") << u"1,5E+3"_s << u"1500"_s;
    QTest::newRow("negative") << u"-2,5e-05"_s << u"-0,000025"_s;
}

// A quantity that an earlier version wrote with an exponent is read, and
// written back without one.
void TestXmlPolozek::exponentOfEarlierFiles()
{
    QFETCH(QString, cteno);
    QFETCH(QString, zapsano);
    m_soubor = m_slozka.filePath(u"vstup.xml"_s);
    zapis(m_soubor, Deklarace + polozka(u"<CVYR>A</CVYR><MNOZ>"_s + cteno + u"</MNOZ>"_s).toLatin1());
    PolozkyZakazky polozky;
    naplnStrom(polozky, strom());
    QVERIFY(ImportPolozekZakazky(polozky));
    QVERIFY(m_zpravy->shown().isEmpty());
    const QByteArray xml = radkyJakoXml(polozky);
    QVERIFY2(xml.contains((u"<MNOZ>"_s + zapsano + u"</MNOZ>"_s).toLatin1()), xml.constData());
}

// Each row holds a file that must be refused and a part of the message that says why. Where the
// message names an item or a line, the numbers count from 1.
void TestXmlPolozek::faultyFileLeavesTable_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("duvod");

    // The first item is faultless, so the case also shows that an error in item 2 undoes the
    // reading of item 1.
    QTest::newRow("number with a point")
        << (Deklarace + polozka(u"<CVYR>A</CVYR></POLOZKA><POLOZKA><CVYR>B</CVYR><MNOZ>2.5</MNOZ>"_s).toLatin1())
        << u"hodnota „2.5“ prvku MNOZ v položce 2 není číslo s desetinnou čárkou."_s;
    QTest::newRow("date in another form")
        << (Deklarace + polozka(u"<DAT_POZ>2026-03-05</DAT_POZ>"_s).toLatin1())
        << u"prvku DAT_POZ v položce 1 není datum"_s;
    QTest::newRow("integer with a comma") << (Deklarace + polozka(u"<PORADI_P>1,5</PORADI_P>"_s).toLatin1())
                                          << u"není celé číslo"_s;
    QTest::newRow("Boolean as a word")
        << (Deklarace + polozka(u"<POCITAT_BILANCI>ano</POCITAT_BILANCI>"_s).toLatin1()) << u"true nebo false"_s;
    QTest::newRow("no ZAKAZKA") << (Deklarace + "<OBJEDNAVKA><POLOZKA/></OBJEDNAVKA>")
                                << u"neobsahuje prvek ZAKAZKA"_s;
    QTest::newRow("not XML") << QByteArray("PORADI_P;CVYR\n1;A\n") << u"není to platný XML"_s;
    QTest::newRow("cut short") << (Deklarace + "<ZAKAZKA><POLOZKA><CVYR>A</CVYR>") << u"není to platný XML"_s;
    QTest::newRow("external entity")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE ZAKAZKA [<!ENTITY heslo SYSTEM \"file:///etc/passwd\">]>\n"
                      "<ZAKAZKA><POLOZKA><CVYR>&heslo;</CVYR></POLOZKA></ZAKAZKA>")
        << u"DTD"_s;
    QTest::newRow("unknown encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><ZAKAZKA/>")
                                      << u"nepodporovaném kódování ISO-8859-2"_s;
    QTest::newRow("value holding an element")
        << (Deklarace + polozka(u"<CVYR>A<B>x</B></CVYR>"_s).toLatin1())
        << u"prvek B na řádku 2 je vnořen hlouběji, než formát položek dovoluje."_s;
    QTest::newRow("100 000 nested elements")
        << (Deklarace + "<ZAKAZKA><POLOZKA>" + QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) +
            "</POLOZKA></ZAKAZKA>")
        << u"prvek a na řádku 2 je vnořen hlouběji"_s;
    QTest::newRow("UTF-8 bytes declared as Windows-1250")
        << (Deklarace + polozka(u"<CVYR>A</CVYR>\n<NVYR>žlab</NVYR>"_s).toUtf8())
        << u"řádek 3: soubor je v kódování UTF-8, očekává se Windows-1250."_s;
    QTest::newRow("Windows-1250 bytes declared as UTF-8")
        << (QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + doWindows1250(polozka(u"<NVYR>žlab</NVYR>"_s)))
        << u"řádek 2: bajty nejsou platným textem v kódování UTF-8."_s;
    // The length is given because the text holds zero bytes, at the first of which QByteArray
    // would stop. It is 22: two bytes of the byte order mark and ten characters of two bytes each.
    QTest::newRow("UTF-16 declared as UTF-8")
        << QByteArray("\xFF\xFE<\0Z\0A\0K\0A\0Z\0K\0A\0/\0>\0", 22)
        << u"řádek 1: soubor je v kódování UTF-16, očekává se UTF-8."_s;
    // The lower-case letters ab occur in the value alone, so the replacement puts the byte 0x98
    // there and leaves the tags as they are.
    QTest::newRow("byte Windows-1250 leaves undefined")
        << (Deklarace + polozka(u"<NVYR>ab</NVYR>"_s).toLatin1().replace("ab", "a\x98"))
        << u"řádek 2: bajt 0x98 nemá v kódování Windows-1250 žádný znak."_s;
    // One row more than the limit, the smallest file that has to be refused for its number of
    // rows.
    QTest::newRow("more rows than the import takes")
        << (Deklarace + "<ZAKAZKA>" + QByteArray("<a/>").repeated(NejvicePolozekImportu + 1) + "</ZAKAZKA>")
        << u"soubor má více než 100000 položek"_s;
}

void TestXmlPolozek::faultyFileLeavesTable()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, duvod);
    m_soubor = m_slozka.filePath(u"vstup.xml"_s);
    zapis(m_soubor, data);
    PolozkyZakazky polozky;
    naplnStrom(polozky, strom());
    // Set to a number that the loaded rows would not give, so a counter worked out again during a
    // failed import would be noticed.
    polozky.Pocitadlo_p = 4;
    const QByteArray pred = radkyJakoXml(polozky);
    QVERIFY(!ImportPolozekZakazky(polozky));
    QCOMPARE(radkyJakoXml(polozky), pred);
    QCOMPARE(polozky.Pocitadlo_p, 4);
    QCOMPARE(m_zpravy->shown().size(), 1);
    QCOMPARE(m_zpravy->shown().at(0).icon, QMessageBox::Critical);
    QVERIFY2(m_zpravy->shown().at(0).text.contains(duvod), qPrintable(m_zpravy->shown().at(0).text));
    QVERIFY2(m_zpravy->shown().at(0).text.contains(QDir::toNativeSeparators(m_soubor)),
             qPrintable(m_zpravy->shown().at(0).text));
}

// Files made to exhaust the stack or the memory are refused within a bound:
// the reading runs in a child process that may take 512 MB more.
void TestXmlPolozek::hugeFilesRefusedInBoundedMemory_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("duvod");
    QTest::newRow("100 000 nested elements")
        << (Deklarace + "<ZAKAZKA><POLOZKA><CVYR>" + QByteArray("<a>").repeated(100000) +
            QByteArray("</a>").repeated(100000) + "</CVYR></POLOZKA></ZAKAZKA>")
        << u"vnořen hlouběji"_s;
    const QByteArray zacatek = Deklarace + "<ZAKAZKA>";
    const QByteArray konec = "</ZAKAZKA>";
    // An empty row <a/> takes 4 bytes. The division rounds down, so the file never exceeds the
    // size limit and has to be refused for its rows and not for its size.
    const qsizetype radku = (NejvetsiSouborPolozek - zacatek.size() - konec.size()) / 4;
    QTest::newRow("8 million empty rows just under the size limit")
        << (zacatek + QByteArray("<a/>").repeated(radku) + konec) << u"soubor má více než 100000 položek"_s;
}

void TestXmlPolozek::hugeFilesRefusedInBoundedMemory()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, duvod);
    // Makes sure that the file really gets as far as the reading and is not too big to begin with.
    QVERIFY(data.size() <= NejvetsiSouborPolozek);
    const OutcomeUnderLimit vysledek =
        runUnderMemoryLimit(qint64(512) * 1024 * 1024, [&data] { polozkyZXml(data, u"vstup.xml"_s); });
    qInfo("%s: %lld bytes, peak resident %lld kB", QTest::currentDataTag(), qint64(data.size()), vysledek.peakKb);
    // Refused means that the reading ended with its own error; a child that crashed or ran out of
    // memory would not pass.
    QCOMPARE(vysledek.kind, OutcomeUnderLimit::Kind::Refused);
    QVERIFY2(vysledek.message.contains(duvod), qPrintable(vysledek.message));
    QVERIFY(vysledek.message.startsWith(u"Soubor vstup.xml nelze načíst: "_s));
}

// A file the memory left cannot hold ends in the error box, the rows as
// they were, and the program goes on: a child process with 64 MB to spare
// reads 30 MB, which decode to 60.
void TestXmlPolozek::memoryRunningOutIsAnError()
{
    m_soubor = m_slozka.filePath(u"velky.xml"_s);
    // The filling is a comment inside valid XML, so nothing but the lack of memory can stop this
    // import. 30 << 20 is 31,457,280 bytes, and decoding makes two bytes of each.
    zapis(m_soubor, Deklarace + "<ZAKAZKA><!--" + QByteArray(30 << 20, 'x') + "--></ZAKAZKA>");
    PolozkyZakazky polozky;
    naplnStrom(polozky, strom());
    const QByteArray pred = radkyJakoXml(polozky);
    // The child works on its own copy of the rows and messages, so nothing it changes is visible
    // here. It reports its findings by throwing an error whose text the parent receives.
    const OutcomeUnderLimit vysledek = runUnderMemoryLimit(qint64(64) << 20, [&] {
        const bool nacteno = ImportPolozekZakazky(polozky);
        const QString text = m_zpravy->shown().isEmpty() ? QString() : m_zpravy->shown().constLast().text;
        if (nacteno || radkyJakoXml(polozky) != pred)
            throw VelorError(u"rows changed: "_s + text);
        // The box's text goes back to the test as the child's refusal.
        throw VelorError(text);
    });
    QCOMPARE(vysledek.kind, OutcomeUnderLimit::Kind::Refused);
    QVERIFY2(vysledek.message.contains(u"Na zpracování souboru nestačí paměť počítače"_s), qPrintable(vysledek.message));
}

// The counters have to become the highest numbers found in any row: 7 for products, 4 for
// components and 9 for parts, even though the last row is 7/2/0. The earlier value of 20 is
// replaced and not kept as the greater one.
void TestXmlPolozek::importSetsCounters()
{
    m_soubor = m_slozka.filePath(u"vstup.xml"_s);
    QString radky;
    // The type follows from the numbers: a part has a number in the third place, a component in
    // the second, and a product has neither, so its type stays empty.
    for (const auto &[p, k, s] : {std::tuple{3, 0, 0}, {3, 4, 0}, {3, 4, 9}, {7, 0, 0}, {7, 2, 0}})
        radky += u"<POLOZKA><PORADI_P>%1</PORADI_P><PORADI_K>%2</PORADI_K><PORADI_S>%3</PORADI_S><CVYR>X</CVYR>"
                 u"<TYP>%4</TYP></POLOZKA>"_s.arg(p)
                     .arg(k)
                     .arg(s)
                     .arg(s > 0 ? u"S"_s : k > 0 ? u"K"_s : QString());
    zapis(m_soubor, Deklarace + doWindows1250(u"<ZAKAZKA>"_s + radky + u"</ZAKAZKA>"_s));
    PolozkyZakazky polozky;
    naplnStrom(polozky, strom());
    polozky.Pocitadlo_p = 20;
    polozky.Pocitadlo_k = 20;
    polozky.Pocitadlo_s = 20;
    QVERIFY(ImportPolozekZakazky(polozky));
    QCOMPARE(polozky.Pocitadlo_p, 7);
    QCOMPARE(polozky.Pocitadlo_k, 4);
    QCOMPARE(polozky.Pocitadlo_s, 9);
    polozky.ProvedSQLs();
    // Rebuilding the shown rows puts the cursor on the first item of the file, product 3.
    QCOMPARE(polozky.Klic.poradi_p, 3);
}

void TestXmlPolozek::importKeepsHiddenChargedRows()
{
    // A user who sees only the items not charged exports and imports those;
    // the charged product stays and the imported one comes after it.
    PolozkyZakazky polozky;
    std::vector<TPolozkaMD> radky = strom();
    // strom already gives the product as charged; making its component charged as well hides both
    // from a user limited to items not charged.
    radky.at(1).ZPUSOB_UH = u"U"_s;
    TPolozkaMD neuctovany;
    neuctovany.PORADI_P = 2;
    neuctovany.CVYR = neuctovany.POLOZKA = u"N1"_s;
    neuctovany.ZPUSOB_UH = u"N"_s;
    radky.push_back(neuctovany);
    // Set before naplnStrom, which works out the shown rows with this restriction.
    polozky.jenNeuctovane = true;
    naplnStrom(polozky, radky);
    ExportPolozekZakazky(polozky);
    m_soubor = m_slozka.filePath(u"ZAKAZKA_7.xml"_s);
    // Of the three rows just N1 is shown, so it alone goes into the file.
    QCOMPARE(int(obsah(m_soubor).count("<POLOZKA><PORADI_P>")), 1);

    QVERIFY(ImportPolozekZakazky(polozky));
    QStringList nactene;
    for (const TPolozkaMD &r : polozky.MD_Polozky.radky)
        nactene << u"%1/%2 %3"_s.arg(r.PORADI_P).arg(r.PORADI_K).arg(r.CVYR);
    // The import replaces the shown rows and keeps the hidden ones. N1 is there once, not twice,
    // and has moved from number 2 to 3, behind the charged product.
    QCOMPARE(nactene, (QStringList{u"1/0 KZ100"_s, u"1/1 MONT"_s, u"3/0 N1"_s}));
    // The counter has to follow the new number, or the next product added would get one already in
    // use.
    QCOMPARE(polozky.Pocitadlo_p, 3);
}

QTEST_MAIN(TestXmlPolozek)
#include "tst_xmlpolozek.moc"
