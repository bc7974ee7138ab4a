/*
 * Checks the window that lists sawn timber bundles in a store: picking a code by keyboard,
 * refusing wrong criteria and the printed result. The stock is filled once and shared by all the
 * tests, so none of them may change it. The report tests follow one path: they remove the old page
 * file, run Zpracuj while the preview is closed for them, and then read the texts from the new
 * page file.
 */
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqListBox.h"
#include "frame/controls/TWqStatusBar.h"
#include "output/ReportPageFile.h"
#include "reports/SES/CriteriaListPicker.h"
#include "reports/SES/QZ_U_SES30.h"
#include "reports/logic/SawnBundleList.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ReportDump.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestBalikyNaSklade : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstStoreAndList();
    void criteriaChecked_data();
    void criteriaChecked();
    void upperBoundZeroTakesLower();
    void dump_data();
    void dump();

private:
    TestDatabase m_database;
};

void TestBalikyNaSklade::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    ReportFixture::naplnSkladReziva();
}

// The store field opens on the first store holding sawn timber; F1 in the
// species field shows code list 21 and Enter appends the chosen code.
void TestBalikyNaSklade::firstStoreAndList()
{
    // These two codes stay in the database for the tests that follow. The report prints the bare
    // species code, so its expected texts are not affected.
    radek("cis21", u"kod, obsah"_s, {3, u"Smrk"_s});
    radek("cis21", u"kod, obsah"_s, {7, u"Buk"_s});
    TQZ_F_SES30 okno;
    okno.show();
    // Key presses and focusWidget depend on the window being active, so the test waits for that
    // first.
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QCOMPARE(okno.CB_Sklad->text(), u"5001"_s);
    // The text ends in an open range, so appending 7 must give 3,5-7 with no separator put in
    // between.
    okno.CB_Drevina->setText(u"3,5-"_s);
    okno.CB_Drevina->setFocus();
    QTest::keyClick(okno.CB_Drevina, Qt::Key_F1);
    TWqListBox *seznam = okno.Seznam->seznam();
    QVERIFY(seznam->isVisible());
    // List rows count from 0, so item 1 is the second code. Code and text are joined by two
    // spaces.
    QCOMPARE(seznam->item(1)->text(), u"7  Buk"_s);
    // While the list is open the back button is disabled. It must be enabled again once the choice
    // has closed the list.
    QVERIFY(!okno.ButtonZpet->isEnabled());
    seznam->setCurrentRow(1);
    // Enter goes to the list, not to the field. Afterwards the focus must be back in the field, so
    // that typing can go on.
    QTest::keyClick(seznam, Qt::Key_Return);
    QCOMPARE(okno.CB_Drevina->text(), u"3,5-7"_s);
    QVERIFY(!seznam->isVisible());
    QVERIFY(okno.ButtonZpet->isEnabled());
    QCOMPARE(QApplication::focusWidget(), okno.CB_Drevina);
}

void TestBalikyNaSklade::criteriaChecked_data()
{
    QTest::addColumn<QString>("sklad");
    // Names the range that od and doHodnoty are typed into: balik for the bundle numbers,
    // otherwise the width.
    QTest::addColumn<QString>("poleOd");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doHodnoty");
    QTest::addColumn<QString>("chyba");
    // The bounds stay empty here, so the store is the only thing that can be refused.
    QTest::newRow("store not in code list 1") << u"4999"_s << u"balik"_s << QString() << QString()
                                              << u"Zadejte platné středisko!"_s;
    QTest::newRow("bundle 120 to 110") << u"5001"_s << u"balik"_s << u"120"_s << u"110"_s
                                       << u"Chybně zadáno rozmezí od - do!"_s;
    QTest::newRow("width 100 to 50") << u"5001"_s << u"sirka"_s << u"100"_s << u"50"_s
                                     << u"Chybně zadáno rozmezí od - do!"_s;
}

void TestBalikyNaSklade::criteriaChecked()
{
    QFETCH(QString, sklad);
    QFETCH(QString, poleOd);
    QFETCH(QString, od);
    QFETCH(QString, doHodnoty);
    QFETCH(QString, chyba);
    TQZ_F_SES30 okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    okno.CB_Sklad->setText(sklad);
    // Binds to one of the two ranges of the window without copying it, so the texts set below land
    // in the window's own fields.
    const RangeFields &rozmezi = poleOd == u"balik"_s ? okno.Balik : okno.Sirka;
    rozmezi.od->setText(od);
    rozmezi.doPole->setText(doHodnoty);
    // The criteria are refused before a preview opens, so nothing has to close one here.
    QVERIFY(!okno.Zpracuj());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    // The focus goes to the field to be corrected: the upper bound for a wrong range, the store
    // field for a wrong store. The casts give both branches one common type.
    QCOMPARE(QApplication::focusWidget(), sklad == u"5001"_s ? static_cast<QWidget *>(rozmezi.doPole)
                                                           : static_cast<QWidget *>(okno.CB_Sklad));
}

void TestBalikyNaSklade::upperBoundZeroTakesLower()
{
    TQZ_F_SES30 okno;
    // Just the lower bound is typed. Processing must copy it into the upper one, which narrows the
    // list to bundle 120 and leaves out 121, although the stock holds it.
    okno.Balik.od->setText(u"120"_s);
    // With an old page file removed, the texts read below can only come from this run.
    QFile::remove(pageFilePath(SawnBundleListReport));
    // The inner check tests the result of Zpracuj and, on failure, leaves the lambda alone. The
    // outer one tests that a preview really came up.
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    QCOMPARE(okno.Balik.doPole->text(), u"120"_s);
    const QStringList texty = PreviewTexts::reportTexts(SawnBundleListReport);
    QVERIFY(texty.contains(u"Balík 120"_s));
    QVERIFY(!texty.contains(u"Balík 121"_s));
}

// The placed texts of store 5001 (bundles 120 and 121 with their lines),
// the print date left out.
void TestBalikyNaSklade::dump_data()
{
    QTest::addColumn<bool>("jenSoucty");
    // Each line gives the position across and down, then N or B, then the text, in the order
    // printed.
    QTest::addColumn<QStringList>("vypis");
    // The page and column headers both print.
    const QStringList zahlavi{
        u"-- page 1"_s,
        u"10 10 N VELOR              IČO 12345678             Pila Dubina s.r.o."_s,
        u"10 16 B Pilařská výroba - seznam balíků na skladě 5001  Sklad řeziva"_s,
        u"10 24 B Balík"_s,
        u"27 24 B Dřevina"_s,
        u"41 24 B Kalkulace"_s,
        u"97 24 B Výrobek"_s,
        u"111 24 B Tloušťka"_s,
        u"127 24 B Šířka"_s,
        u"143 24 B Délka"_s,
        u"159 24 B Kusy"_s,
        u"177 24 B m³"_s};
    // No range is typed in this case, so all five bundles count: 2 + 15 + 8 + 20 + 4 = 49 pieces,
    // and the volumes add up to 2,190. The sum lines lie 6 and 5 apart in turn, so positions
    // cannot be worked out with one fixed step.
    QTest::newRow("sums only") << true << zahlavi + QStringList{
        u"10 30 B Balík 110"_s,
        u"159 30 B 2"_s,
        u"177 30 B 0,100"_s,
        u"10 36 B Balík 120"_s,
        u"159 36 B 15"_s,
        u"177 36 B 1,500"_s,
        u"10 41 B Balík 121"_s,
        u"159 41 B 8"_s,
        u"177 41 B 0,300"_s,
        u"10 47 B Balík 130"_s,
        u"159 47 B 20"_s,
        u"177 47 B 0,200"_s,
        u"10 52 B Balík 140"_s,
        u"159 52 B 4"_s,
        u"177 52 B 0,090"_s,
        u"10 58 B Celkem"_s,
        u"159 58 B 49"_s,
        u"177 58 B 2,190"_s,
        u"140 281 N Strana 1 z 1"_s};
    // Bundle 120 has two lines, 10 + 5 = 15 pieces and 1,000 + 0,500 = 1,500. With the 8 pieces
    // and 0,300 of bundle 121 the total is 23 and 1,800.
    QTest::newRow("with lines") << false << zahlavi + QStringList{
        u"10 30 N 120"_s,
        u"27 30 N 3"_s,
        u"41 30 N Řezivo smrk"_s,
        u"97 30 N 1"_s,
        u"111 30 N 25"_s,
        u"127 30 N 100"_s,
        u"143 30 N 4,00"_s,
        u"159 30 N 10"_s,
        u"177 30 N 1,000"_s,
        u"10 34 N 120"_s,
        u"27 34 N 3"_s,
        u"41 34 N Řezivo smrk"_s,
        u"97 34 N 1"_s,
        u"111 34 N 25"_s,
        u"127 34 N 100"_s,
        u"143 34 N 4,00"_s,
        u"159 34 N 5"_s,
        u"177 34 N 0,500"_s,
        u"10 39 B Balík 120"_s,
        u"159 39 B 15"_s,
        u"177 39 B 1,500"_s,
        u"10 44 N 121"_s,
        u"27 44 N 5"_s,
        u"41 44 N Řezivo smrk"_s,
        u"97 44 N 1"_s,
        u"111 44 N 25"_s,
        u"127 44 N 12,5"_s,
        u"143 44 N 3,00"_s,
        u"159 44 N 8"_s,
        u"177 44 N 0,300"_s,
        u"10 49 B Balík 121"_s,
        u"159 49 B 8"_s,
        u"177 49 B 0,300"_s,
        u"10 55 B Celkem"_s,
        u"159 55 B 23"_s,
        u"177 55 B 1,800"_s,
        u"140 281 N Strana 1 z 1"_s};
}

void TestBalikyNaSklade::dump()
{
    QFETCH(bool, jenSoucty);
    QFETCH(QStringList, vypis);
    TQZ_F_SES30 okno;
    okno.CH_Suma->setChecked(jenSoucty);
    // The range keeps the output with lines down to two bundles. The sums run with the bounds the
    // window opens with.
    if (!jenSoucty) {
        okno.Balik.od->setText(u"120"_s);
        okno.Balik.doPole->setText(u"121"_s);
    }
    QFile::remove(pageFilePath(SawnBundleListReport));
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    // Whole lists are compared, so an extra, missing or moved text fails the test.
    QCOMPARE(dumpBezDataTisku(SawnBundleListReport), vypis);
}

QTEST_MAIN(TestBalikyNaSklade)
#include "tst_balikynasklade.moc"
