/*
 * Tests the stock ledger window TQZ_F_SES02E, which asks for a warehouse before it runs. The tests
 * replace the question, vyberSkladu, with a lambda, so no dialog waits for an answer and the test
 * can see whether and with what default it was asked. initTestCase sets the current period and
 * warehouse and fills the stock before the first window is built.
 */
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "output/ReportPageFile.h"
#include "reports/SES/QZ_U_SES02E.h"
#include "tests/support/PreviewTexts.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/StockReportFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TestRegletaSkladu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void invalidPeriodAsksNothing();
    void cancelledWarehouseGivesNoReport();
    void previewOfTheWarehouse();

private:
    TestDatabase m_database;
};

void TestRegletaSkladu::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    Relace().AktualniObdobi = StockReportFixture::AktualniObdobi;
    Relace().AktualniStredisko = StockReportFixture::Sklad;
    StockReportFixture::naplnSklad();
}

void TestRegletaSkladu::invalidPeriodAsksNothing()
{
    TQZ_F_SES02E okno;
    // The period must be checked before the question is put, so the flag has to stay false
    // although the lambda would give a valid warehouse.
    bool zeptal = false;
    okno.vyberSkladu = [&zeptal](int) {
        zeptal = true;
        return StockReportFixture::Sklad;
    };
    okno.EditOBDOBI->setText(u"202613"_s);
    QVERIFY(!okno.Spustit());
    QCOMPARE(okno.StatusBar->TextChyba(), u"Zadejte platné období!"_s);
    QVERIFY(!zeptal);
}

void TestRegletaSkladu::cancelledWarehouseGivesNoReport()
{
    TQZ_F_SES02E okno;
    // -1 is no warehouse, so the later comparison also proves that the question was asked. The
    // default offered must be the current warehouse from Relace().
    int vychozi = -1;
    okno.vyberSkladu = [&vychozi](int v) {
        vychozi = v;
        // 0 stands for a cancelled choice: Spustit must return false, with no preview and no
        // message.
        return 0;
    };
    ScriptedMessages zpravy;
    // Starts as the opposite of the expected result, so a run that never sets it fails.
    bool vystup = true;
    QVERIFY(!PreviewTexts::closingPreviews([&] { vystup = okno.Spustit(); }));
    QVERIFY(!vystup);
    QCOMPARE(vychozi, StockReportFixture::Sklad);
    QVERIFY(zpravy.shown().isEmpty());
}

void TestRegletaSkladu::previewOfTheWarehouse()
{
    TQZ_F_SES02E okno;
    okno.vyberSkladu = [](int) { return StockReportFixture::Sklad; };
    okno.EditOBDOBI->setText(StockReportFixture::Obdobi);
    okno.RBNenulove->setChecked(true);
    QFile::remove(pageFilePath(StockLedgerReport));
    ScriptedMessages zpravy;
    // The button asks for the warehouse before the run.
    QVERIFY(PreviewTexts::closingPreviews([&okno] { okno.ButtonSestava->click(); }));
    QVERIFY(zpravy.shown().isEmpty());
    const QStringList texty = PreviewTexts::reportTexts(StockLedgerReport);
    // A1 in March: opening 4.996 for 49.67, closing 7.996 for 79.67.
    QCOMPARE(PreviewTexts::missingText(texty, {u"Regleta skladu 5001 - nenulové stavy"_s, u"Období: 202603"_s,
                                               u"Poč. Kč"_s, u"Účet zásob 1"_s, u"Žluté"_s, u"4,996"_s,
                                               u"49,67"_s, u"7,996"_s, u"79,67"_s, u"Celkem účet 1"_s,
                                               u"Účet zásob 2"_s, u"čaj"_s, u"Celkem sklad: 3 položek"_s}),
             QString());
    // This item must be left out when only non-zero stocks are chosen.
    QVERIFY(!texty.contains(u"bílé"_s));
}

QTEST_MAIN(TestRegletaSkladu)
#include "tst_regletaskladu.moc"
