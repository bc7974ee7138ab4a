#include "core/VelorError.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/logic/CuttingSheetSave.h"
#include "sawmill/logic/HandlingSheetSave.h"
#include "sawmill/logic/LogSheetDeletion.h"
#include "tests/sawmill/LogStockFixture.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

// Deleting a sheet from the register: its lines' effect on the log stock
// undone and header and lines gone, all or nothing.

namespace tst_logsheetdeletion
{
int pocet(const QString &tabulka)
{
    return Sql::value(db(), u"select count(*) from "_s + tabulka).toInt();
}

// A sheet of centre 100, account 131, with a line of 2 pieces, 0.5 m3 worth
// 200.00 at each of the diameters 20, 24 and 28 (the stock rows' key).
LogSheet list(int porlist, int manlist)
{
    LogSheet list;
    list.hlavicka.porlist = porlist;
    list.hlavicka.manlist = manlist;
    list.hlavicka.stredisko = 100;
    list.hlavicka.ucet_zasob = 131;
    list.hlavicka.pohyb = porlist != 0 ? 88 : 10;
    list.hlavicka.kura = u"N"_s;
    list.hlavicka.dat_pohybu = QDateTime(QDate(2026, 3, 5), QTime());
    list.hlavicka.datum = list.hlavicka.dat_pohybu;
    for (double prumer : {20.0, 24.0, 28.0}) {
        TRec_PorezPol radek;
        radek.drevina = 3;
        radek.jakost = 2;
        radek.druhkul = 1;
        radek.prumer = prumer;
        radek.delka = 4.0;
        radek.cvyr = u"KUL"_s;
        radek.kusy = 2;
        radek.kubiky = 0.5;
        radek.kc_celk = castka("200.00");
        list.radky.push_back(radek);
    }
    return list;
}

// The sheet saved as its window saves it; its header's id.
qint64 ulozList(bool porezovy)
{
    LogSheet sheet = list(porezovy ? 7 : 0, porezovy ? 0 : 5);
    if (porezovy)
        UlozPorezovyList(sheet, true);
    else
        ZapisManipulacnihoListu(sheet.hlavicka, sheet.radky);
    return sheet.hlavicka.id;
}
} // namespace tst_logsheetdeletion

class TestLogSheetDeletion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void deletionUndoesTheSheetsStockEffect_data();
    void deletionUndoesTheSheetsStockEffect();
    void failureLeavesSheetAndStock_data();
    void failureLeavesSheetAndStock();

private:
    TestDatabase m_database;
};

void TestLogSheetDeletion::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    Relace().AktualniUzivatel = u"tester"_s;
    Relace().AktualniObdobi = u"202603"_s;
}

void TestLogSheetDeletion::init()
{
    LogStockFixture::vyprazdni();
    Sql::exec(db(), u"delete from porezlist"_s);
    for (double prumer : {20.0, 24.0, 28.0})
        LogStockFixture::radekKulatiny(100, prumer, u"KUL"_s);
}

void TestLogSheetDeletion::deletionUndoesTheSheetsStockEffect_data()
{
    QTest::addColumn<bool>("porezovy");
    QTest::addColumn<QString>("poUlozeni");
    // A handling sheet brought its logs into the stock, a cutting sheet took them out.
    QTest::newRow("handling sheet of 3 lines") << false << u"12 ks 3.000 m3 1200.00"_s;
    QTest::newRow("cutting sheet of 3 lines") << true << u"8 ks 2.000 m3 800.00"_s;
}

void TestLogSheetDeletion::deletionUndoesTheSheetsStockEffect()
{
    QFETCH(bool, porezovy);
    QFETCH(QString, poUlozeni);
    const QStringList predtim = LogStockFixture::sklad();
    const qint64 id = tst_logsheetdeletion::ulozList(porezovy);
    QCOMPARE(LogStockFixture::sklad(),
             (QStringList{u"20: "_s + poUlozeni, u"24: "_s + poUlozeni, u"28: "_s + poUlozeni}));
    QCOMPARE(tst_logsheetdeletion::pocet(u"porezpol"_s), 3);

    VymazListuKulatiny(id);
    QCOMPARE(LogStockFixture::sklad(), predtim);
    QCOMPARE(tst_logsheetdeletion::pocet(u"porezpol"_s), 0);
    QCOMPARE(tst_logsheetdeletion::pocet(u"porezlist"_s), 0);
}

void TestLogSheetDeletion::failureLeavesSheetAndStock_data()
{
    QTest::addColumn<bool>("porezovy");
    QTest::newRow("handling sheet") << false;
    QTest::newRow("cutting sheet") << true;
}

void TestLogSheetDeletion::failureLeavesSheetAndStock()
{
    QFETCH(bool, porezovy);
    const qint64 id = tst_logsheetdeletion::ulozList(porezovy);
    const QStringList sklad = LogStockFixture::sklad();
    {
        // The header goes last: the lines and the stock were already written.
        ChybaZapisu chyba(u"porezlist"_s, u"delete"_s);
        QVERIFY_THROWS_EXCEPTION(VelorError, VymazListuKulatiny(id));
    }
    QCOMPARE(LogStockFixture::sklad(), sklad);
    QCOMPARE(tst_logsheetdeletion::pocet(u"porezpol"_s), 3);
    QCOMPARE(tst_logsheetdeletion::pocet(u"porezlist"_s), 1);
}

QTEST_GUILESS_MAIN(TestLogSheetDeletion)
#include "tst_logsheetdeletion.moc"
