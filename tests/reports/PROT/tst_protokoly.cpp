/*
 * Drives the protocol register window and its detail window against a real database. Tests write
 * rows with SQL helpers, open the register through Priprav or the detail through Zobrazeni, work
 * its actions and fields, then check the widgets, the captured messages and the stored rows. The
 * database and the temporary document folders are made once and shared by the tests. The tables
 * are emptied and the message handler installed again before every test, so no test may count on
 * rows left by another. Print tests create FakePrintServices before they trigger printing.
 */
#include "db/Dialect.h"
#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "output/Word.h"
#include "reports/PROT/QZ_U_PROT01.h"
#include "reports/PROT/QZ_U_PROT01D.h"
#include "tests/frame/output/DocxFixture.h"
#include "tests/frame/output/FakePrintServices.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestConnection.h"
#include "tests/support/SlozkyDokumentu.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_protokoly
{
// Adds one register row and leaves datumdok out, so the protocol starts as unprinted. Order 0
// stands for no order, and the id is left to the database.
void protokol(const QString &typ, int porcis, int zakazka = 0, const QString &jmenodok = u"Zpráva"_s)
{
    radek("protoktiskdok", u"typprotokolu, porcis, zakazka, jmenodok"_s, {typ, porcis, zakazka, jmenodok});
}

// The protocol numbers the register lists, in its order.
QList<int> cislaVSeznamu(TQZ_F_PROT01 &okno)
{
    // Reads the model and not the grid, so the result does not depend on which columns are hidden
    // or which rows are scrolled into view.
    QList<int> cisla;
    for (int r = 0; r < okno.model().rowCount(); ++r)
        cisla << okno.model().hodnota(r, u"porcis"_s).toInt();
    return cisla;
}

// Adds a template row to cis15. An empty typ makes it fit protocols of every type, as
// templateChoice expects. The file name is the code in lower case, VSE giving vse.docx, so a test
// that needs the file itself must write it under that name.
void sablona(const QString &kod, const QString &typ)
{
    radek("cis15", u"kod, obsah, soubor, p1, p8, p8_typprotokolu"_s,
          {kod, u"Šablona "_s + kod, kod.toLower() + u".docx"_s, u"X"_s, u"X"_s, typ});
}

// Replaces the label file as a whole. A failed QVERIFY here marks the test as failed but returns
// from this helper alone, so the calling test still runs on.
void souborPopisku(const QByteArray &xml)
{
    QFile f(QDir(wordProstredi().dokumenty).filePath(u"PROTOKOL.XML"_s));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(xml);
}
} // namespace tst_protokoly

using namespace tst_protokoly;

class TestProtokoly : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void gating_data();
    void gating();
    void viewRightRequired();
    void exactFromOrder();
    void templateChoice_data();
    void templateChoice();
    void failedPrintKeepsDateEmpty();
    void templateOutsideItsFolder();
    void bulkDeletion_data();
    void bulkDeletion();
    void positionAfterDeletion_data();
    void positionAfterDeletion();
    void opensOnTheNewestInView();
    void newProtocolNumberAndLabels();
    void orderFillsPowerFields();
    void savedWithSigns();
    void copyStartsUnprinted();

private:
    TestDatabase m_database;
    QTemporaryDir m_root;
    ScriptedMessages m_messages;
};

void TestProtokoly::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    // The temporary directory must exist before the document folders are pointed at it. It is a
    // member so that it lives as long as the tests that use those folders.
    QVERIFY(m_root.isValid());
    m_database.createSeededAndConnect();
    QVERIFY(nastavSlozkyDokumentu(m_root.path()));
}

// Qt Test calls this before each test function and also before each of its data rows, so every row
// starts from empty tables.
void TestProtokoly::init()
{
    // gating and viewRightRequired log in as users with few rights, so the administrator is logged
    // in again for the next test.
    prihlas(u"spravce"_s, true);
    // Several tests read protoktiskdok without a where clause and expect the one row they added
    // themselves, which holds only if the table was emptied first.
    for (const char *tabulka : {"protoktiskdok", "cis15", "zakazky", "partneri", "polozky"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    // The label file written by newProtocolNumberAndLabels would otherwise change the captions in
    // later detail windows.
    QFile::remove(QDir(wordProstredi().dokumenty).filePath(u"PROTOKOL.XML"_s));
    setMessageHandler(&m_messages);
}

void TestProtokoly::cleanup()
{
    // The handler is taken out first, then the recorded messages are dropped, so a count of one in
    // the next test refers to that test alone.
    setMessageHandler(nullptr);
    m_messages.clear();
}

void TestProtokoly::gating_data()
{
    QTest::addColumn<QString>("uzivatel");
    QTest::addColumn<QString>("prava");
    QTest::addColumn<bool>("radky");
    // The flags follow the order in which gating reads the actions, so both lists must change
    // together.
    QTest::addColumn<QList<bool>>("povoleno"); // Nový, Kopie, Oprava, Zrušení, Tisk

    // With P alone, new and copy are still enabled. Change and deletion need further rights, while
    // printing needs just a row to print.
    QTest::newRow("view right alone") << u"cteni"_s << u"P"_s << true << QList<bool>{true, true, false, false, true};
    QTest::newRow("change and deletion") << u"oprava"_s << u"PAZ"_s << true
                                         << QList<bool>{true, true, true, true, true};
    // This user holds P, A, N and Z, so the disabled change, deletion and print can only come from
    // the missing row.
    QTest::newRow("empty list") << u"prazdny"_s << u"PANZ"_s << false
                                << QList<bool>{true, true, false, false, false};
}

void TestProtokoly::gating()
{
    QFETCH(QString, uzivatel);
    QFETCH(QString, prava);
    QFETCH(bool, radky);
    QFETCH(QList<bool>, povoleno);

    // The row must be stored before the window opens, since the state of the actions is read
    // straight after Priprav.
    if (radky)
        protokol(u"01"_s, 1);
    // The rights are stored first and the user is logged in afterwards, before the window is
    // built.
    dejUzivateliPrava(uzivatel, {{u"PROT01"_s, prava}});
    prihlas(uzivatel, false);
    TQZ_F_PROT01 okno(nullptr);
    QVERIFY(okno.Priprav());
    const QList<bool> stav{okno.ANovy->isEnabled(), okno.AKopie->isEnabled(), okno.AOprava->isEnabled(),
                           okno.AZruseni->isEnabled(), okno.ATisk->isEnabled()};
    QCOMPARE(stav, povoleno);
}

// The user has a right to another module but none to PROT01. The refusal must show one message and
// also set vol_Zakazka back to 0, or the order handed over would still narrow a later opening.
void TestProtokoly::viewRightRequired()
{
    dejUzivateliPrava(u"bezprava"_s, {{u"ZAK01"_s, u"P"_s}});
    prihlas(u"bezprava"_s, false);
    TQZ_F_PROT01 okno(nullptr);
    okno.vol_Zakazka = 123;
    okno.ProtokolySpust();
    QCOMPARE(m_messages.shown().size(), 1);
    QCOMPARE(m_messages.shown().first().text, ZakazVstupu);
    QCOMPARE(okno.vol_Zakazka, 0);
}

// Opened from an order, "123" matches only what equals it.
void TestProtokoly::exactFromOrder()
{
    // The rows carry 123 in the order, the protocol number or the document name, either as the
    // whole value or as the start of a longer one (1234, 1235).
    protokol(u"01"_s, 1, 123);
    protokol(u"01"_s, 2, 1234);
    protokol(u"01"_s, 123, 0);
    protokol(u"01"_s, 4, 0, u"123"_s);
    protokol(u"01"_s, 5, 0, u"1235"_s);
    TQZ_F_PROT01 okno(nullptr);
    QVERIFY(okno.Priprav());
    okno.EditLike->setText(u"123"_s);
    // Without an order the search also accepts part of a value, so all five rows match.
    QCOMPARE(cislaVSeznamu(okno), (QList<int>{1, 2, 4, 5, 123}));
    okno.vol_Zakazka = 123;
    // A line edit set to the text it already holds reports no change. The detour over "123 " makes
    // the next setText a real change, so the search runs again, now with the order set.
    okno.EditLike->setText(u"123 "_s);
    okno.EditLike->setText(u"123"_s);
    // Order 1234 of protocol 2 and name 1235 of protocol 5 drop out, because they merely contain
    // 123.
    QCOMPARE(cislaVSeznamu(okno), (QList<int>{1, 4, 123}));
}

void TestProtokoly::templateChoice_data()
{
    QTest::addColumn<QStringList>("sablony"); // "code:type"
    // Rows of the pick list count from 1, and 0 means that it was cancelled.
    QTest::addColumn<int>("vyber");           // the row the pick list returns
    QTest::addColumn<QStringList>("nabidnuto");
    QTest::addColumn<int>("dialogu");

    // The protocol printed is of type 01, so the template for type 02 does not count in any of
    // these rows.
    QTest::newRow("none: nothing") << QStringList{u"JINY:02"_s} << 0 << QStringList{} << 0;
    QTest::newRow("one: straight to the print dialog") << QStringList{u"VSE:"_s, u"JINY:02"_s} << 0
                                                       << QStringList{} << 1;
    // VSE has no type and REV has type 01, so both are offered. Answer 2 picks REV and the print
    // dialog opens once.
    QTest::newRow("several: picked") << QStringList{u"VSE:"_s, u"REV:01"_s, u"JINY:02"_s} << 2
                                     << QStringList{u"VSE"_s, u"REV"_s} << 1;
    QTest::newRow("several: cancelled") << QStringList{u"VSE:"_s, u"REV:01"_s} << 0
                                        << QStringList{u"VSE"_s, u"REV"_s} << 0;
}

void TestProtokoly::templateChoice()
{
    QFETCH(QStringList, sablony);
    QFETCH(int, vyber);
    QFETCH(QStringList, nabidnuto);
    QFETCH(int, dialogu);

    // Splits at the colon: "REV:01" gives code REV and type 01, while "VSE:" gives code VSE and an
    // empty type.
    for (const QString &s : sablony)
        sablona(s.section(u':', 0, 0), s.section(u':', 1));
    protokol(u"01"_s, 1);
    FakePrintServices tiskarny;
    // The dialog is declined, so the test ends there without a printer and no message is expected.
    tiskarny.printDialog = [](PrintRequest &) { return false; };
    TQZ_F_PROT01 okno(nullptr);
    QStringList ukazano;
    QString titulek;
    // Stands in for the pick list window. It records the codes offered and the title, and returns
    // the prepared row at once, so the test does not wait for a user.
    okno.ukazSeznam = [&](const QString &, SeznamKVyberu &seznam, int, const QString &t, bool, bool) {
        titulek = t;
        for (int r = 1; r <= seznam.pocetRadku(); ++r)
            ukazano << seznam.hodnota(r, u"kod"_s);
        return vyber;
    };
    QVERIFY(okno.Priprav());
    okno.ATisk->trigger();
    // If the list was not shown, ukazano stays empty and equals the empty expectation. The title
    // is compared only when a list was expected.
    QCOMPARE(ukazano, nabidnuto);
    if (!nabidnuto.isEmpty())
        QCOMPARE(titulek, u"Vyberte druh dokumentu"_s);
    QCOMPARE(tiskarny.printDialogs.size(), dialogu);
    QVERIFY(m_messages.shown().isEmpty());
}

// The print fails on the printer: "Chyba tisku", and the protocol is not
// recorded as printed.
void TestProtokoly::failedPrintKeepsDateEmpty()
{
    // The file name must be the one sablona derives from code VSE. The field #PORCIS# is written
    // in two pieces.
    DocxFixture::write(QDir(wordProstredi().dokumenty).filePath(u"vse.docx"_s),
                       DocxFixture::paragraph({u"#POR"_s, u"CIS#"_s}));
    sablona(u"VSE"_s, QString());
    protokol(u"01"_s, 1);
    FakePrintServices tiskarny;
    // Accepting the dialog with an empty printer name lets the job go past the dialog and fail
    // afterwards, which is the case wanted here.
    tiskarny.printDialog = [](PrintRequest &r) {
        r.printer.clear();
        return true;
    };
    TQZ_F_PROT01 okno(nullptr);
    QVERIFY(okno.Priprav());
    okno.ATisk->trigger();
    QCOMPARE(tiskarny.printDialogs.size(), 1);
    QCOMPARE(m_messages.shown().size(), 1);
    QVERIFY2(m_messages.shown().first().text.contains(u"Chyba tisku"_s), qPrintable(m_messages.shown().first().text));
    QVERIFY(Sql::value(db(), u"select datumdok from protoktiskdok"_s).isNull());
    // The failed print must not leave its working file behind in the temporary folder either.
    QCOMPARE(QDir(wordProstredi().docasna).entryList(QDir::Files), QStringList());
}

// A template name of the code list that leaves the documents folder is refused.
void TestProtokoly::templateOutsideItsFolder()
{
    // Written without sablona, which would derive a plain file name from the code. The path here
    // climbs one level above the documents folder.
    radek("cis15", u"kod, obsah, soubor, p1, p8"_s, {u"VEN"_s, u"Ven"_s, u"../tajne.docx"_s, u"X"_s, u"X"_s});
    protokol(u"01"_s, 1);
    FakePrintServices tiskarny;
    TQZ_F_PROT01 okno(nullptr);
    QVERIFY(okno.Priprav());
    okno.ATisk->trigger();
    QCOMPARE(m_messages.shown().size(), 1);
    QVERIFY2(m_messages.shown().first().text.contains(u"ERR4629"_s), qPrintable(m_messages.shown().first().text));
    QVERIFY(Sql::value(db(), u"select datumdok from protoktiskdok"_s).isNull());
}

void TestProtokoly::bulkDeletion_data()
{
    QTest::addColumn<QDate>("od");
    QTest::addColumn<QDate>("do_");
    // NoButton marks the rows in which the dates are refused before any question is asked.
    QTest::addColumn<int>("odpoved");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<QList<int>>("zbyva");
    // Tells whether the date panel stays open: after refused dates it does, so they can be
    // corrected, and after an answer to the question it closes, even for No.
    QTest::addColumn<bool>("panel");

    QTest::newRow("end before start") << QDate(2026, 3, 5) << QDate(2026, 3, 1) << int(QMessageBox::NoButton)
                                      << u"Chybně uvedeny datumy Od-Do!"_s << QList<int>{1, 2, 3} << true;
    QTest::newRow("no end date") << QDate(2026, 3, 5) << QDate() << int(QMessageBox::NoButton)
                                 << u"Chybně uvedeny datumy Od-Do!"_s << QList<int>{1, 2, 3} << true;
    QTest::newRow("answered no") << QDate(2026, 3, 1) << QDate(2026, 3, 5) << int(QMessageBox::No)
                                 << u"Chcete opravdu zrušit tyto záznamy ?"_s << QList<int>{1, 2, 3} << false;
    // From 1 to 5 March takes protocols 1 and 2 and leaves 3, which is dated 6 March.
    QTest::newRow("answered yes") << QDate(2026, 3, 1) << QDate(2026, 3, 5) << int(QMessageBox::Yes)
                                  << u"Chcete opravdu zrušit tyto záznamy ?"_s << QList<int>{3} << false;
}

void TestProtokoly::bulkDeletion()
{
    QFETCH(QDate, od);
    QFETCH(QDate, do_);
    QFETCH(int, odpoved);
    QFETCH(QString, zprava);
    QFETCH(QList<int>, zbyva);
    QFETCH(bool, panel);

    const Dialect d = Dialect::of(db());
    // The times lie on the edges of the range: midnight of the first day, 15:00 on the last day
    // and midnight of the day after. Protocol 2 is deleted only if the last day counts as a whole,
    // not just up to its midnight.
    radek("protoktiskdok", u"typprotokolu, porcis, datumdok"_s, {u"01"_s, 1, d.dateTimeValue(QDate(2026, 3, 1).startOfDay())});
    radek("protoktiskdok", u"typprotokolu, porcis, datumdok"_s, {u"01"_s, 2, d.dateTimeValue(QDateTime(QDate(2026, 3, 5), QTime(15, 0)))});
    radek("protoktiskdok", u"typprotokolu, porcis, datumdok"_s, {u"01"_s, 3, d.dateTimeValue(QDate(2026, 3, 6).startOfDay())});
    TQZ_F_PROT01 okno(nullptr);
    QVERIFY(okno.Priprav());
    // A child widget is not visible while its window is hidden, so the checks of PanelZrus need
    // the window shown.
    okno.show();
    okno.AHromadZrus->trigger();
    QVERIFY(okno.PanelZrus->isVisible());
    okno.E_DatumOd->setDate(od);
    okno.E_DatumDo->setDate(do_);
    // The question comes up inside the click, so its answer has to be ready beforehand.
    if (odpoved != QMessageBox::NoButton)
        m_messages.answer(static_cast<QMessageBox::StandardButton>(odpoved));
    okno.B_Provest->click();
    QCOMPARE(m_messages.shown().size(), 1);
    QCOMPARE(m_messages.shown().first().text, zprava);
    QCOMPARE(m_messages.shown().first().caption,
             odpoved == QMessageBox::NoButton ? u"Upozornění"_s : u"Hromadné vymazání záznamů"_s);
    QCOMPARE(cislaVSeznamu(okno), zbyva);
    QCOMPARE(okno.PanelZrus->isVisible(), panel);
}

void TestProtokoly::positionAfterDeletion_data()
{
    QTest::addColumn<int>("radek");
    QTest::addColumn<int>("naCisle");

    // Rows count from 0. Deleting row 0 removes protocol 1, leaves 2, 3 and 4, and the position
    // goes to 4. Deleting row 2 removes protocol 3 and the position goes to 2.
    QTest::newRow("first row: the list's end") << 0 << 4;
    QTest::newRow("another row: the row above") << 2 << 2;
}

void TestProtokoly::positionAfterDeletion()
{
    QFETCH(int, radek);
    QFETCH(int, naCisle);

    for (int i = 1; i <= 4; ++i)
        protokol(u"01"_s, i);
    TQZ_F_PROT01 okno(nullptr);
    QVERIFY(okno.Priprav());
    // The deletion works on the current row, so the row is made current before the action is
    // triggered.
    okno.DBGridSeznam->setCurrentIndex(okno.model().index(radek, 0));
    m_messages.answer(QMessageBox::Yes);
    okno.AZruseni->trigger();
    QCOMPARE(m_messages.shown().size(), 1);
    QCOMPARE(m_messages.shown().first().text, u"Chcete opravdu zrušit tento záznam ?"_s);
    QCOMPARE(m_messages.shown().first().caption, u"Vymazání záznamu"_s);
    QCOMPARE(okno.model().rowCount(), 3);
    QCOMPARE(okno.Akt_Veta.porcis, naCisle);
}

// The register opens on its newest protocol, read from the end of a list
// longer than a page before the window is shown; once shown and counted,
// that row stands in the grid's view.
void TestProtokoly::opensOnTheNewestInView()
{
    // One recursive statement counts i from 1 to 1000 and inserts all the rows, which spares a
    // thousand separate inserts.
    Sql::exec(
        db(),
        u"with recursive cisla(i) as (select 1 union all select i + 1 from cisla where i < 1000) "
        "insert into protoktiskdok (typprotokolu, porcis, jmenodok) select '01', i, 'Zpráva' from cisla"_s);
    TQZ_F_PROT01 okno(nullptr);
    QVERIFY(okno.Priprav());
    okno.show();
    // The rows are counted after the window is shown, while events are processed, so the test
    // waits for the count before it compares rowCount.
    QTRY_VERIFY(okno.model().pocetZnam());
    QCOMPARE(okno.model().rowCount(), 1000);
    QCOMPARE(okno.Akt_Veta.porcis, 1000);
    const QModelIndex aktualni = okno.DBGridSeznam->currentIndex();
    QCOMPARE(aktualni.row(), 999);
    // The current cell lies in the hidden type column: the row is looked for.
    const auto radekVidet = [&okno](int radek) {
        // The position is relative to the viewport and negative above it. The row must fit whole:
        // at y 285 with height 20 it ends at 305 and fails in a viewport 300 high.
        const int y = okno.DBGridSeznam->rowViewportPosition(radek);
        return y >= 0 && y + okno.DBGridSeznam->rowHeight(radek) <= okno.DBGridSeznam->viewport()->height();
    };
    QTRY_VERIFY(radekVidet(999));
}

// A new protocol is of type 01 with its next number; another type renumbers
// it and relabels only the labels its element names; a type without an
// element of its own takes FORMULAR.
void TestProtokoly::newProtocolNumberAndLabels()
{
    // The highest numbers are 7 for type 01 and 3 for type 02, so the next ones must be 8 and 4.
    // One count over all types would give 8 for both.
    protokol(u"01"_s, 7);
    protokol(u"02"_s, 3);
    // The type is matched by the typ attribute. Caption names count from 1 and the LabelPole array
    // from 0, so LabelPole_2 is LabelPole[1].
    souborPopisku("<PROTOKOL><FORMULAR><LabelPole_1 caption=\"Obecné\"/></FORMULAR>"
                  "<A typ=\"02\"><LabelPole_2 caption=\"Napětí\"/><LabelICO caption=\"IČ zákazníka\"/></A></PROTOKOL>");
    TQZ_F_PROT01D detail(nullptr);
    detail.Akce = AkceNew;
    QVERIFY(detail.Zobrazeni());
    QCOMPARE(detail.windowTitle(), u"Detail protokolu - nová"_s);
    QCOMPARE(detail.EditTypProtokolu->text(), u"01"_s);
    QCOMPARE(detail.EditPorcis->asInteger(), 8);
    QCOMPARE(detail.LabelPole[0]->text(), u"Obecné"_s);

    detail.EditTypProtokolu->setText(u"02"_s);
    QCOMPARE(detail.EditPorcis->asInteger(), 4);
    QCOMPARE(detail.LabelPole[1]->text(), u"Napětí"_s);
    // LabelICO is not in the LabelPole array and is found by its object name, which shows that
    // captions reach other labels too.
    QCOMPARE(detail.findChild<QLabel *>(u"LabelICO"_s)->text(), u"IČ zákazníka"_s);
    // Not named by type 02: kept from before.
    QCOMPARE(detail.LabelPole[0]->text(), u"Obecné"_s);
    // Neither element names the third label, so it keeps the text it had when the window was
    // built.
    QCOMPARE(detail.LabelPole[2]->text(), u"Pole-3:"_s);

    // The text 9 leaves the number given for type 02 in place and raises no message.
    detail.EditTypProtokolu->setText(u"9"_s);
    QCOMPARE(detail.EditPorcis->asInteger(), 4);
    QVERIFY(m_messages.shown().isEmpty());
}

// Picking an order fills its name, partner, products and fields 36 to 40;
// a product that does not count its balance leaves field 40 empty.
void TestProtokoly::orderFillsPowerFields()
{
    radek("partneri", u"ico, orgj, nazev1, nazev2"_s, {11111111, 0, u"Alfa"_s, u"Brno"_s});
    radek("zakazky", u"zakazka, nazev, ico, orgj"_s, {123, u"Hala"_s, 11111111, 0});
    radek("polozky", u"zakazka, polozka, komponenta, soucastka, cvyr, nvyr, mnoz, pocitat_bilanci, hlavnijistic, "
                     u"fproud, zvykon, vvykon"_s,
          {123, 1, 0, 0, u"RH1"_s, u"Rozvaděč"_s, 1, 1, 63, 163, 200, 150});
    // This product leaves out pocitat_bilanci and zvykon but sets soudobost, which the first one
    // lacks.
    radek("polozky", u"zakazka, polozka, komponenta, soucastka, cvyr, nvyr, mnoz, hlavnijistic, soudobost, vvykon"_s,
          {123, 2, 0, 0, u"RH2"_s, u"Podružný"_s, 1, 32, 0.5, 80});
    TQZ_F_PROT01D detail(nullptr);
    detail.Akce = AkceNew;
    QVERIFY(detail.Zobrazeni());
    detail.EditZAKAZKA->setAsInteger(123);
    // Setting a value from code does not emit editingFinished, as leaving the field by hand would,
    // so the signal that loads the order is sent here.
    emit detail.EditZAKAZKA->editingFinished();
    QCOMPARE(detail.EditNAZEV->text(), u"Hala"_s);
    QCOMPARE(detail.EditICO->asInteger(), 11111111);
    QCOMPARE(detail.EditPARTNER->text(), u"Alfa Brno"_s);
    QCOMPARE(detail.JvDB_Polozka->count(), 2);
    const auto pole36az40 = [&detail] {
        QStringList p;
        // Fields 36 to 40 stand at indexes 35 to 39.
        for (size_t i = 35; i < 40; ++i)
            p << detail.EditPole[i]->text();
        return p;
    };
    // For the first product 200 × 0,63 = 126, and 126 − 150 = −24 is the balance in field 40.
    QCOMPARE(pole36az40(), (QStringList{u"63"_s, u"0,63"_s, u"126"_s, u"150,00"_s, u"-24,00"_s}));
    // Choosing the other product in the list refills the fields: 0,50 comes from its soudobost,
    // and field 38 shows 0 because no zvykon is stored.
    detail.JvDB_Polozka->setCurrentIndex(1);
    QCOMPARE(pole36az40(), (QStringList{u"32"_s, u"0,50"_s, u"0"_s, u"80,00"_s, QString()}));
}

// An empty sign shows "x" and is saved with it; the print date stays empty.
void TestProtokoly::savedWithSigns()
{
    TQZ_F_PROT01D detail(nullptr);
    detail.Akce = AkceNew;
    QVERIFY(detail.Zobrazeni());
    QCOMPARE(detail.EditCisla[0][1]->text(), u"x"_s);
    // Number 0 counts as missing: the save stops with a text in the status bar. The same window
    // must then save once the number is filled in.
    detail.EditPorcis->setAsInteger(0);
    detail.AUloz->trigger();
    QCOMPARE(detail.StatusBar->TextChyba(), u"Chybí pořadové číslo"_s);
    detail.EditPorcis->setAsInteger(1);
    detail.EditJmenoDok->setText(u"Zpráva"_s);
    // The first index is the column number less one and the second tells number from sign: [1][0]
    // is stored in cisloa_2, [0][1] in znam_1.
    detail.EditCisla[1][0]->setText(u"230"_s);
    detail.AUloz->trigger();
    QCOMPARE(detail.Navrat, 1);
    QSqlQuery q = Sql::exec(db(), u"select id, znam_1, znam_2, cisloa_2, datumdok, typprotokolu from protoktiskdok"_s);
    QVERIFY(q.next());
    // After saving a new protocol, protID must hold the id the database gave the row.
    QCOMPARE(q.value(0).toLongLong(), detail.protID);
    QCOMPARE(q.value(1).toString(), u"x"_s);
    QCOMPARE(q.value(2).toString(), u"x"_s);
    QCOMPARE(q.value(3).toString(), u"230"_s);
    QVERIFY(q.value(4).isNull());
    QCOMPARE(q.value(5).toString(), u"01"_s);
}

// A copy keeps the fields, takes the next number of its type and starts unprinted.
void TestProtokoly::copyStartsUnprinted()
{
    // The source row has a print date, so the empty date seen later shows that the copy cleared
    // it.
    radek("protoktiskdok", u"typprotokolu, porcis, jmenodok, pole_3, datumdok"_s,
          {u"02"_s, 5, u"Revize"_s, u"230 V"_s, Dialect::of(db()).dateTimeValue(QDate(2026, 3, 1).startOfDay())});
    TQZ_F_PROT01D detail(nullptr);
    detail.Akce = AkceCopy;
    // The table holds just this row, so its id can be read without a condition.
    detail.protID = Sql::value(db(), u"select id from protoktiskdok"_s).toLongLong();
    QVERIFY(detail.Zobrazeni());
    QCOMPARE(detail.windowTitle(), u"Detail protokolu - kopie"_s);
    QCOMPARE(detail.EditTypProtokolu->text(), u"02"_s);
    QCOMPARE(detail.EditPorcis->asInteger(), 6);
    QCOMPARE(detail.EditPole[2]->text(), u"230 V"_s);
    QVERIFY(!detail.EditDATUMDOK->date().isValid());
    detail.AUloz->trigger();
    QCOMPARE(detail.Navrat, 1);
    // The source has number 5 and a date, so it fails both conditions and the one row counted is
    // the saved copy.
    QCOMPARE(Sql::value(db(), u"select count(*) from protoktiskdok where datumdok is null and porcis = 6"_s).toInt(), 1);
}

// The test class is declared in this .cpp file, so the moc output has to be included here, after
// the class.
QTEST_MAIN(TestProtokoly)
#include "tst_protokoly.moc"
