/*
 * Checks the window that lists sawn timber in stock by thickness, width and length. The setup slot
 * loads the stock once; one test then enters a store or product that does not exist and expects a
 * message and the focus on that field, and the other runs a valid selection and compares the
 * complete page. That comparison covers positions and order as well as texts, so a change in the
 * layout breaks it.
 */
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "reports/SES/QZ_U_SES36.h"
#include "reports/logic/SawnStockByDimensions.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ReportDump.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QApplication>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class TestRezivoPodleRozmeru : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void criteriaChecked_data();
    void criteriaChecked();
    void dump();

private:
    TestDatabase m_database;
};

void TestRezivoPodleRozmeru::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    ReportFixture::naplnSkladReziva();
}

void TestRezivoPodleRozmeru::criteriaChecked_data()
{
    QTest::addColumn<QString>("sklad");
    QTest::addColumn<QString>("vyrobek");
    QTest::addColumn<QString>("chyba");
    QTest::newRow("store not in code list 1") << u"4999"_s << QString() << u"Zadejte platné středisko!"_s;
    // The empty store passes its own check, so the product is what gets refused.
    QTest::newRow("product not in code list 20") << QString() << u"9  Nic"_s << u"Zadejte platný výrobek!"_s;
    // Only the first two characters are the code.
    QTest::newRow("product of three digits") << QString() << u"100001"_s << u"Zadejte platný výrobek!"_s;
}

void TestRezivoPodleRozmeru::criteriaChecked()
{
    QFETCH(QString, sklad);
    QFETCH(QString, vyrobek);
    QFETCH(QString, chyba);
    TQZ_F_SES36 okno;
    okno.show();
    // Focus can only be queried while the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    QVERIFY(okno.CB_Sklad->text().isEmpty());
    okno.CB_Sklad->setText(sklad);
    okno.CB_Vyrobek->setText(vyrobek);
    QVERIFY(!okno.Zpracuj());
    QCOMPARE(okno.StatusBar->TextChyba(), chyba);
    // The expected field follows from the row: when the store is empty, the product is the one at
    // fault.
    QCOMPARE(QApplication::focusWidget(), sklad.isEmpty() ? okno.CB_Vyrobek : okno.CB_Sklad);
}

// Store 5001 and product 1 as the pick list writes it: the items of product
// number 100001, the print date left out.
void TestRezivoPodleRozmeru::dump()
{
    TQZ_F_SES36 okno;
    okno.CB_Sklad->setText(u"5001"_s);
    // The code comes first, then spaces and the name; only the code 1 selects.
    okno.CB_Vyrobek->setText(u"1  Fošny střed"_s);
    QFile::remove(pageFilePath(SawnStockByDimensionsReport));
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    // In each entry the first number is shared by a column and the second by a line, so the
    // thickness heading and its values all start with 70. The totals are 15 + 2 + 8 = 25 pieces,
    // 1,500 + 0,100 + 0,300 = 1,900 in volume and 8 000 + 500 + 1 500 = 10 000 in price. There is
    // one calculation, so its total repeats as the grand total.
    const QStringList vypis{
        u"-- page 1"_s,
        u"10 10 N VELOR              IČO 12345678             Pila Dubina s.r.o."_s,
        u"10 16 B Pilařská výroba - Přehled řeziva na skladě podle rozměrů  : 5001  Sklad řeziva"_s,
        u"10 24 B Kalkulace"_s,
        u"70 24 B Tloušťka"_s,
        u"89 24 B Šířka"_s,
        u"108 24 B Délka"_s,
        u"127 24 B Kusy"_s,
        u"146 24 B m³"_s,
        u"169 24 B Prodejní Kč"_s,
        u"10 30 B 00000011 Řezivo smrk"_s,
        u"70 34 N 25"_s,
        u"89 34 N 100"_s,
        u"108 34 N 4,00"_s,
        u"127 34 N 15"_s,
        u"146 34 N 1,500"_s,
        u"169 34 N 8 000,00"_s,
        u"70 39 N 25"_s,
        u"89 39 N 100"_s,
        u"108 39 N 5,00"_s,
        u"127 39 N 2"_s,
        u"146 39 N 0,100"_s,
        u"169 39 N 500,00"_s,
        u"70 43 N 25"_s,
        u"89 43 N 12,5"_s,
        u"108 43 N 3,00"_s,
        u"127 43 N 8"_s,
        u"146 43 N 0,300"_s,
        u"169 43 N 1 500,00"_s,
        u"10 48 N Celkem za kalkulaci"_s,
        u"127 48 N 25"_s,
        u"146 48 N 1,900"_s,
        u"169 48 N 10 000,00"_s,
        u"10 54 B Celkem"_s,
        u"127 54 B 25"_s,
        u"146 54 B 1,900"_s,
        u"169 54 B 10 000,00"_s,
        u"140 281 N Strana 1 z 1"_s};
    QCOMPARE(dumpBezDataTisku(SawnStockByDimensionsReport), vypis);
}

QTEST_MAIN(TestRezivoPodleRozmeru)
#include "tst_rezivopodlerozmeru.moc"
