#include "core/NumberMask.h"
#include "reports/logic/StockLedger.h"
#include "tests/support/StockReportFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_stockledger
{
StockLedgerCriteria regleta(StockLedgerItems polozky, StockLedgerOrder trideni = StockLedgerOrder::Cislo)
{
    StockLedgerCriteria k;
    k.obdobi = StockReportFixture::Obdobi;
    k.aktualniObdobi = StockReportFixture::AktualniObdobi;
    k.sklad = StockReportFixture::Sklad;
    k.polozky = polozky;
    k.trideni = trideni;
    return k;
}

// A column of every row, each value as the report prints it.
QStringList column(const VystupSestavy &vystup, const QString &sloupec, const QString &maska = {})
{
    QStringList hodnoty;
    const ReportTable &tabulka = vystup.tabulky.value(StockLedgerTable);
    for (qsizetype i = 0; i < tabulka.rowCount(); ++i)
        hodnoty << NumberMask::formatValue(tabulka.row(i).at(tabulka.columnIndex(sloupec)), maska, false);
    return hodnoty;
}
} // namespace tst_stockledger

using namespace tst_stockledger;

class TestStockLedger : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void items_data();
    void items();
    void cardLine();

private:
    TestDatabase m_database;
};

void TestStockLedger::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    StockReportFixture::naplnSklad();
}

// Cards of 5001: A1 10/100, B2 0/5, C3 2/0, D4 −1/−10 on account 1, E5 2/10
// on account 2; Z9 has movements but no card.
void TestStockLedger::items_data()
{
    QTest::addColumn<int>("polozky");
    QTest::addColumn<int>("trideni");
    QTest::addColumn<QStringList>("karty");
    QTest::addColumn<QString>("nazev");
    const auto v = [](StockLedgerItems p) { return static_cast<int>(p); };
    const int cislo = static_cast<int>(StockLedgerOrder::Cislo);
    QTest::newRow("all cards, by account and code")
        << v(StockLedgerItems::Vsechny) << cislo << QStringList{u"A1"_s, u"B2"_s, u"C3"_s, u"D4"_s, u"E5"_s}
        << u"Regleta skladu 5001"_s;
    QTest::newRow("non-zero: a quantity above 0")
        << v(StockLedgerItems::Nenulove) << cislo << QStringList{u"A1"_s, u"C3"_s, u"E5"_s}
        << u"Regleta skladu 5001 - nenulové stavy"_s;
    QTest::newRow("zero also lists a negative quantity")
        << v(StockLedgerItems::Nulove) << cislo << QStringList{u"B2"_s, u"D4"_s}
        << u"Regleta skladu 5001 - nulové stavy"_s;
    // 0 and 5, 2 and 0, −1 are not standard; 2 and 10 or 10 and 100 are.
    QTest::newRow("non-standard") << v(StockLedgerItems::Nestandardni) << cislo
                                  << QStringList{u"B2"_s, u"C3"_s, u"D4"_s} << u"Regleta skladu 5001"_s;
    // Within the account: no name (D4 has only a supplier row), "bílé",
    // "Modré", "Žluté", without regard to case.
    QTest::newRow("by name") << v(StockLedgerItems::Vsechny) << static_cast<int>(StockLedgerOrder::Nazev)
                             << QStringList{u"D4"_s, u"B2"_s, u"C3"_s, u"A1"_s, u"E5"_s}
                             << u"Regleta skladu 5001"_s;
}

void TestStockLedger::items()
{
    QFETCH(int, polozky);
    QFETCH(int, trideni);
    QFETCH(QStringList, karty);
    QFETCH(QString, nazev);
    const VystupSestavy vystup = stockLedger(
        db(), regleta(static_cast<StockLedgerItems>(polozky), static_cast<StockLedgerOrder>(trideni)));
    QCOMPARE(column(vystup, u"CVYR"_s), karty);
    QCOMPARE(vystup.NazSest, nazev);
    QCOMPARE(vystup.PopisSest, u"Období: 202603"_s);
    QCOMPARE(vystup.JmSest, StockLedgerReport);
}

// The line of A1: name and unit of its group V row, its average price, and
// March's states with no rounding.
void TestStockLedger::cardLine()
{
    const VystupSestavy vystup = stockLedger(db(), regleta(StockLedgerItems::Nenulove));
    const ReportTable &tabulka = vystup.tabulky.value(StockLedgerTable);
    QStringList radek;
    for (const QVariant &hodnota : tabulka.row(0))
        radek << NumberMask::formatValue(hodnota, u"#0.0000"_s, false);
    QCOMPARE(radek,
             (QStringList{u"A1"_s, u"1"_s, u"Žluté"_s, u"ks"_s, u"10,0000"_s, u"4,9960"_s, u"49,6667"_s,
                          u"7,9960"_s, u"79,6667"_s, u"1,0000"_s, u"10,0000"_s, u"4,0000"_s, u"40,0000"_s}));
}

QTEST_GUILESS_MAIN(TestStockLedger)
#include "tst_stockledger.moc"
