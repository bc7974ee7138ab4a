/*
 * Tests the sawn timber movement window TQZ_F_SES31, first its checks of store and dates, then the
 * complete printed layout. initTestCase fills the stock once and the tests add no rows to it, so
 * the dumps can be compared line by line with fixed lists. dump_data holds the same period twice,
 * with sums only and with the single movements, and dump sets the check box accordingly and runs
 * the window.
 */
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "reports/SES/QZ_U_SES31.h"
#include "reports/logic/SawnStockMovements.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ReportDump.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// The database is a member, so one connection and one filling serve all the rows of both tests. A
// change in the stock filled by initTestCase changes the expected lists in dump_data as well.
class TestOpisPohybuReziva : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void criteriaChecked_data();
    void criteriaChecked();
    void dump_data();
    void dump();

private:
    TestDatabase m_database;
};

void TestOpisPohybuReziva::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    ReportFixture::naplnSkladReziva();
}

void TestOpisPohybuReziva::criteriaChecked_data()
{
    QTest::addColumn<QString>("sklad");
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doDne");
    QTest::addColumn<QString>("chyba");
    QTest::addColumn<bool>("naDatu");
    // The movements are read per store: no store is no report.
    QTest::newRow("empty store") << QString() << QString() << QString() << u"Zadejte platné středisko!"_s << false;
    // The window must look the number up in the code list; a number that merely looks like a store
    // is not enough.
    QTest::newRow("store not in code list 1") << u"4999"_s << QString() << QString()
                                              << u"Zadejte platné středisko!"_s << false;
    // The start is one day after the end. This is the one row that also checks the focus, which
    // must go to the end date and not to the start.
    QTest::newRow("start after end") << u"5001"_s << u"16.3.2026"_s << u"15.3.2026"_s
                                     << u"Zadejte správné rozmezí od - do!"_s << true;
    // February has no 31st, so the text has the form of a date but names no day.
    QTest::newRow("no date") << u"5001"_s << u"31.2.2026"_s << QString() << u"Zadejte platné datum!"_s << false;
}

void TestOpisPohybuReziva::criteriaChecked()
{
    QFETCH(QString, sklad);
    QFETCH(QString, od);
    QFETCH(QString, doDne);
    QFETCH(QString, chyba);
    QFETCH(bool, naDatu);
    TQZ_F_SES31 okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    // A new window already offers store 5001. dump relies on this, as it never sets the store
    // itself.
    QCOMPARE(okno.CB_Sklad->text(), u"5001"_s);
    okno.CB_Sklad->setText(sklad);
    okno.E_DatOd->setText(od);
    okno.E_DatDo->setText(doDne);
    QVERIFY(!okno.Zpracuj());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    // The other rows leave the focus open, so naDatu false means that it is not checked, not that
    // it must be elsewhere.
    if (naDatu)
        QCOMPARE(QApplication::focusWidget(), okno.E_DatDo);
}

// The movements of store 5001 in March up to the 15th (the one written at
// 9:30 on the 15th is left out), the print date left out.
void TestOpisPohybuReziva::dump_data()
{
    QTest::addColumn<bool>("jenSoucty");
    QTest::addColumn<QStringList>("vypis");
    // The page and column headers both print.
    const QStringList zahlavi{
        u"-- page 1"_s,
        u"10 10 N VELOR              IČO 12345678             Pila Dubina s.r.o."_s,
        u"10 16 B Pilařská výroba - opis pohybů na skladě 5001  Sklad řeziva"_s,
        u"10 24 B Datum"_s,
        u"28 24 B Doklad"_s,
        u"44 24 B Balík"_s,
        u"59 24 B Pohyb"_s,
        u"70 24 B Název pohybu"_s,
        u"106 24 B Kalkulace"_s,
        u"152 24 B Tloušťka"_s,
        u"166 24 B Šířka"_s,
        u"179 24 B Délka"_s,
        u"192 24 B Kusy"_s,
        u"207 24 B m³"_s,
        u"226 24 B Cena Kč"_s,
        u"248 24 B Stav ks"_s,
        u"261 24 B Stav m³"_s};
    // The stock columns at 248 and 261 carry a sign while the quantity columns at 192 and 207 do
    // not: the issue, movement 55, prints 10 pieces but counts as -10. The package total follows
    // from the signed values: 10 + 3 - 10 = 3 pieces, 1,000 + 0,300 - 1,000 = 0,300 m³ and 4 000 +
    // 900 - 4 000 = 900,00. With a single package the final total is the same.
    QTest::newRow("sums only") << true << zahlavi + QStringList{
        u"10 30 N Pohyb 9 Příjem z pořezu"_s,
        u"192 30 N 10"_s,
        u"207 30 N 1,000"_s,
        u"226 30 N 4 000,00"_s,
        u"248 30 N 10"_s,
        u"261 30 N 1,000"_s,
        u"10 34 N Pohyb 49 Příjem opravou"_s,
        u"192 34 N 3"_s,
        u"207 34 N 0,300"_s,
        u"226 34 N 900,00"_s,
        u"248 34 N 3"_s,
        u"261 34 N 0,300"_s,
        u"10 39 N Pohyb 55 Výdej bez daňového dokladu"_s,
        u"192 39 N 10"_s,
        u"207 39 N 1,000"_s,
        u"226 39 N 4 000,00"_s,
        u"248 39 N -10"_s,
        u"261 39 N -1,000"_s,
        u"10 44 B Balík 120 celkem"_s,
        u"248 44 B 3"_s,
        u"261 44 B 0,300"_s,
        u"150 44 B Stav 900,00"_s,
        u"10 50 B Celkem stav"_s,
        u"248 50 B 3"_s,
        u"261 50 B 0,300"_s,
        u"150 50 B Stav 900,00"_s,
        u"227 194 N Strana 1 z 1"_s};
    // Each movement line is followed by the sum of its movement number. The groups go by that
    // number, 9, 49, 55, and not by date, which is why 15.3. stands before 14.3. The sums equal
    // those of the row above and only sit lower on the page: "Celkem stav" moves from 50 to 63.
    QTest::newRow("with lines") << false << zahlavi + QStringList{
        u"10 30 N 10.3.2026"_s,
        u"28 30 N 701"_s,
        u"44 30 N 120"_s,
        u"59 30 N 9"_s,
        u"70 30 N Příjem z pořezu"_s,
        u"106 30 N Řezivo smrk"_s,
        u"152 30 N 25"_s,
        u"166 30 N 100"_s,
        u"179 30 N 4,00"_s,
        u"192 30 N 10"_s,
        u"207 30 N 1,000"_s,
        u"226 30 N 4 000,00"_s,
        u"248 30 N 10"_s,
        u"261 30 N 1,000"_s,
        u"10 34 N Pohyb 9 Příjem z pořezu"_s,
        u"192 34 N 10"_s,
        u"207 34 N 1,000"_s,
        u"226 34 N 4 000,00"_s,
        u"248 34 N 10"_s,
        u"261 34 N 1,000"_s,
        u"10 39 N 15.3.2026"_s,
        u"28 39 N 703"_s,
        u"44 39 N 120"_s,
        u"59 39 N 49"_s,
        u"70 39 N Příjem opravou"_s,
        u"106 39 N Řezivo smrk"_s,
        u"152 39 N 25"_s,
        u"166 39 N 100"_s,
        u"179 39 N 4,00"_s,
        u"192 39 N 3"_s,
        u"207 39 N 0,300"_s,
        u"226 39 N 900,00"_s,
        u"248 39 N 3"_s,
        u"261 39 N 0,300"_s,
        u"10 43 N Pohyb 49 Příjem opravou"_s,
        u"192 43 N 3"_s,
        u"207 43 N 0,300"_s,
        u"226 43 N 900,00"_s,
        u"248 43 N 3"_s,
        u"261 43 N 0,300"_s,
        u"10 48 N 14.3.2026"_s,
        u"28 48 N 702"_s,
        u"44 48 N 120"_s,
        u"59 48 N 55"_s,
        u"70 48 N Výdej bez daňového dokladu"_s,
        u"106 48 N Řezivo smrk"_s,
        u"152 48 N 25"_s,
        u"166 48 N 100"_s,
        u"179 48 N 4,00"_s,
        u"192 48 N 10"_s,
        u"207 48 N 1,000"_s,
        u"226 48 N 4 000,00"_s,
        u"248 48 N -10"_s,
        u"261 48 N -1,000"_s,
        u"10 52 N Pohyb 55 Výdej bez daňového dokladu"_s,
        u"192 52 N 10"_s,
        u"207 52 N 1,000"_s,
        u"226 52 N 4 000,00"_s,
        u"248 52 N -10"_s,
        u"261 52 N -1,000"_s,
        u"10 57 B Balík 120 celkem"_s,
        u"248 57 B 3"_s,
        u"261 57 B 0,300"_s,
        u"150 57 B Stav 900,00"_s,
        u"10 63 B Celkem stav"_s,
        u"248 63 B 3"_s,
        u"261 63 B 0,300"_s,
        u"150 63 B Stav 900,00"_s,
        u"227 194 N Strana 1 z 1"_s};
}

void TestOpisPohybuReziva::dump()
{
    QFETCH(bool, jenSoucty);
    QFETCH(QStringList, vypis);
    TQZ_F_SES31 okno;
    // Set in both rows, so the result does not depend on how the window presets the box.
    okno.CH_Suma->setChecked(jenSoucty);
    okno.E_DatOd->setText(u"10.3.2026"_s);
    okno.E_DatDo->setText(u"15.3.2026"_s);
    // The dump is read from this file, so an old one must not survive into the comparison.
    QFile::remove(pageFilePath(SawnStockMovementsReport));
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    // Whole lists are compared, so a text that is missing, added, reordered or moved by one unit
    // fails the test. The print date has to stay out, or the expected list would hold for one day
    // only.
    QCOMPARE(dumpBezDataTisku(SawnStockMovementsReport), vypis);
}

QTEST_MAIN(TestOpisPohybuReziva)
#include "tst_opispohybureziva.moc"
