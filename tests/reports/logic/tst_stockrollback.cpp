/*
 * Checks how a stock card's present quantity and value are turned back into the opening, receipts,
 * issues and closing of a chosen period. The cards test reads the present state from the sklad
 * table and hands it to StockPeriodRollBack, while the rounding test feeds hand-made movements
 * straight to rollBackStock. Both turn the result into one line of text through states, so an
 * expected row reads as four quantity/value pairs. In each expected row opening + receipts −
 * issues = closing, for the quantity and for the value.
 */
#include "reports/logic/StockRollBack.h"
#include "tests/support/StockReportFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_stockrollback
{
QString amount(const StockAmount &a)
{
    // Four fixed decimals hide the binary noise of the double quantity, yet still tell 7.9960 from
    // 8.0000, the difference that rounding makes.
    return QString::number(a.mnoz, 'f', 4) + u'/' + a.kc.toDecimalText();
}

// "opening | receipts | issues | closing", each as quantity/value.
QString states(const StockPeriodState &s)
{
    return QStringList{amount(s.pocatecni), amount(s.prijem), amount(s.vydej), amount(s.konecny)}.join(
        u" | "_s);
}

// Builds the sums of a list of movements, each given as movement code, quantity and value. The
// value is text so that 1.0049 reaches castka as written and not as the nearest double. The
// rounding goes into each add, because rounding by movement has to happen before the sums are
// formed.
StockFlows flows(std::initializer_list<std::tuple<int, double, const char *>> pohyby,
                 RollBackRounding zaokrouhleni)
{
    StockFlows f;
    for (const auto &[pohyb, mnoz, kc] : pohyby)
        f.add(pohyb, mnoz, castka(kc), zaokrouhleni);
    return f;
}
} // namespace tst_stockrollback

using namespace tst_stockrollback;

class TestStockRollBack : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cards_data();
    void cards();
    void rounding_data();
    void rounding();
    void closingUnitPrice_data();
    void closingUnitPrice();

private:
    TestDatabase m_database;
};

// Qt Test runs this once, before the first data row, so the rows of cards share one filled stock.
// That works because cards only selects from it.
void TestStockRollBack::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    StockReportFixture::naplnSklad();
}

// The cards of warehouse 5001 rolled back from their present state; April
// is the current period.
void TestStockRollBack::cards_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<int>("zaokrouhleni");
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<QString>("stav");
    // The rounding travels through the data table as an int and is cast back to the enum in the
    // test.
    const int bez = static_cast<int>(RollBackRounding::None);
    const int kroky = static_cast<int>(RollBackRounding::EachStep);

    // April's own movements are the period's; May's receipt is not undone.
    QTest::newRow("current period: closing is the card now")
        << u"202604"_s << bez << u"A1"_s
        << u"8.9960/89.6667 | 3.0040/30.3333 | 2.0000/20.0000 | 10.0000/100.0000"_s;
    // Later: an April issue before an April receipt, and a May receipt;
    // 5002's April receipt belongs to another warehouse.
    QTest::newRow("earlier period undoes later receipts and issues")
        << u"202603"_s << bez << u"A1"_s
        << u"4.9960/49.6667 | 4.0000/40.0000 | 1.0000/10.0000 | 7.9960/79.6667"_s;
    // The closing 7.996 for 79.6667 becomes 8.00 for 79.67, and the opening follows from the
    // rounded closing: 79.67 − 40 + 10 = 49.67.
    QTest::newRow("each step to 2 decimals, the opening not rounded")
        << u"202603"_s << kroky << u"A1"_s
        << u"5.0000/49.6700 | 4.0000/40.0000 | 1.0000/10.0000 | 8.0000/79.6700"_s;
    // February has no movements of its own, so its opening and closing both equal March's opening.
    QTest::newRow("two periods back") << u"202602"_s << bez << u"A1"_s
                                      << u"4.9960/49.6667 | 0.0000/0.0000 | 0.0000/0.0000 | 4.9960/49.6667"_s;
    // A card may hold value without quantity; the 5 must survive the roll back.
    QTest::newRow("card without movements")
        << u"202603"_s << kroky << u"B2"_s
        << u"0.0000/5.0000 | 0.0000/0.0000 | 0.0000/0.0000 | 0.0000/5.0000"_s;
    QTest::newRow("issue of quantity 0")
        << u"202603"_s << bez << u"C3"_s
        << u"2.0000/0.0000 | 0.0000/0.0000 | 0.0000/0.0000 | 2.0000/0.0000"_s;
    QTest::newRow("issue at sale value less margin")
        << u"202603"_s << bez << u"E5"_s
        << u"3.0000/15.0000 | 0.0000/0.0000 | 1.0000/5.0000 | 2.0000/10.0000"_s;
}

void TestStockRollBack::cards()
{
    QFETCH(QString, obdobi);
    QFETCH(int, zaokrouhleni);
    QFETCH(QString, cvyr);
    QFETCH(QString, stav);
    QSqlQuery karta =
        Sql::exec(db(), u"select ucet_zasob, mnoz, kc_sklad from sklad where stredisko = ? and cvyr = ?"_s,
                  {StockReportFixture::Sklad, cvyr});
    // Moves to the first record, without which value() has nothing to read, and fails here if the
    // fixture lacks the card.
    QVERIFY(karta.next());
    // Whether the period is the current one is passed in as a flag, so the test works it out by
    // comparing with the fixture's current period.
    const StockPeriodRollBack rollBack(db(), StockReportFixture::Sklad, obdobi.toLongLong(),
                                       obdobi == StockReportFixture::AktualniObdobi,
                                       static_cast<RollBackRounding>(zaokrouhleni));
    QCOMPARE(states(rollBack.state(karta.value(0).toInt(), cvyr,
                                   StockAmount{karta.value(1).toDouble(), Money::fromSql(karta.value(2))})),
             stav);
}

// The card 10 units for 100; the period's receipt 1 for 10.005; later a
// receipt of 0.0049 for 1.0049 and one of 1.0054 for 2.0051, and an issue of
// 0.5 for 0.455.
void TestStockRollBack::rounding_data()
{
    QTest::addColumn<int>("zaokrouhleni");
    QTest::addColumn<bool>("aktualni");
    QTest::addColumn<QString>("stav");
    // The later movements sum to receipts of 1.0103 for 3.01 and an issue of 0.5 for 0.455, so the
    // closing is 10 − 1.0103 + 0.5 = 9.4897 and 100 − 3.01 + 0.455 = 97.445.
    QTest::newRow("none") << static_cast<int>(RollBackRounding::None) << false
                          << u"8.4897/87.4400 | 1.0000/10.0050 | 0.0000/0.0000 | 9.4897/97.4450"_s;
    // 10 − 1.0103 = 8.9897 → 8.99, + 0.5; 100 − 3.01 + 0.455 = 97.445 → 97.44 (half to even).
    QTest::newRow("each step") << static_cast<int>(RollBackRounding::EachStep) << false
                               << u"8.4900/87.4350 | 1.0000/10.0050 | 0.0000/0.0000 | 9.4900/97.4400"_s;
    // Each later movement first: 0.005 for 1.00, 1.005 for 2.01, 0.5 for 0.46.
    QTest::newRow("each movement") << static_cast<int>(RollBackRounding::EachMovement) << false
                                   << u"8.4900/87.4450 | 1.0000/10.0050 | 0.0000/0.0000 | 9.4900/97.4500"_s;
    // Asks for EachStep on purpose: with no later movements there is no step to round, and the
    // opening keeps 100 − 10.005 = 89.995.
    QTest::newRow("current period: nothing undone, nothing rounded")
        << static_cast<int>(RollBackRounding::EachStep) << true
        << u"9.0000/89.9950 | 1.0000/10.0050 | 0.0000/0.0000 | 10.0000/100.0000"_s;
}

void TestStockRollBack::rounding()
{
    QFETCH(int, zaokrouhleni);
    QFETCH(bool, aktualni);
    QFETCH(QString, stav);
    const auto z = static_cast<RollBackRounding>(zaokrouhleni);
    // Left empty for the current period, which tells rollBackStock that there is nothing to undo.
    std::optional<StockFlows> pozdeji;
    if (!aktualni)
        pozdeji = flows({{10, 0.0049, "1.0049"}, {11, 1.0054, "2.0051"}, {60, 0.5, "0.455"}}, z);
    // The period's own receipt is summed without rounding in each case, so 10.005 stays whole and
    // differences between the rows come from the later movements alone.
    const StockPeriodState s = rollBackStock(StockAmount{10, castka("100")},
                                             flows({{10, 1, "10.005"}}, RollBackRounding::None), pozdeji, z);
    QCOMPARE(states(s), stav);
}

void TestStockRollBack::closingUnitPrice_data()
{
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("kc");
    QTest::addColumn<QString>("cena");
    // 79.67 / 8 = 9.95875, which gives 9.96.
    QTest::newRow("value by quantity to 2 decimals") << 8.0 << u"79.67"_s << u"9.9600"_s;
    // Quantity 0 must give price 0 instead of a division by zero.
    QTest::newRow("quantity 0 whatever the value") << 0.0 << u"5"_s << u"0.0000"_s;
    // The two signs cancel out: −10 / −3 = 3.33.
    QTest::newRow("negative") << -3.0 << u"-10"_s << u"3.3300"_s;
}

void TestStockRollBack::closingUnitPrice()
{
    QFETCH(double, mnoz);
    QFETCH(QString, kc);
    QFETCH(QString, cena);
    // The leading :: is needed, since inside this class the plain name means the test slot itself.
    QCOMPARE(::closingUnitPrice(StockAmount{mnoz, castka(qPrintable(kc))}).toDecimalText(), cena);
}

QTEST_GUILESS_MAIN(TestStockRollBack)
#include "tst_stockrollback.moc"
