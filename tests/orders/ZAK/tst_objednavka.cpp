/*
 * Tests the purchase order window TQZ_F_ZAK06 against a test database, from gathering its lines
 * out of an item tree to printing them as a report or a Word document. The window tests mostly
 * pass the in-memory tree of stromObjednavky() to Priprav(), set a supplier, trigger ATisk and
 * then read the status bar, the collected messages or the text of the output. Document tests take
 * the lines the window has built and run the fill and print functions on them directly. The
 * database connection, the temporary folder and the message collector live as long as the test
 * object, while init() sets up the data again before each test.
 */
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/output/WordPrint.h"
#include "orders/logic/OrderItems.h"
#include "orders/logic/PurchaseOrderDocument.h"
#include "orders/ZAK/OrderDocumentPrint.h"
#include "orders/ZAK/QZ_U_ZAK02.h"
#include "orders/ZAK/QZ_U_ZAK06.h"
#include "tests/frame/output/DocxFixture.h"
#include "tests/orders/ZAK/OrderFixture.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace OrderFixture;

// The purchase order of the marked stock items: the window, its checks, the
// report and the document from a template.
class TestObjednavka : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void linesFromPriceList();
    void printChecks_data();
    void printChecks();
    void supplierPicked();
    void report();
    void templateWithoutDocumentPrinting();
    void documentFilled();
    void documentFailures();
    void withoutViewRight();
    void treeActionEnabled();

private:
    TestDatabase m_database;
    // Holds the templates, the working copies and the saved result; QTemporaryDir deletes the
    // folder with the test object, so the paths stay valid for every test.
    QTemporaryDir m_root;
    // Emptied after each test, so a check such as shown().size() == 1 counts the messages of one
    // test only.
    ScriptedMessages m_messages;
};

namespace
{
// 65 characters long, so a cut at 50 falls inside the word "balení" and the tests can tell a
// shortened name from a full one.
const QString DlouhyNazev = u"Svorkovnice řadová šedá pro vodiče do 4 mm², balení po sto kusech"_s;

void cenikovaPolozka(const QString &cvyr, const QString &nvyr, const QString &mj)
{
    Sql::exec(db(), u"insert into cenik (cvyr, nvyr, druh, mj) values (?, ?, 'S', ?)"_s, {cvyr, nvyr, mj});
}

// A row of the item tree in memory: "p.k CODE quantity" with flags X (marked)
// and S (a stock item).
TPolozkaMD polozkaObjednavky(int p, int k, const QString &cvyr, double mnoz, bool oznacena = true, bool skladova = true)
{
    TPolozkaMD r;
    r.PORADI_P = p;
    r.PORADI_K = k;
    // Component number 0 marks the product itself, which gets no type; its components follow with
    // numbers from 1 and type K.
    r.TYP = k == 0 ? QString() : u"K"_s;
    r.CVYR = cvyr;
    // Differs from all the price list names, so a line that took its name from the order would
    // fail the comparison.
    r.NVYR = u"Jméno v zakázce"_s;
    r.MNOZ = mnoz;
    r.X = oznacena ? u"X"_s : QString();
    r.DRUH = skladova ? u"S"_s : u"V"_s;
    return r;
}

// Order 30 "Přípojka": product ROZV with two marked stock components, the
// second of which also sits under the marked product KABEL, and the marked
// stock product LAMPA without components.
PolozkyZakazky stromObjednavky()
{
    PolozkyZakazky strom;
    strom.vol_Zakazka = 30;
    strom.vol_Nazev = u"Přípojka"_s;
    // Gives three lines: JIST 4, LAMPA 2 and SVORKA 10 + 2.5 = 12.5. ROZV and KABEL give way to
    // their components, VYKON is marked but is not a stock item, and NEOZN is a stock item without
    // a mark.
    strom.MD_Polozky.radky = {polozkaObjednavky(1, 0, u"ROZV"_s, 1),      polozkaObjednavky(1, 1, u"JIST"_s, 4),
                              polozkaObjednavky(1, 2, u"SVORKA"_s, 10),   polozkaObjednavky(2, 0, u"KABEL"_s, 1),
                              polozkaObjednavky(2, 1, u"SVORKA"_s, 2.5),  polozkaObjednavky(2, 2, u"VYKON"_s, 1, true, false),
                              polozkaObjednavky(3, 0, u"LAMPA"_s, 2),     polozkaObjednavky(4, 0, u"NEOZN"_s, 1, false)};
    return strom;
}

// The partner 12345678 (unit 0) as the supplier, its branch 12345678/1, and the price list.
void dodavatelACenik()
{
    partnerSAdresou({12345678, u"Velkoobchod Jih a.s."_s, u"Sklad Brno"_s, u"CZ12345678"_s, u"Skladová 9"_s,
                     u"602 00"_s, u"Brno"_s});
    // Exists with unit 1 only, for the print check that requires a partner with unit 0.
    OrderFixture::partner(87650000, 1, u"Jen pobočka"_s);
    cenikovaPolozka(u"JIST"_s, u"Jistič 16 A"_s, u"ks"_s);
    cenikovaPolozka(u"SVORKA"_s, DlouhyNazev, u"bal"_s);
    cenikovaPolozka(u"LAMPA"_s, u"Lampa stropní"_s, u"ks"_s);
    // ROZV is in the price list on purpose: its absence from the order then comes from being
    // replaced by its components, not from a missing price list row.
    cenikovaPolozka(u"ROZV"_s, u"Rozváděč"_s, u"ks"_s);
}
} // namespace

void TestObjednavka::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    QVERIFY(m_root.isValid());
    m_database.createSeededAndConnect();
    QDir root(m_root.path());
    QVERIFY(root.mkpath(u"dokum"_s) && root.mkpath(u"temp"_s));
    // Templates are read from dokum and working copies go to temp, so a test can list temp to see
    // whether a copy was left behind.
    wordProstredi() = {root.filePath(u"dokum"_s), root.filePath(u"temp"_s), m_root.path()};
}

void TestObjednavka::init()
{
    // Puts the same user back before each test, since withoutViewRight() works under a user with
    // few rights.
    prihlas(u"spravce"_s, true);
    vycisti();
    parametr(u"NAZEV1"_s, u"Elektro Dub & syn"_s);
    parametr(u"ICO"_s, u"87654321"_s);
    parametr(u"TELEFON"_s, u"+420 555 111"_s);
    bankaKB();
    // With no templates left there is nothing to choose from, so printing goes straight to the
    // standard form; report() relies on this, and tests that need a template insert their own row.
    Sql::exec(db(), u"delete from cis15"_s);
    dodavatelACenik();
    setMessageHandler(&m_messages);
}

void TestObjednavka::cleanup()
{
    // Qt Test calls this after a failed test too, so the handler is detached and the messages are
    // dropped whatever the outcome.
    setMessageHandler(nullptr);
    m_messages.clear();
}

// Components replace their product, one item under two products is summed,
// names and units come from the price list (names cut to 50), sorted by name.
void TestObjednavka::linesFromPriceList()
{
    TQZ_F_ZAK06 okno;
    okno.Priprav(stromObjednavky());
    QCOMPARE(okno.windowTitle(), u"Objednávka k zakázce 30 Přípojka"_s);
    QStringList radky;
    for (const PurchaseOrderLine &l : okno.MemoryData)
        radky << QStringList{l.cvyr, l.nvyr, QString::number(l.mnoz), l.mj}.join(u'|');
    QCOMPARE(radky, (QStringList{u"JIST|Jistič 16 A|4|ks"_s, u"LAMPA|Lampa stropní|2|ks"_s,
                                 u"SVORKA|"_s + DlouhyNazev.left(50) + u"|12.5|bal"_s}));
    // A fresh window has no supplier yet its print action is enabled; the missing supplier is
    // reported only when printing is triggered, as printChecks() shows.
    QVERIFY(okno.EditPARTNER->text().isEmpty());
    QVERIFY(okno.ATisk->isEnabled());
    QVERIFY(m_messages.shown().isEmpty());
}

void TestObjednavka::printChecks_data()
{
    QTest::addColumn<QString>("ico");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("status");

    // Each row breaks one condition and keeps the other valid, so the expected status text points
    // to a single check.
    QTest::newRow("no supplier") << QString() << true << u"Zadejte partnera!"_s;
    QTest::newRow("unknown IČO") << u"11112222"_s << true << u"Zadaný partner neexistuje!"_s;
    QTest::newRow("a branch only: unit 0 is required") << u"87650000"_s << true
                                                       << u"Zadaný partner neexistuje!"_s;
    QTest::newRow("no stock item marked") << u"12345678"_s << false
                                          << u"Nebyly vybrány žádné skladové položky!"_s;
}

void TestObjednavka::printChecks()
{
    QFETCH(QString, ico);
    QFETCH(bool, marked);
    QFETCH(QString, status);

    PolozkyZakazky strom = stromObjednavky();
    if (!marked)
        for (TPolozkaMD &r : strom.MD_Polozky.radky)
            r.X.clear();
    TQZ_F_ZAK06 okno;
    bool zeptano = false;
    // Replaces the list of forms to choose from; being called at all counts as a failure, because
    // the checks must stop the print before a form is offered.
    okno.ukazSeznam = [&zeptano](const QString &, SeznamKVyberu &, int, const QString &, bool, bool) {
        zeptano = true;
        return 0;
    };
    okno.Priprav(strom);
    okno.EditPARTNER->setText(ico);
    // The action must end without a preview, with the reason in the status bar, no form chosen and
    // no message box.
    QVERIFY(!PreviewTexts::closingPreviews([&okno] { okno.ATisk->trigger(); }));
    QCOMPARE(okno.StatusBar->TextChyba(), status);
    QVERIFY(!zeptano);
    QVERIFY(okno.VystForm.isEmpty());
    QVERIFY(m_messages.shown().isEmpty());
}

// F1 takes the IČO of the chosen partner, not its unit, and shows the name.
void TestObjednavka::supplierPicked()
{
    VstupyFrame::Vybery::PredvolbaPartnera predvolba;
    VstupyFrame::Vybery::Partner.registruj([&predvolba](const VstupyFrame::Vybery::PredvolbaPartnera &p) {
        predvolba = p;
        // The picker answers with the IČO, two spaces and the unit; only the part before the
        // spaces may reach the edit.
        return u"12345678  3"_s;
    });
    TQZ_F_ZAK06 okno;
    okno.Priprav(stromObjednavky());
    // The partly typed number is handed to the picker as its starting value, EditICO 123 with unit
    // 0.
    okno.EditPARTNER->setText(u"123"_s);
    QTest::keyClick(okno.EditPARTNER, Qt::Key_F1);
    // The registered lambda refers to the local predvolba, so it is removed before the
    // comparisons: a failing QCOMPARE returns at once and would leave the picker with a dangling
    // reference.
    VstupyFrame::Vybery::Partner.zrus();
    QCOMPARE(predvolba.EditICO, 123);
    QCOMPARE(predvolba.Orgj, 0);
    QCOMPARE(okno.EditPARTNER->text(), u"12345678"_s);
    QCOMPARE(okno.EditPARTNER_N->text(), u"Velkoobchod Jih a.s."_s);
}

void TestObjednavka::report()
{
    TQZ_F_ZAK06 okno;
    okno.Priprav(stromObjednavky());
    okno.EditPARTNER->setText(u"12345678"_s);
    QFile::remove(pageFilePath(u"R_ZAK06"_s));
    QVERIFY(PreviewTexts::closingPreviews([&okno] { okno.ATisk->trigger(); }));
    // The description may be evaluated even when the check passes, and value(0) gives a default
    // entry for an empty list where first() would not be allowed.
    QVERIFY2(m_messages.shown().isEmpty(), qPrintable(m_messages.shown().value(0).text));
    QCOMPARE(okno.VystForm, u"standard"_s);

    const QStringList texty = PreviewTexts::reportTexts(u"R_ZAK06"_s);
    const QString chybi = PreviewTexts::missingText(
        texty, {u"Objednávka k zakázce č. : 30  Přípojka"_s, u"Elektro Dub & syn"_s, u"IČO: 87654321   DIČ: "_s,
                u"Tel.: +420 555 111   Mobil: "_s, u"Banka: Komerční banka   Účet: 19-123456789/0100"_s,
                u"Velkoobchod Jih a.s."_s, u"Sklad Brno"_s, u"Skladová 9"_s, u"602 00  Brno"_s,
                u"IČO: 12345678   DIČ: CZ12345678"_s, u"Jistič 16 A"_s, u"12,500"_s, u"bal"_s});
    QVERIFY2(chybi.isEmpty(), qPrintable(chybi + u" not in "_s + texty.join(u" / "_s)));
    // Picks the item codes out of the printed texts in their order, which checks both that
    // replaced and unmarked items are absent and that the lines are sorted by name.
    QStringList kody;
    for (const QString &text : texty)
        if (QStringList{u"ROZV"_s, u"JIST"_s, u"SVORKA"_s, u"KABEL"_s, u"LAMPA"_s, u"NEOZN"_s}.contains(text))
            kody << text;
    QCOMPARE(kody, (QStringList{u"JIST"_s, u"LAMPA"_s, u"SVORKA"_s}));
}

// A purchase-order template chosen where documents cannot be printed.
void TestObjednavka::templateWithoutDocumentPrinting()
{
    // The test expects a refusal, so it makes sense only where document printing is unavailable.
    if (ZjistiDostupnostWordu())
        QSKIP("documents can be printed here");
    // The two rows differ in their flag: NAB has p5 and must not be offered, OBJ has p6 and must
    // be.
    Sql::exec(db(), u"insert into cis15 (kod, obsah, soubor, p1, p5) values (?, ?, ?, 'X', 'X')"_s,
              {u"NAB"_s, u"Nabídka"_s, u"nabidka.docx"_s});
    Sql::exec(db(), u"insert into cis15 (kod, obsah, soubor, p1, p6) values (?, ?, ?, 'X', 'X')"_s,
              {u"OBJ"_s, u"Objednávka"_s, u"objednavka.docx"_s});
    TQZ_F_ZAK06 okno;
    QStringList nabidnuto;
    QString formular;
    okno.ukazSeznam = [&](const QString &jmeno, SeznamKVyberu &seznam, int, const QString &, bool, bool) {
        formular = jmeno;
        // Rows of the list count from 1, so returning 1 below picks OBJ, the first one; the
        // built-in standard form comes after the templates.
        for (int r = 1; r <= seznam.pocetRadku(); ++r)
            nabidnuto << seznam.hodnota(r, u"kod"_s);
        return 1;
    };
    okno.Priprav(stromObjednavky());
    okno.EditPARTNER->setText(u"12345678"_s);
    okno.ATisk->trigger();
    QCOMPARE(nabidnuto, (QStringList{u"OBJ"_s, u"standard"_s}));
    QCOMPARE(formular, u"ZAK06"_s);
    QCOMPARE(okno.VystForm, u"OBJ"_s);
    QCOMPARE(m_messages.shown().size(), 1);
    QCOMPARE(m_messages.shown().first().text, TextWordNeniProTisk);
}

// The body gets the values and one table row per line; page headers keep
// their placeholders; a "#" in a value is not taken for a placeholder.
void TestObjednavka::documentFilled()
{
    using namespace DocxFixture;
    // #MJ# is also a placeholder of the table row, so a second replacement pass over inserted
    // values would change this name.
    Sql::exec(db(), u"update partneri set nazev2 = ? where ico = 12345678 and orgj = 0"_s, {u"Pobočka #MJ#"_s});
    write(QDir(wordProstredi().dokumenty).filePath(u"objednavka.docx"_s),
          paragraph({u"Objednávka k zakázce #ZAKAZKA# u #NAZEV1# (#NAZEV2#), IČO #ICO#, DIČ #DRC#"_s}) +
              paragraph({u"#ULICE#, #PSC# #MESTO#"_s}) +
              paragraph({u"#DOD_NAZEV1# #DOD_B_NAZEV# #DOD_B_PRED#-#DOD_B_UCET# #DOD_ICO# #DOD_TELEFON#"_s}) +
              table({row({u"Kód"_s, u"Název"_s, u"Množství"_s, u"MJ"_s}),
                     row({u"#KOD#"_s, u"#NAZEV#"_s, u"#MNOZ#"_s, u"#MJ#"_s})}),
          paragraph({u"Hlavička #ZAKAZKA# #DOD_NAZEV1#"_s}));
    TQZ_F_ZAK06 okno;
    okno.Priprav(stromObjednavky());
    std::vector<PurchaseOrderLine> radky = okno.MemoryData;
    // The lines are sorted by name, so this is JIST; 1234.5 shows the thousands grouping and the
    // three decimals. The vector is a copy and the window keeps its own quantity.
    radky.front().mnoz = 1234.5;
    const PurchaseOrderSource zdroj = purchaseOrderSource(30, okno.nazev, 12345678, radky);
    QCOMPARE(purchaseOrderPlaceholders(zdroj).size(), 25);

    Sql::exec(db(), u"insert into cis15 (kod, obsah, soubor, p1, p6) values (?, ?, ?, 'X', 'X')"_s,
              {u"OBJ"_s, u"Objednávka"_s, u"objednavka.docx"_s});
    QString soubor;
    // The order matters: start Word, create the working copy from the template, fill it, save the
    // result elsewhere, and only then close. Closing removes the working copy named in soubor,
    // which the last check confirms, so the result has to be saved under another path first.
    WordSpust();
    QVERIFY(WordVytvorDokument(u"OBJ"_s, soubor, {}));
    fillPurchaseOrderDocument(zdroj, purchaseOrderPlaceholders(zdroj));
    const QString vysledek = QDir(m_root.path()).filePath(u"vysledek.docx"_s);
    WordUlozJako(vysledek);
    WordZavri(soubor);
    WordUkonci();
    WordUvolni();

    // Table rows are read with their cells joined by "|"; the single template row has become
    // three, one for each line.
    QCOMPARE(texts(part(vysledek, u"word/document.xml"_s)),
             (QStringList{u"Objednávka k zakázce 30 u Velkoobchod Jih a.s. (Pobočka #MJ#), IČO 12345678, DIČ "
                          u"CZ12345678"_s,
                          u"Skladová 9, 602 00 Brno"_s,
                          u"Elektro Dub & syn Komerční banka 19-123456789 87654321 +420 555 111"_s,
                          u"Kód|Název|Množství|MJ"_s, u"JIST|Jistič 16 A|1 234,500|ks"_s,
                          u"LAMPA|Lampa stropní|2,000|ks"_s,
                          u"SVORKA|"_s + DlouhyNazev.left(50) + u"|12,500|bal"_s}));
    QCOMPARE(texts(part(vysledek, u"word/header1.xml"_s)), (QStringList{u"Hlavička #ZAKAZKA# #DOD_NAZEV1#"_s}));
    QVERIFY(!QFileInfo::exists(soubor));
}

void TestObjednavka::documentFailures()
{
    TQZ_F_ZAK06 okno;
    okno.Priprav(stromObjednavky());
    const PurchaseOrderSource zdroj = purchaseOrderSource(30, okno.nazev, 12345678, okno.MemoryData);
    Sql::exec(db(), u"insert into cis15 (kod, obsah, soubor, p1, p6) values (?, ?, ?, 'X', 'X')"_s,
              {u"CHYBI"_s, u"Chybí"_s, u"neni.docx"_s});
    // The template row exists but its file was never written, so the failure comes from opening
    // the document and the printer name plays no part.
    QVERIFY(!TiskObjednavkyDoDokumentu(zdroj, u"CHYBI"_s, u"tiskarna"_s));
    QCOMPARE(m_messages.shown().size(), 1);
    QVERIFY2(m_messages.shown().first().text.contains(u"ERR4629"_s),
             qPrintable(m_messages.shown().first().text));

    // Filled, then no printer: the print's own error, and no copy left behind.
    m_messages.clear();
    const QDir docasna(wordProstredi().docasna);
    // Taken before the second attempt, so the comparison at the end finds a working copy left by
    // the failed print without assuming an empty folder.
    const QStringList predtim = docasna.entryList(QDir::Files);
    // Writes its own template over any objednavka.docx from documentFilled(), as the folder is not
    // emptied between tests.
    DocxFixture::write(QDir(wordProstredi().dokumenty).filePath(u"objednavka.docx"_s),
                       DocxFixture::paragraph({u"#ZAKAZKA#"_s}));
    Sql::exec(db(), u"insert into cis15 (kod, obsah, soubor, p1, p6) values (?, ?, ?, 'X', 'X')"_s,
              {u"OBJ"_s, u"Objednávka"_s, u"objednavka.docx"_s});
    QVERIFY(!TiskObjednavkyDoDokumentu(zdroj, u"OBJ"_s, QString()));
    QCOMPARE(m_messages.shown().size(), 1);
    QVERIFY2(m_messages.shown().first().text.contains(u"ERR4651"_s),
             qPrintable(m_messages.shown().first().text));
    QVERIFY2(m_messages.shown().first().text.contains(u"Nepodařilo se vytisknout objednávku!"_s),
             qPrintable(m_messages.shown().first().text));
    QCOMPARE(docasna.entryList(QDir::Files), predtim);
}

void TestObjednavka::withoutViewRight()
{
    uzivatelSPravy(u"nakupci"_s, {{u"ZAK02"_s, u"P"_s}});
    bool ukazano = false;
    // If the window did open, its modal loop would block the test for good. The timer keeps firing
    // inside that loop, notes the window and rejects it, so a missing rights check ends as a
    // failed test, not a hang.
    QTimer hlidac;
    connect(&hlidac, &QTimer::timeout, this, [&ukazano] {
        if (auto *okno = qobject_cast<TQZ_F_ZAK06 *>(QApplication::activeModalWidget())) {
            ukazano = true;
            okno->reject();
        }
    });
    hlidac.start(20);
    PolozkyZakazky strom = stromObjednavky();
    TQZ_F_ZAK06 okno;
    okno.PolozkyObjednavkaSpust(strom);
    hlidac.stop();
    QVERIFY(!ukazano);
    // No lines were gathered, so the refusal came before the tree was processed.
    QVERIFY(okno.MemoryData.empty());
    QCOMPARE(m_messages.shown().size(), 1);
    QCOMPARE(m_messages.shown().first().text, u"K této činnosti nemáte oprávnění!"_s);
}

// The purchase order switches on the tree's action with no registration.
void TestObjednavka::treeActionEnabled()
{
    // This window gets just the order number and name, not a tree in memory, so the order and an
    // item have to be in the database.
    zakazka({30, u"Přípojka"_s});
    polozka({30, 1, 0, u"ROZV"_s});
    TQZ_F_ZAK02 strom(nullptr);
    QVERIFY(strom.Priprav(u"PROHLIZENI"_s, 30, u"Přípojka"_s));
    QVERIFY(strom.AObjednavka->isEnabled());
}

// The Q_OBJECT class is defined in this .cpp, so its moc output is included at the end, after the
// definition it needs.
QTEST_MAIN(TestObjednavka)
#include "tst_objednavka.moc"
