/*
 * Checks the printed slip of a stored stock document at three levels: the rows and parameters that
 * stockSlip() returns, the preview opened by OpisDBSpust(), and the PDF, workbook or print job
 * that the window makes in Zpracuj(). initTestCase() fills one database with documents 100, 200
 * and 300, and the tests read those rows without adding movements of their own. Tests that read
 * the report's page file delete it first, so what they find was laid out by their own call. The
 * login is shared as well: bezPrava() switches to another user and switches back at its end.
 */
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/output/QZ_U_Rep02.h"
#include "tests/frame/output/FakePrintServices.h"
#include "tests/frame/output/PdfText.h"
#include "tests/frame/output/XlsxFixture.h"
#include "output/ReportPageFile.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"
#include "tests/warehouse/MovementFixture.h"
#include "tests/warehouse/STA/StockCardFixture.h"
#include "warehouse/STA/QZ_U_STA07.h"
#include "warehouse/logic/StockSlip.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace MovementFixture;

// The receipt and issue slip of a stored stock document: its rows and
// parameters for each kind of document, and the report in the preview.

namespace
{
Money kc(double castka)
{
    return Money::fromDouble(castka);
}

// Null becomes "-", Money gets two decimals with a dot whatever the locale, and other values use
// their own text. A price of 20 therefore reads "20.00", a quantity of 5 reads "5".
QString hodnota(const QVariant &v)
{
    // Tested before the type, so that a missing price shows as "-" and not as a zero amount.
    if (v.isNull())
        return u"-"_s;
    if (v.metaType() == QMetaType::fromType<Money>())
        return QString::number(v.value<Money>().toDouble(), 'f', 2);
    return v.toString();
}

// The slip's rows as "code|account|name|quantity|unit|price|value".
QStringList radky(const VystupSestavy &vystup)
{
    // The const reference keeps a table returned by value alive to the end of the function.
    // Without a table under this key the default one has no rows, and the result is an empty list.
    const ReportTable &tabulka = vystup.tabulky.value(StockSlipTable);
    QStringList vysledek;
    for (qsizetype r = 0; r < tabulka.rowCount(); ++r) {
        QStringList bunky;
        for (const QVariant &v : tabulka.row(r))
            bunky << hodnota(v);
        vysledek << bunky.join(u'|');
    }
    return vysledek;
}
} // namespace

// Qt Test runs initTestCase() once before the rest and then the slots in the order declared, each
// one with a _data() partner once per row of its table.
class TestOpis : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void radkyAParametry_data();
    void radkyAParametry();
    void nahled();
    void kriteria_data();
    void kriteria();
    void pdf();
    void sesit();
    void tisk_data();
    void tisk();
    void bezPrava();

private:
    // A member and not a local of initTestCase(), so that the database object lasts as long as the
    // tests that read from it.
    TestDatabase m_database;
};

// The values here and the texts expected further down belong together: changing an amount, a name
// or an account in this function changes what the tests must find.
void TestOpis::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    // Emptied first, so that the expected rows and names come from the inserts below and not from
    // the seed.
    vyprazdniTabulky({u"pohyby"_s, u"sklad"_s, u"cenik"_s, u"cis01"_s, u"cis09"_s, u"partneri"_s, u"faktury"_s});
    StockCardFixture::polozka(u"A1"_s, u"Šroub"_s);
    // A supplier's item under the own item's code: not the slip's name.
    StockCardFixture::polozka(u"A1"_s, u"Šroub od dodavatele"_s, u"D"_s);
    StockCardFixture::polozka(u"P1"_s, u"Rozvaděč"_s);
    StockCardFixture::polozka(u"C1"_s, u"Jistič"_s);
    StockCardFixture::polozka(u"SL"_s, u"Montáž"_s, u"V"_s, u"V"_s);
    // There is no condition, so it sets the unit of the items inserted so far and has to stay
    // after them. The expected rows show it as "ks".
    Sql::exec(db(), u"update cenik set mj = 'ks'"_s);
    radek(u"cis01"_s, u"kod, obsah"_s, {1001, u"Sklad hlavní"_s});
    radek(u"cis01"_s, u"kod, obsah"_s, {1002, u"Sklad druhý"_s});
    radek(u"cis09"_s, u"kod, obsah"_s, {10, u"Příjem zboží"_s});
    radek(u"cis09"_s, u"kod, obsah"_s, {60, u"Převod"_s});
    radek(u"cis09"_s, u"kod, obsah"_s, {70, u"Prodej"_s});
    // Document 300 carries the same pair, dIco 12345678 and dOrgj 1, and its slip is expected to
    // show this name.
    radek(u"partneri"_s, u"ico, orgj, nazev1"_s, {12345678, 1, u"Dodavatel s.r.o."_s});
    // Ties delivery note 77 to invoice 2026001. The lines of document 200 carry dodlist 77, hence
    // the expected "42 / 2026001".
    radek(u"faktury"_s, u"dodlist, cisfa"_s, {77, 2026001});
    // Deleted before the inserts, so that each of the two keys has one value. Both end up in the
    // "Firma" line that radkyAParametry() compares.
    Sql::exec(db(), u"delete from zaklparam where kod in ('ICO', 'NAZEV1')"_s);
    radek(u"zaklparam"_s, u"kod, hodnota"_s, {u"ICO"_s, u"12345678"_s});
    radek(u"zaklparam"_s, u"kod, hodnota"_s, {u"NAZEV1"_s, u"Pila Dubová s.r.o."_s});

    // 100: a transfer from 1001 to 1002 with a service line.
    vlozPohyb({.doklad = 100, .poradi = 1, .stredPrij = 1002, .cvyr = u"A1"_s, .mnoz = 5, .kcJedn = kc(20),
               .kcNakup = kc(99.38), .kcProdej = kc(100), .kcRozdil = kc(0.62), .zakazka = 5});
    // The receiving side of the same transfer: kind P, movement 10, stock centre 1002. Its account
    // 132 is what the issue slip must name as the receiving account, and movement 10 also yields a
    // slip of its own.
    vlozPohyb({.doklad = 100, .poradi = 2, .druh = u"P"_s, .pohyb = 10, .stredisko = 1002, .stredPrij = 1001,
               .cvyr = u"A1"_s, .ucet = 132, .mnoz = 5, .kcJedn = kc(20), .kcNakup = kc(100)});
    // Were this line counted, the issue slip would total 6 pieces and 150,00. The test expects
    // 5,000 and 100,00.
    vlozPohyb({.doklad = 100, .poradi = 3, .stredPrij = 1002, .cvyr = u"SL"_s, .mnoz = 1, .kcJedn = kc(50),
               .kcProdej = kc(50), .polozka = u"V"_s});
    // 200: the issue of a delivery note whose invoice is booked: a product and its component.
    vlozPohyb({.doklad = 200, .poradi = 1, .pohyb = 70, .cvyr = u"P1"_s, .mnoz = 2, .kcJedn = kc(500),
               .kcNakup = kc(800), .kcProdej = kc(1000), .kcRozdil = kc(200), .dodlist = 77, .zakazka = 42});
    // The K marks the component. It is expected in the rows with an indented code and without
    // price or value, and outside the totals: 2 pieces and 1 000,00, not 6 pieces and 1 120,00.
    vlozPohyb({.doklad = 200, .poradi = 2, .pohyb = 70, .cvyr = u"C1"_s, .mnoz = 4, .kcJedn = kc(30),
               .kcNakup = kc(100), .kcProdej = kc(120), .komponenta = u"K"_s, .dodlist = 77, .zakazka = 42});
    // 300: a receipt from a supplier.
    vlozPohyb({.doklad = 300, .poradi = 1, .druh = u"P"_s, .pohyb = 10, .cvyr = u"A1"_s, .mnoz = 10,
               .kcJedn = kc(25), .kcNakup = kc(250), .dIco = 12345678, .dOrgj = 1, .dDoklad = u"FV-17"_s});
}

void TestOpis::radkyAParametry_data()
{
    QTest::addColumn<int>("doklad");
    QTest::addColumn<int>("pohyb");
    QTest::addColumn<QStringList>("ocekavaneRadky");
    // "name=value"; "name=" for a parameter that must not be set.
    QTest::addColumn<QStringList>("parametry");

    // The value 100.00 is the line's sale amount, equal to 5 x 20, and not its purchase amount of
    // 99.38. The two differ in the fixture so that a mix-up shows here.
    QTest::newRow("transfer issue: issue side only, receiving account, no service line")
        << 100 << 60 << QStringList{u"A1|131|Šroub|5|ks|20.00|100.00"_s}
        << QStringList{u"NazSest=Výdej ze skladu 1001  Sklad hlavní"_s, u"Zahlsest=Doklad:  100"_s,
                       u"ZahlSest=Doklad:  100"_s, u"pohyb=60  Převod"_s, u"Hlavt0=Přijímající: "_s,
                       u"Hlavt1=Středisko :"_s, u"Hlavt2=Účet zásob :"_s, u"Hlavt3=Zakázka :"_s,
                       u"ICO_Prijstred=1002"_s, u"Dokl_Uzas=132"_s, u"Zakazka=5"_s, u"SumKs=5,000"_s,
                       u"SumKc=100,00"_s, u"TextCelkem=Celkem"_s, u"datum=10.12.2026"_s, u"obdobi=202612"_s,
                       u"vydStred=1001"_s, u"nazDodavatele="_s};
    // Again the sale amount counts, 1000.00 against a purchase amount of 800. The three parameters
    // with nothing after "=" belong to transfers and must be absent here.
    QTest::newRow("delivery-note issue with a booked invoice, component indented")
        << 200 << 70
        << QStringList{u"P1|131|Rozvaděč|2|ks|500.00|1000.00"_s, u"     C1|131|Jistič|4|ks|-|-"_s}
        << QStringList{u"Hlavt3=Zakázka/Faktura :"_s, u"Zakazka=42 / 2026001"_s, u"TextCelkem=Celkem výrobky"_s,
                       u"SumKs=2,000"_s, u"SumKc=1 000,00"_s, u"Hlavt0="_s, u"Dokl_Uzas="_s, u"ICO_Prijstred="_s};
    // On a receipt the value is the purchase amount, 250.00 for 10 pieces at 25. The heading
    // fields now describe the supplier: company number, name and the number of the supplier's own
    // document.
    QTest::newRow("receipt from a supplier")
        << 300 << 10 << QStringList{u"A1|131|Šroub|10|ks|25.00|250.00"_s}
        << QStringList{u"NazSest=Příjem na sklad 1001  Sklad hlavní"_s, u"Hlavt0=Dodavatel : "_s,
                       u"Hlavt1=IČ :"_s, u"Hlavt2=Doklad dod. :"_s, u"nazDodavatele=Dodavatel s.r.o."_s,
                       u"ICO_Prijstred=12345678"_s, u"Dokl_Uzas=FV-17"_s, u"SumKc=250,00"_s, u"Hlavt3="_s,
                       u"Zakazka="_s};
    // Same document number as the first row. The movement picks the side: 10 selects the line on
    // account 132 and turns the title to stock centre 1002.
    QTest::newRow("receiving side of the transfer as a receipt slip")
        << 100 << 10 << QStringList{u"A1|132|Šroub|5|ks|20.00|100.00"_s}
        << QStringList{u"NazSest=Příjem na sklad 1002  Sklad druhý"_s};
}

// Asks stockSlip() for the document and movement of the row, compares the rows as a whole, and
// then looks up the listed parameters one by one. Parameters that a row does not list are not
// checked.
void TestOpis::radkyAParametry()
{
    QFETCH(int, doklad);
    QFETCH(int, pohyb);
    QFETCH(QStringList, ocekavaneRadky);
    QFETCH(QStringList, parametry);
    const std::optional<VystupSestavy> vystup = stockSlip(doklad, pohyb);
    // QVERIFY leaves the test when there is no slip, so the dereferences below have a value to
    // work on.
    QVERIFY(vystup);
    QCOMPARE(vystup->JmSest, u"R_STA07"_s);
    QCOMPARE(radky(*vystup), ocekavaneRadky);
    QHash<QString, QString> vsechny = vystup->parametry;
    // Title and heading are fields of the result, not parameters, and are added here so that one
    // loop can check them all. "Zahlsest" does not overwrite the parameter "ZahlSest", because
    // hash keys differ by case.
    vsechny.insert(u"NazSest"_s, vystup->NazSest);
    vsechny.insert(u"Zahlsest"_s, vystup->Zahlsest);
    for (const QString &parametr : parametry) {
        const QString jmeno = parametr.section(u'=', 0, 0);
        // Takes everything after the first "=", so an expected value may itself contain that
        // character.
        const QString ocekavana = parametr.section(u'=', 1);
        if (ocekavana.isEmpty())
            QVERIFY2(!vsechny.contains(jmeno), qPrintable(jmeno));
        else
            QCOMPARE(vsechny.value(jmeno), ocekavana);
    }
    QCOMPARE(vsechny.value(u"Firma"_s), u"VELOR     IČO 12345678    Pila Dubová s.r.o."_s);
}

void TestOpis::nahled()
{
    // A document without stock lines of the side asked for prints nothing.
    QVERIFY(!stockSlip(999, 60));
    // Document 300 exists, but its one line has movement 10, so an issue slip for movement 60 has
    // nothing to show.
    QVERIFY(!stockSlip(300, 60));

    // Without this, texts left by an earlier run could satisfy the checks below.
    QFile::remove(pageFilePath(StockSlipReport));
    bool videno = false;
    QTimer zavri;
    // Looks through the top-level windows for a visible preview, notes that it was seen and closes
    // it through its own action. It has to be connected and started before OpisDBSpust(), because
    // its ticks arrive in the event loop that runs during that call.
    connect(&zavri, &QTimer::timeout, this, [&videno] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *preview = qobject_cast<TQZ_F_Rep02 *>(w); preview && preview->isVisible()) {
                videno = true;
                preview->Act_Konec->trigger();
            }
    });
    // The timer repeats every 20 ms, so it does not matter if the preview is not up yet at the
    // first tick.
    zavri.start(20);
    TQZ_F_STA07().OpisDBSpust(u"100"_s, 60);
    zavri.stop();
    QVERIFY(videno);
    const QStringList texty = PreviewTexts::reportTexts(StockSlipReport);
    for (const QString &text : {u"Výdej ze skladu 1001  Sklad hlavní"_s, u"Doklad:  100"_s, u"Šroub"_s,
                                u"5,000"_s, u"100,00"_s, u"Celkem"_s, u"Účet zásob :"_s, u"132"_s})
        QVERIFY2(texty.contains(text), qPrintable(text));
    QVERIFY(!texty.contains(u"Montáž"_s));
}

namespace
{
// The slip window writing its files into the folder, without the save dialog.
struct OknoOpisu {
    // Declared before the window, so it is destroyed after it and the folder is still there while
    // the window goes.
    QTemporaryDir slozka;
    // The callback takes the place of the save dialog: Pdf gives opis.pdf, any other output
    // opis.xlsx. It captures this, so the object must stay where it was constructed.
    TQZ_F_STA07 okno{nullptr, {[this](QWidget *, ReportOutput vystup) {
                         return slozka.filePath(vystup == ReportOutput::Pdf ? u"opis.pdf"_s : u"opis.xlsx"_s);
                     }}};

    // Fills in the two criteria, chooses the output and starts the same processing as the window.
    // The result is false for a refused criterion, but true after a cancelled print dialog, as
    // tisk() expects.
    bool spust(const QString &doklad, const QString &pohyb, ReportOutput vystup)
    {
        okno.EditDOKLAD->setText(doklad);
        okno.EditPOHYB->setText(pohyb);
        okno.setVystup(vystup);
        return okno.Zpracuj();
    }
};

// The texts of the shared strings of a workbook, in their order.
QStringList sdileneTexty(const QByteArray &xml)
{
    // Cells refer to shared strings by index, so positions in this list must match. That holds
    // while each string is a single t element; one split into formatted runs would shift those
    // after it.
    QStringList texty;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"t")
            texty << reader.readElementText();
    return texty;
}
} // namespace

void TestOpis::kriteria_data()
{
    QTest::addColumn<QString>("doklad");
    QTest::addColumn<QString>("pohyb");
    QTest::addColumn<QString>("zprava"); // empty: the slip is written
    QTest::addColumn<int>("pole");       // 0 document, 1 movement
    // Blanks around the number are accepted. The -1 is not used, since kriteria() returns before
    // it looks at the field.
    QTest::newRow("valid") << u" 100 "_s << u"60"_s << QString() << -1;
    QTest::newRow("document not a number") << u"10a"_s << u"60"_s << u"Zadejte platné číslo dokladu!"_s << 0;
    QTest::newRow("no document") << QString() << u"60"_s << u"Zadejte platné číslo dokladu!"_s << 0;
    // Both fields are wrong here, which fixes the order of the checks: the document is reported
    // first.
    QTest::newRow("the document wins") << u"x"_s << u"x"_s << u"Zadejte platné číslo dokladu!"_s << 0;
    QTest::newRow("negative movement") << u"100"_s << u"-1"_s << u"Zadejte platný pohyb!"_s << 1;
    QTest::newRow("no movement") << u"100"_s << QString() << u"Zadejte platný pohyb!"_s << 1;
}

// A refused criterion puts its message on the status line with the focus on
// its field, and nothing is written.
void TestOpis::kriteria()
{
    QFETCH(QString, doklad);
    QFETCH(QString, pohyb);
    QFETCH(QString, zprava);
    QFETCH(int, pole);
    OknoOpisu opis;
    opis.okno.show();
    // One condition, whether a message is expected, decides three results: what the run returns,
    // whether the status line is in error, and whether the file exists.
    QCOMPARE(opis.spust(doklad, pohyb, ReportOutput::Pdf), zprava.isEmpty());
    QCOMPARE(opis.okno.StatusBar->JeChyba(), !zprava.isEmpty());
    QCOMPARE(QFile::exists(opis.slozka.filePath(u"opis.pdf"_s)), zprava.isEmpty());
    if (zprava.isEmpty())
        return;
    QCOMPARE(opis.okno.StatusBar->TextChyba(), zprava);
    // The order must match the numbers in the "pole" column: 0 is the document, 1 the movement.
    const QList<QWidget *> pole_{opis.okno.EditDOKLAD, opis.okno.EditPOHYB};
    // Asks the window for its focus widget, not the application, so the result does not depend on
    // the window being active on the desktop.
    QCOMPARE(opis.okno.focusWidget(), pole_.at(pole));
}

// The slip written as a PDF, read back.
void TestOpis::pdf()
{
    OknoOpisu opis;
    QVERIFY(opis.spust(u"100"_s, u"60"_s, ReportOutput::Pdf));
    QFile soubor(opis.slozka.filePath(u"opis.pdf"_s));
    QVERIFY(soubor.open(QIODevice::ReadOnly));
    QVERIFY(soubor.read(5) == "%PDF-");
    // The file's existence and its PDF signature are already checked at this point; the skip
    // leaves out just the comparison of texts.
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: the PDF's texts cannot be read back");
    const QString pdf = PdfText::of(soubor.fileName());
    // These are searched as parts of one long text, whereas nahled() needs each text to be a
    // complete entry in the list.
    for (const QString &text : {u"Výdej ze skladu 1001"_s, u"Doklad:"_s, u"Šroub"_s, u"100,00"_s})
        QVERIFY2(pdf.contains(text), qPrintable(text));
    QVERIFY(!pdf.contains(u"Montáž"_s));
}

// The slip written as a workbook, read back.
void TestOpis::sesit()
{
    OknoOpisu opis;
    QVERIFY(opis.spust(u"100"_s, u"60"_s, ReportOutput::Xlsx));
    const QString sesit = opis.slozka.filePath(u"opis.xlsx"_s);
    // The strings are read first, because a text cell in the sheet stores an index into them and
    // not the text.
    const QStringList texty = sdileneTexty(XlsxFixture::part(sesit, u"xl/sharedStrings.xml"_s));
    const QMap<QString, XlsxFixture::Cell> bunky =
        XlsxFixture::cells(XlsxFixture::part(sesit, u"xl/worksheets/sheet1.xml"_s), texty);
    // Row 1 holds the column names and row 2 the one item of the slip. In the third pair A2 is the
    // cell address and A1 the item code. Amounts are raw numbers, "20" and not "20,00".
    const QList<std::pair<QString, QString>> ocekavane = {
        {u"A1"_s, u"cvyr"_s}, {u"G1"_s, u"cena_celk"_s}, {u"A2"_s, u"A1"_s}, {u"C2"_s, u"Šroub"_s},
        {u"D2"_s, u"5"_s},    {u"F2"_s, u"20"_s},        {u"G2"_s, u"100"_s}};
    for (const auto &[adresa, text] : ocekavane)
        QCOMPARE(bunky.value(adresa).text, text);
    // A third row would mean that the service line had been exported too.
    QVERIFY(!bunky.contains(u"A3"_s));
}

void TestOpis::tisk_data()
{
    QTest::addColumn<bool>("potvrzeno"); // the print dialog answered, not cancelled
    QTest::newRow("two copies on the printer chosen") << true;
    QTest::newRow("print dialog cancelled") << false;
}

// The slip sent to the printer without a preview: the print dialog is preset
// to the current printer and the whole slip, and each copy chosen is a job
// of the slip's pages on the printer chosen.
void TestOpis::tisk()
{
    QFETCH(bool, potvrzeno);
    FakePrintServices tiskarny;
    // Printer and copies are filled in for the cancelled row as well, so that the missing jobs
    // there follow from the returned false alone.
    tiskarny.printDialog = [potvrzeno](PrintRequest &pozadavek) {
        pozadavek.printer = u"Sklad"_s;
        pozadavek.copies = 2;
        return potvrzeno;
    };
    QFile::remove(pageFilePath(StockSlipReport));
    OknoOpisu opis;
    QVERIFY(opis.spust(u"100"_s, u"60"_s, ReportOutput::Print));

    QCOMPARE(tiskarny.printDialogs.size(), 1);
    const FakePrintServices::Asked &dotaz = tiskarny.printDialogs.at(0);
    QCOMPARE(dotaz.preset.printer, u"Kancelář"_s);
    QCOMPARE(dotaz.preset.fromPage, 1);
    QCOMPARE(dotaz.preset.toPage, dotaz.pageCount);
    QVERIFY(dotaz.allowRange);
    // The preview must not be among the windows open when the dialog is asked for.
    QVERIFY2(!dotaz.openWindows.contains(u"TQZ_F_Rep02"_s), qPrintable(dotaz.openWindows.join(u", "_s)));
    // Two copies are two separate jobs, not one job with a copy count.
    QCOMPARE(tiskarny.jobs.size(), potvrzeno ? 2 : 0);
    for (qsizetype i = 0; i < tiskarny.jobs.size(); ++i) {
        QCOMPARE(tiskarny.jobs.at(i).printer, u"Sklad"_s);
        QCOMPARE(tiskarny.jobPageCounts.at(i), dotaz.pageCount);
    }
    // The pages laid out for the printer are the slip's.
    const QStringList texty = PreviewTexts::reportTexts(StockSlipReport);
    for (const QString &text : {u"Výdej ze skladu 1001  Sklad hlavní"_s, u"Šroub"_s, u"100,00"_s})
        QVERIFY2(texty.contains(text), qPrintable(text));
}

// The user gets a right for POH01 alone, which is not enough for the slip: one message with the
// refusal, and no page file, so the report was not even laid out.
void TestOpis::bezPrava()
{
    dejUzivateliPrava(u"skladnik"_s, {{u"POH01"_s, u"P"_s}});
    prihlas(u"skladnik"_s, false);
    QFile::remove(pageFilePath(StockSlipReport));
    ScriptedMessages zpravy;
    TQZ_F_STA07().OpisDBSpust(u"100"_s, 60);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().at(0).text, ZakazVstupu);
    QVERIFY(!QFile::exists(pageFilePath(StockSlipReport)));
    // Puts back the login made in initTestCase(), which the other tests work under.
    prihlas(u"spravce"_s, true);
}

// Written out in full; the QApplication has to exist before the tests create their first widget.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestOpis test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_opis.moc"
