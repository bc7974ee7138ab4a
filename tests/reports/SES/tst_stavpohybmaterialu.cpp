/*
 * Tests the criteria window TQZ_F_SES12E for the state and movements of stock in one warehouse.
 * The fixture puts stock into 5001 and 5002, and the tests follow the warehouse field from its
 * preset, through the picker or typing, to the run and its preview. The order of the slots
 * matters: the last test deletes the stock of 5002, which the first one needs.
 */
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "output/ReportPageFile.h"
#include "reports/SES/QZ_U_SES12E.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/StockReportFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QFile>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

class TestStavPohybMaterialu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void severalWarehousesLeaveTheFieldEmpty();
    void pickerFillsTheField();
    void previewWithTotals();
    void notANumberShowsTheErrorBox();
    void oneWarehouseIsPreset();

private:
    TestDatabase m_database;
};

void TestStavPohybMaterialu::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    Relace().AktualniObdobi = StockReportFixture::AktualniObdobi;
    // pickerFillsTheField() expects this number to be handed to the picker as its default.
    Relace().AktualniStredisko = 5000;
    StockReportFixture::naplnSklad();
    // The heading of the preview must show this name next to the number of the warehouse.
    radek("cis01", u"kod, obsah"_s, {StockReportFixture::Sklad, u"Sklad zboží"_s});
}

// 5001 and 5002 hold stock: nothing is preset, and a run does nothing.
void TestStavPohybMaterialu::severalWarehousesLeaveTheFieldEmpty()
{
    TQZ_F_SES12E okno;
    // The preset is a call of its own; tests that type a warehouse leave it out.
    okno.prednastavSklad();
    QCOMPARE(okno.E_Stredisko->text(), QString());
    QVERIFY(!okno.E_Stredisko->Cteni());
    ScriptedMessages zpravy;
    // Starts as true so that the check below also fails if the lambda is never run.
    bool vystup = true;
    QVERIFY(!PreviewTexts::closingPreviews([&] { vystup = okno.Zpracuj(); }));
    QVERIFY(!vystup);
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(okno.StatusBar->TextChyba(), QString());
}

void TestStavPohybMaterialu::pickerFillsTheField()
{
    TQZ_F_SES12E okno;
    int vychozi = 0;
    // Stands in for the choice of a warehouse: it records the default it was given and answers
    // 5002, so no dialog has to be worked.
    okno.vyberSkladu = [&vychozi](int v) {
        vychozi = v;
        return 5002;
    };
    okno.ButtonStredisko->click();
    QCOMPARE(vychozi, 5000);
    QCOMPARE(okno.E_Stredisko->text(), u"5002"_s);
}

void TestStavPohybMaterialu::previewWithTotals()
{
    TQZ_F_SES12E okno;
    okno.EditOBDOBI->setText(StockReportFixture::Obdobi);
    okno.E_Stredisko->setText(u"5001"_s);
    // The choice limits the lines listed, but not the sums and totals, which still take in the
    // other movements.
    okno.RBPrijem->setChecked(true);
    QFile::remove(pageFilePath(StockStateReport));
    ScriptedMessages zpravy;
    QVERIFY(PreviewTexts::closingPreviews([&okno] { QVERIFY(okno.Zpracuj()); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(StockStateReport);
    // Receipts listed, the sums and totals of every movement.
    QCOMPARE(PreviewTexts::missingText(
                 texty, {u"Stav a pohyb materiálu skladu 5001  Sklad zboží Období: 202603 - příjem"_s,
                         u"A1"_s, u"Žluté (ks) účet 1"_s, u"700/FD-1"_s, u"5.3.2026"_s, u"79,67"_s, u"9,96"_s,
                         u"Celkem"_s, u"9,000"_s, u"59,67"_s, u"84,67"_s, u"11,000"_s}),
             QString());
    // contains() on a list compares whole texts, so this means that no cell holds just 701.
    QVERIFY(!texty.contains(u"701"_s));
}

void TestStavPohybMaterialu::notANumberShowsTheErrorBox()
{
    TQZ_F_SES12E okno;
    // The letter makes the text unreadable as a number. This ends in a message box carrying the
    // code ERR4661, whereas an empty field ends the run silently.
    okno.E_Stredisko->setText(u"50a1"_s);
    ScriptedMessages zpravy;
    QVERIFY(!okno.Zpracuj());
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY2(zpravy.shown().first().text.contains(u"ERR4661"_s), qPrintable(zpravy.shown().first().text));
}

// With the stock of 5002 gone, 5001 is preset and can still be changed.
void TestStavPohybMaterialu::oneWarehouseIsPreset()
{
    // The deletion is not undone, so this test has to stay behind those that rely on two
    // warehouses.
    Sql::exec(db(), u"delete from sklad where stredisko = 5002"_s);
    TQZ_F_SES12E okno;
    okno.prednastavSklad();
    QCOMPARE(okno.E_Stredisko->text(), u"5001"_s);
    QVERIFY(!okno.E_Stredisko->Cteni());
}

QTEST_MAIN(TestStavPohybMaterialu)
#include "tst_stavpohybmaterialu.moc"
