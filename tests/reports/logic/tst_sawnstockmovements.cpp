/*
 * Checks the list of stock movements of sawn timber: which documents the criteria select, in what
 * order, and how receipts and issues enter the signed sums. The selection cases compare just the
 * document numbers, which keeps them short, while balanceOfReceiptAndIssue compares whole lines.
 * The tests read the same stock, filled once in initTestCase after the database is connected.
 * Titles and parameters have a test of their own.
 */
#include "reports/logic/SawnStockMovements.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/ReportTableText.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSawnStockMovements : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void selection_data();
    void selection();
    void balanceOfReceiptAndIssue();
    void titleAndParameters();

private:
    TestDatabase m_database;
};

void TestSawnStockMovements::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    ReportFixture::naplnSkladReziva();
}

// The documents of the lines of store 5001, in the order bundle, code, date.
void TestSawnStockMovements::selection_data()
{
    QTest::addColumn<SawnMovementCriteria>("kriteria");
    QTest::addColumn<QList<int>>("doklady");
    // Starts each case from store 5001; the case then adds its own limit or, in "other store",
    // replaces the store.
    const auto kriteria = [](auto nastav) {
        SawnMovementCriteria k;
        k.sklad = 5001;
        nastav(k);
        return k;
    };
    // Bundle goes before code: 702 with code 55 is the last of bundle 120, and 704 follows because
    // it belongs to bundle 121.
    QTest::newRow("all") << kriteria([](SawnMovementCriteria &) {}) << QList<int>{701, 705, 703, 702, 704};
    QTest::newRow("receipts, code 49 among them")
        << kriteria([](SawnMovementCriteria &k) { k.pohyby = SawnMovementKind::Prijmove; })
        << QList<int>{701, 705, 703};
    QTest::newRow("issues from code 50")
        << kriteria([](SawnMovementCriteria &k) { k.pohyby = SawnMovementKind::Vydajove; }) << QList<int>{702, 704};
    // The period is year and month in one number, here April 2026.
    QTest::newRow("period") << kriteria([](SawnMovementCriteria &k) { k.obdobi = 202604; }) << QList<int>{705};
    QTest::newRow("bundle") << kriteria([](SawnMovementCriteria &k) { k.balik = 121; }) << QList<int>{704};
    // Written at 9:30 on the 15th: after the "do" day's midnight.
    QTest::newRow("dates up to midnight of the last day") << kriteria([](SawnMovementCriteria &k) {
        k.od = QDate(2026, 3, 10);
        k.doDne = QDate(2026, 3, 15);
    }) << QList<int>{701, 703, 702};
    // With doDne left invalid the selection covers the 15th alone, so 701 and 702 drop out and 703
    // remains.
    QTest::newRow("no end date takes the start") << kriteria([](SawnMovementCriteria &k) {
        k.od = QDate(2026, 3, 15);
    }) << QList<int>{703};
    QTest::newRow("other store") << kriteria([](SawnMovementCriteria &k) { k.sklad = 5002; }) << QList<int>{706};
}

void TestSawnStockMovements::selection()
{
    QFETCH(SawnMovementCriteria, kriteria);
    QFETCH(QList<int>, doklady);
    const ReportTable tabulka = sawnStockMovements(db(), kriteria).tabulky.value(SawnStockMovementsTable);
    QList<int> nalezene;
    // Keeps the order of the table, so the comparison covers sorting as well as selection.
    for (qsizetype r = 0; r < tabulka.rowCount(); ++r)
        nalezene << tabulka.row(r).at(tabulka.columnIndex(u"doklad"_s)).toInt();
    QCOMPARE(nalezene, doklady);
}

// The issue of 10 pieces (55) counts against the stock, the receipts for it;
// the price list's supplier item repeats no line.
void TestSawnStockMovements::balanceOfReceiptAndIssue()
{
    SawnMovementCriteria kriteria;
    kriteria.sklad = 5001;
    kriteria.od = QDate(2026, 3, 10);
    kriteria.doDne = QDate(2026, 3, 15);
    const VystupSestavy vystup = sawnStockMovements(db(), kriteria);
    // datum|doklad|balik|pohyb|npohybu|nvyr|kalk|tloustka|sirka|delka|kusy|kubiky|kc|SumKs|SumKubiky|SumKc
    QStringList radky = ReportTableText::radky(vystup.tabulky.value(SawnStockMovementsTable));
    // Cuts off the first field, the date, which is checked separately below as a QDateTime.
    for (QString &radek : radky)
        radek = radek.section(u'|', 1);
    // The last three fields carry the sign. The issue 702 keeps 10 pieces in kusy but has -10 in
    // SumKs, so the sums of the three lines come to 10 + 3 - 10 = 3 pieces.
    const QStringList ocekavane{
        u"701|120|9|Příjem z pořezu|Řezivo smrk||25|100|4,00|10|1|4000|10|1|4000"_s,
        u"703|120|49|Příjem opravou|Řezivo smrk||25|100|4,00|3|0.3|900|3|0.3|900"_s,
        u"702|120|55|Výdej bez daňového dokladu|Řezivo smrk||25|100|4,00|10|1|4000|-10|-1|-4000"_s,
    };
    QCOMPARE(radky, ocekavane);
    const ReportTable &tabulka = vystup.tabulky.value(SawnStockMovementsTable);
    // Row 1 is document 703, written at 9:30; the list gives its date at midnight, without the
    // time.
    QCOMPARE(tabulka.row(1).at(0).toDateTime(), QDateTime(QDate(2026, 3, 15), QTime(0, 0)));
}

void TestSawnStockMovements::titleAndParameters()
{
    SawnMovementCriteria kriteria;
    kriteria.sklad = 5001;
    kriteria.jenSoucty = false;
    const VystupSestavy vystup = sawnStockMovements(db(), kriteria);
    QCOMPARE(vystup.JmSest, u"R_Ses31"_s);
    QCOMPARE(vystup.NazSest, u"Pilařská výroba - opis pohybů na skladě 5001  Sklad řeziva"_s);
    QCOMPARE(vystup.mena, u"Kč"_s);
    QCOMPARE(vystup.parametry.value(u"soucet"_s), u"n"_s);
}

QTEST_GUILESS_MAIN(TestSawnStockMovements)
#include "tst_sawnstockmovements.moc"
