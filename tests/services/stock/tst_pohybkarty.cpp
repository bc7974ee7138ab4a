/*
 * Checks the arithmetic of one stock card without a database: what a single change or receipt does
 * to its quantity, value and average price. Each test function runs once per row of its _data
 * function, passes the card before the movement to ZmenaKarty or PrijemNaKartu, and compares the
 * resulting card and the change of value that the card really took. An empty optional stands for a
 * card that does not exist yet.
 */
#include "tests/support/TestMoney.h"
#include "services/stock/PohybKarty.h"

#include <QTest>

// The test table keeps its cells in QVariants, so the type is registered at global scope, ahead of
// the first addColumn that names it.
Q_DECLARE_METATYPE(std::optional<StavKarty>)

namespace {
// Returns the optional itself rather than a StavKarty, because a cell must have exactly the type
// of its column.
std::optional<StavKarty> karta(double mnoz, const char *kcSklad, const char *cena)
{
    return StavKarty{mnoz, castka(kcSklad), castka(cena)};
}
} // namespace

class TestPohybKarty : public QObject
{
    Q_OBJECT
private slots:
    void movement_data();
    void movement();
    void receipt_data();
    void receipt();
};

void TestPohybKarty::movement_data()
{
    // The same strictness is why quantities are written -2.0 and not -2. Plain string literals are
    // taken as QString.
    QTest::addColumn<std::optional<StavKarty>>("pred");
    QTest::addColumn<double>("dq");
    QTest::addColumn<QString>("dv");
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("kcSklad");
    QTest::addColumn<QString>("cena");
    QTest::addColumn<QString>("dvPo");

    // 10.01 - 10.00 would leave 0.01 on a card of quantity 0. A residue below 1 leaves with the
    // issue, so the change grows to -10.01.
    QTest::newRow("emptying issue takes residue below one")
        << karta(2, "10.01", "5.01") << -2.0 << "-10.00" << 0.0 << "0.0000" << "5.0100" << "-10.0100";
    QTest::newRow("residue of exactly one stays")
        << karta(2, "11.00", "5.01") << -2.0 << "-10.00" << 0.0 << "1.0000" << "5.0100" << "-10.0000";
    QTest::newRow("receipt onto a card") << karta(1, "5.00", "5.00") << 3.0 << "10.00" << 4.0 << "15.0000"
                                         << "3.7500" << "10.0000";
    QTest::newRow("issue below zero keeps price") << karta(1, "5.00", "5.00") << -3.0 << "-15.00" << -2.0
                                                  << "-10.0000" << "5.0000" << "-15.0000";
    // 1.00 / 1001 rounds to 0.00, which would wipe out the price, so 2.00 stays.
    QTest::newRow("average rounding to zero keeps old price")
        << karta(1, "0.00", "2.00") << 1000.0 << "1.00" << 1001.0 << "1.0000" << "2.0000" << "1.0000";
    // 1 + 0.0004 is rounded to three decimals and falls back to 1.
    QTest::newRow("tiny receipt rounds away") << karta(1, "5.00", "5.00") << 0.0004 << "0.00" << 1.0 << "5.0000"
                                              << "5.0000" << "0.0000";
    QTest::newRow("new card receipt") << std::optional<StavKarty>() << 2.0 << "7.00" << 2.0 << "7.0000" << "3.5000"
                                      << "7.0000";
    QTest::newRow("new card issue from empty store")
        << std::optional<StavKarty>() << -1.0 << "-4.00" << -1.0 << "-4.0000" << "4.0000" << "-4.0000";
    // There is no average to compute with a quantity of 0, so the price is 0 while the value is
    // still taken over.
    QTest::newRow("new card with zero quantity has price 0")
        << std::optional<StavKarty>() << 0.0 << "5.00" << 0.0 << "5.0000" << "0.0000" << "5.0000";
    // Quantity and value are taken as given, but the price is rounded: 10.005 / 1.23456 = 8.104,
    // stored as 8.10.
    QTest::newRow("new card keeps unrounded change")
        << std::optional<StavKarty>() << 1.23456 << "10.005" << 1.23456 << "10.0050" << "8.1000" << "10.0050";
    // 1.00 + 0.125 = 1.125 goes to the even cent, 1.12, and 1.12 / 2 = 0.56. The reported change
    // keeps its third decimal.
    QTest::newRow("value rounds half to even on a card")
        << karta(1, "1.00", "1.00") << 1.0 << "0.125" << 2.0 << "1.1200" << "0.5600" << "0.1250";
}

void TestPohybKarty::movement()
{
    QFETCH(std::optional<StavKarty>, pred);
    QFETCH(double, dq);
    QFETCH(QString, dv);
    QFETCH(double, mnoz);
    QFETCH(QString, kcSklad);
    QFETCH(QString, cena);
    QFETCH(QString, dvPo);
    const VysledekPohybu po = ZmenaKarty(pred, dq, *Money::fromDecimalText(dv));
    // QCOMPARE allows doubles a small relative difference. The amounts are compared as text, which
    // also fixes their four decimals.
    QCOMPARE(po.karta.mnoz, mnoz);
    QCOMPARE(po.karta.kcSklad.toDecimalText(), kcSklad);
    QCOMPARE(po.karta.cena.toDecimalText(), cena);
    QCOMPARE(po.zmenaHodnoty.toDecimalText(), dvPo);
}

// A receipt's average lies between the card's and the receipt's price when
// the card held stock, and is the receipt's price when it did not.
void TestPohybKarty::receipt_data()
{
    QTest::addColumn<std::optional<StavKarty>>("pred");
    QTest::addColumn<double>("dq");
    QTest::addColumn<QString>("dv");
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("kcSklad");
    QTest::addColumn<QString>("cena");
    QTest::addColumn<QString>("dvPo");

    QTest::newRow("card with stock: the moving average")
        << karta(1, "5.00", "5.00") << 3.0 << "10.00" << 4.0 << "15.0000" << "3.7500" << "10.0000";
    // Sold 2.5 at 7 900 without stock: not (52 000 - 19 750) / 7.5 = 4 300.
    QTest::newRow("card sold short: the receipt's price, the short part revalued")
        << karta(-2.5, "-19750.00", "7900.00") << 10.0 << "52000.00" << 7.5 << "39000.0000" << "5200.0000"
        << "58750.0000";
    // The price is 240 / 2 = 120.00 and the 3 pieces still owed are valued at it, -360.00. Coming
    // from -500.00, the card changes by 140.00 and not by the 240.00 received.
    QTest::newRow("still short after the receipt: the receipt's price")
        << karta(-5, "-500.00", "100.00") << 2.0 << "240.00" << -3.0 << "-360.0000" << "120.0000" << "140.0000";
    // The 5.00 left on the empty card is replaced, not added to, so the change is 1200.00 - 5.00 =
    // 1195.00.
    QTest::newRow("empty card with value left: the value goes")
        << karta(0, "5.00", "100.00") << 10.0 << "1200.00" << 10.0 << "1200.0000" << "120.0000" << "1195.0000";
    // The price is rounded to 3.33, but the value stays at the 10.00 received and is not
    // recomputed as 3 * 3.33 = 9.99.
    QTest::newRow("emptied card: as an ordinary receipt")
        << karta(0, "0.00", "100.00") << 3.0 << "10.00" << 3.0 << "10.0000" << "3.3300" << "10.0000";
    QTest::newRow("no card: a new one") << std::optional<StavKarty>() << 2.0 << "7.00" << 2.0 << "7.0000"
                                        << "3.5000" << "7.0000";
    // Without a value there is no receipt price to revalue the card with. It ends with 3 pieces
    // worth -20.00, whose average would be negative, so the old price of 10.00 stays.
    QTest::newRow("a receipt without value onto a short card: the rule of any change")
        << karta(-2, "-20.00", "10.00") << 5.0 << "0.00" << 3.0 << "-20.0000" << "10.0000" << "0.0000";
}

void TestPohybKarty::receipt()
{
    QFETCH(std::optional<StavKarty>, pred);
    QFETCH(double, dq);
    QFETCH(QString, dv);
    QFETCH(double, mnoz);
    QFETCH(QString, kcSklad);
    QFETCH(QString, cena);
    QFETCH(QString, dvPo);
    const VysledekPohybu po = PrijemNaKartu(pred, dq, *Money::fromDecimalText(dv));
    QCOMPARE(po.karta.mnoz, mnoz);
    QCOMPARE(po.karta.kcSklad.toDecimalText(), kcSklad);
    QCOMPARE(po.karta.cena.toDecimalText(), cena);
    QCOMPARE(po.zmenaHodnoty.toDecimalText(), dvPo);
}

QTEST_GUILESS_MAIN(TestPohybKarty)
#include "tst_pohybkarty.moc"
