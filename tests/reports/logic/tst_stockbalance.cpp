/*
 * Checks the stock balance report for May 2026, which sets planned and delivered order items
 * against the stock cards. All data are inserted once in initTestCase() and the tests only read
 * them, so every figure depends on the whole set: a new item or card can shift the row indexes,
 * the row count of 7 and the total. Each test runs stockBalance() anew, with kveten() as the range
 * except where an empty range is wanted. The expected difference is stock plus delivered minus
 * planned.
 */
#include "core/Money.h"
#include "reports/logic/StockBalance.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_stockbalance
{
void polozka(const QString &druh, const QString &zpusob, const QVariant &datum, const QString &cvyr, double mnoz,
             const QString &puvod)
{
    radek("polozky", u"druh, zpusob_uh, dat_poz, cvyr, mnoz, puvod"_s, {druh, zpusob, datum, cvyr, mnoz, puvod});
}

// The range is given twice, as dates and as texts; the title is expected to show the texts' form,
// 1.5.2026 without leading zeros.
StockBalanceCriteria kveten()
{
    return {QDate(2026, 5, 1), QDate(2026, 5, 31), u"1.5.2026"_s, u"31.5.2026"_s};
}

// A null becomes an empty text, which keeps a missing price apart from a price or amount of
// 0.0000.
QString text(const QVariant &hodnota)
{
    return hodnota.isNull() ? QString() : hodnota.value<Money>().toDecimalText();
}
} // namespace tst_stockbalance


class TestStockBalance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lines_data();
    void lines();
    void itemsNotInTheBalance();
    void totalAndTitle();
    void emptyRangeKeepsTheTable();

private:
    TestDatabase m_database;
};

// Goods order items of May 2026 (and a few that must not count) against
// cards of two stores and two accounts.
void TestStockBalance::initTestCase()
{
    using namespace tst_stockbalance;
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    parametr(u"ICO"_s, ReportFixture::Ico);
    parametr(u"NAZEV1"_s, ReportFixture::Firma);
    using ReportFixture::datum;
    // The last argument of polozka() decides the column: P counts as planned, S as delivered. The
    // text S also serves as the kind in the first argument, so s appears in both places.
    const QString s = u"S"_s, u = u"U"_s, p = u"P"_s;
    polozka(s, u, datum(2026, 5, 10), u"A100"_s, 10, p);
    polozka(s, u, datum(2026, 5, 12), u"A100"_s, 4, s);
    polozka(s, u, datum(2026, 5, 15), u"B200"_s, 6, p);
    // Ordered after the range, so C300 gets no line although it has a card with 50 in stock.
    polozka(s, u, datum(2026, 6, 1), u"C300"_s, 5, p);
    polozka(s, u, datum(2026, 5, 20), u"D400"_s, 2.5, p);
    polozka(s, u, datum(2026, 5, 20), u"E500"_s, 3.5, p);
    polozka(s, u, datum(2026, 5, 21), u"F600"_s, 1.5, p);
    polozka(s, u, datum(2026, 5, 22), u"F600"_s, 1.5, p);
    polozka(s, u, datum(2026, 5, 23), u"G700"_s, 1, p);
    // This item and the next differ from the counted G700 item in one field each, the kind or the
    // zpusob. Their quantity of 100 would be plain to see in a plan of 1.
    polozka(u"M"_s, u, datum(2026, 5, 23), u"G700"_s, 100, p);
    polozka(s, u"F"_s, datum(2026, 5, 23), u"G700"_s, 100, p);
    polozka(s, u, datum(2026, 5, 24), u"H800"_s, 7, u"X"_s);
    polozka(s, u, datum(2026, 5, 25), u"H900"_s, 0, p);
    // 15:00 on the last day must still count, while 23:00 on 30 April just below must not.
    polozka(s, u, datum(2026, 5, 31, 15, 0), u"J900"_s, 1, p);
    polozka(s, u, datum(2026, 4, 30, 23, 0), u"K000"_s, 1, p);

    ReportFixture::skladovaKarta(1001, 1, u"A100"_s, 2, u"7.50"_s, u"15"_s);
    ReportFixture::skladovaKarta(2001, 2, u"A100"_s, 3, u"7.50"_s, u"22.50"_s);
    ReportFixture::skladovaKarta(1001, 1, u"B200"_s, 1, u"10"_s, u"10"_s);
    ReportFixture::skladovaKarta(1001, 2, u"B200"_s, 3, u"20"_s, u"60"_s);
    ReportFixture::skladovaKarta(1001, 1, u"C300"_s, 50, u"1"_s, u"50"_s);
    // The value 15 deliberately disagrees with 5 × 3.10 = 15.50: a price worked out from the value
    // would be 3.00, so the expected 3.10 proves that the card's own price is used.
    ReportFixture::skladovaKarta(1001, 1, u"G700"_s, 5, u"3.10"_s, u"15"_s);
    ReportFixture::skladovaKarta(1001, 1, u"H800"_s, 1, u"1"_s, u"1"_s);
    ReportFixture::skladovaKarta(1001, 1, u"J900"_s, 2, u"10"_s, u"20"_s);
    // Together with the card above, the quantity is 2 − 2 = 0, which rules out a weighted price;
    // the expected 20 is the mean of 10 and 30.
    ReportFixture::skladovaKarta(2001, 1, u"J900"_s, -2, u"30"_s, u"-60"_s);

    const QString cenik = u"cvyr, nvyr, mj, skupina"_s;
    radek("cenik", cenik, {u"A100"_s, u"Šroub"_s, u"ks"_s, QString()});
    // A supplier item under the same code must not repeat the line.
    radek("cenik", cenik, {u"A100"_s, u"Šroub dodavatele"_s, u"bal"_s, u"D"_s});
}

// SKLAD, PLAN, SKUT, ROZDIL and the prices; an empty text is an empty field.
void TestStockBalance::lines_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<QVariantList>("mnozstvi"); // SKLAD, PLAN, SKUT, ROZDIL
    QTest::addColumn<QString>("cena");
    QTest::addColumn<QString>("minus");
    const QVariant prazdne;
    QTest::newRow("planned 10, delivered 4, stock 5 over two stores") << 0 << u"A100"_s
        << QVariantList{5, 10, 4, -1} << u"7.5000"_s << u"-7.5000"_s;
    // (10 + 60) / 4 = 17.50, where a plain mean of the two prices would give 15. The shortage of 2
    // then costs 35.
    QTest::newRow("two cards valued at their weighted price") << 1 << u"B200"_s
        << QVariantList{4, 6, prazdne, -2} << u"17.5000"_s << u"-35.0000"_s;
    // Halves go to the even number: 2.5 becomes 2 here and 3.5 becomes 4 in the next row. With no
    // card the price stays empty, yet the amount is 0 and not empty.
    QTest::newRow("2.5 stored as 2, no card") << 2 << u"D400"_s
        << QVariantList{prazdne, 2, prazdne, -2} << QString() << u"0.0000"_s;
    QTest::newRow("3.5 stored as 4") << 3 << u"E500"_s
        << QVariantList{prazdne, 4, prazdne, -4} << QString() << u"0.0000"_s;
    // 1.5 is stored as 2, then 2 + 1.5 = 3.5 as 4; rounding only the final sum would give 3.
    QTest::newRow("1.5 + 1.5 rounded at each step") << 4 << u"F600"_s
        << QVariantList{prazdne, 4, prazdne, -4} << QString() << u"0.0000"_s;
    // 5 − 1 = 4 is a surplus, and only a shortage gets an amount, so the last field is empty.
    QTest::newRow("other kinds and payments not counted; one card keeps its price") << 5 << u"G700"_s
        << QVariantList{5, 1, prazdne, 4} << u"3.1000"_s << QString();
    QTest::newRow("last day counts whole; quantities cancelling give the mean price") << 6 << u"J900"_s
        << QVariantList{0, 1, prazdne, -1} << u"20.0000"_s << u"-20.0000"_s;
}

void TestStockBalance::lines()
{
    using namespace tst_stockbalance;
    QFETCH(int, index);
    QFETCH(QString, cvyr);
    QFETCH(QVariantList, mnozstvi);
    QFETCH(QString, cena);
    QFETCH(QString, minus);
    const VystupSestavy vystup = stockBalance(db(), kveten());
    const ReportTable &tabulka = vystup.tabulky.value(StockBalanceTable);
    QCOMPARE(tabulka.rowCount(), 7);
    const QVariantList radek = tabulka.row(index);
    QCOMPARE(radek.at(0).toString(), cvyr);
    for (int i = 0; i < mnozstvi.size(); ++i) {
        // Nullness is compared on its own because toLongLong() turns a null into 0, which would
        // hide the difference between no card and a stock of 0.
        QCOMPARE(radek.at(3 + i).isNull(), mnozstvi.at(i).isNull());
        QCOMPARE(radek.at(3 + i).toLongLong(), mnozstvi.at(i).toLongLong());
    }
    QCOMPARE(text(radek.at(7)), cena);
    QCOMPARE(text(radek.at(8)), minus);
}

// In stock only (C300 ordered in June), PUVOD other than P and S (H800),
// quantity 0 (H900) and items before the range (K000) leave no line; the
// price list gives the own item's name, not the supplier's.
void TestStockBalance::itemsNotInTheBalance()
{
    using namespace tst_stockbalance;
    const ReportTable tabulka = stockBalance(db(), kveten()).tabulky.value(StockBalanceTable);
    QStringList kody;
    for (qsizetype i = 0; i < tabulka.rowCount(); ++i)
        kody << tabulka.row(i).at(0).toString();
    QCOMPARE(kody, (QStringList{u"A100"_s, u"B200"_s, u"D400"_s, u"E500"_s, u"F600"_s, u"G700"_s, u"J900"_s}));
    QCOMPARE(tabulka.row(0).at(1).toString(), u"Šroub"_s);
    QCOMPARE(tabulka.row(0).at(2).toString(), u"ks"_s);
    // B200 has no price list row; its line stays, with an empty name.
    QCOMPARE(tabulka.row(1).at(1).toString(), QString());
}

void TestStockBalance::totalAndTitle()
{
    using namespace tst_stockbalance;
    const VystupSestavy vystup = stockBalance(db(), kveten());
    QCOMPARE(vystup.JmSest, u"R_Ses04"_s);
    // The sum of the shortage amounts: −7.50 − 35.00 − 20.00 = −62.50. The lines without a price
    // add 0, and the surplus of G700 adds nothing.
    QCOMPARE(vystup.parametry.value(u"Suma"_s), u"-62,50"_s);
    QCOMPARE(vystup.NazSest, u"Bilance skladu:   1.5.2026 - 31.5.2026"_s);
    QCOMPARE(vystup.Zahlsest, u"VELOR              IČO 12345678             Pila Dubina s.r.o."_s);
    QCOMPARE(vystup.mena, u"Kč"_s);
}

void TestStockBalance::emptyRangeKeepsTheTable()
{
    // The cards are still there in January 2027, but without order items they give no lines. The
    // table itself must exist all the same, and the total must read 0,00.
    const VystupSestavy vystup =
        stockBalance(db(), {QDate(2027, 1, 1), QDate(2027, 1, 31), u"1.1.2027"_s, u"31.1.2027"_s});
    QVERIFY(vystup.tabulky.contains(StockBalanceTable));
    QCOMPARE(vystup.tabulky.value(StockBalanceTable).rowCount(), 0);
    QCOMPARE(vystup.parametry.value(u"Suma"_s), u"0,00"_s);
}

QTEST_GUILESS_MAIN(TestStockBalance)
#include "tst_stockbalance.moc"
