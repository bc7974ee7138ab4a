/*
 * Checks which lines the order breakdown selects, in what order, and how it sums them and runs the
 * difference between actual and required amounts. initTestCase() fills the orders once; each test
 * then builds criteria, calls orderBreakdown() with the fixed day Dnes and compares chosen columns
 * through breakdownLines(). selection() looks only at order and item codes with the title, while
 * the two other tests look at the amounts. Unlike an optional result, the report is there even
 * when no line matches, so an empty selection is compared as an empty list.
 */
#include "reports/logic/OrderBreakdown.h"
#include "tests/support/ReportTableText.h"
#include "tests/support/ServiceRecapFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace OrderBreakdownTest
{
// Passed in place of the current date, since a product with components sorts by today. It lies
// after all the component dates expected here, which puts AB100 behind its components on whatever
// day the test runs.
const QDate Dnes(2026, 12, 15);

// The lines of the breakdown, the columns given separated by "|".
QStringList breakdownLines(const VystupSestavy &vystup, const QStringList &sloupce)
{
    const ReportTable &t = vystup.tabulky.value(OrderBreakdownTable);
    QStringList radky;
    for (qsizetype r = 0; r < t.rowCount(); ++r) {
        // Takes one entry per requested column, empty cells included, so the positions between the
        // separators stay fixed.
        QStringList hodnoty;
        for (const QString &sloupec : sloupce)
            hodnoty << ReportTableText::hodnota(t.row(r).at(t.columnIndex(sloupec)));
        radky << hodnoty.join(u'|');
    }
    return radky;
}
} // namespace OrderBreakdownTest

using OrderBreakdownTest::breakdownLines;

// The enums travel as columns of selection_data(), and Qt Test stores and fetches columns through
// the meta-type system. The macro has to stand at global scope.
Q_DECLARE_METATYPE(OrderBreakdownFrequency)
Q_DECLARE_METATYPE(OrderBreakdownOrigin)

class TestOrderBreakdown : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void selection_data();
    void selection();
    void linesAndDifferences();
    void noDifferenceWithAnotherOrigin();

private:
    TestDatabase m_database;
};

void TestOrderBreakdown::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    ServiceRecapFixture::firma();
    ServiceRecapFixture::naplnRozpis();
}

void TestOrderBreakdown::selection_data()
{
    // Qt Test checks each value against the type of its column, which is why the numbers below are
    // written as 0LL and not as plain 0.
    QTest::addColumn<qint64>("ico");
    QTest::addColumn<qint64>("zakazka");
    QTest::addColumn<QString>("filtr");
    QTest::addColumn<qint64>("obdobi");
    QTest::addColumn<OrderBreakdownFrequency>("frekvence");
    QTest::addColumn<OrderBreakdownOrigin>("puvod");
    QTest::addColumn<bool>("nefakturovane");
    QTest::addColumn<QStringList>("radky");
    QTest::addColumn<QString>("nazev");
    using F = OrderBreakdownFrequency;
    using P = OrderBreakdownOrigin;
    // Order 701 in full: three components of AB100, then AB100 itself, then QQ. QQ comes last
    // although its sort date, 2026-03-01, is the earliest of the five, so the date alone does not
    // decide the order.
    const QStringList cela701{u"701|AB110"_s, u"701|CD120"_s, u"701|AB130"_s, u"701|AB100"_s, u"701|QQ"_s};
    // A product followed by components sorts after them (today's date); an
    // item of another origin shows in a listed order, but lists no order.
    QTest::newRow("everything") << 0LL << 0LL << QString() << 0LL << F::Vse << P::Vse << false
                                << cela701 + QStringList{u"702|AB500"_s} << u"Rozpis zakázky "_s;
    // Together with the next row this covers the whole list except QQ, whose origin X is neither
    // of the two.
    QTest::newRow("required") << 0LL << 0LL << QString() << 0LL << F::Vse << P::Pozadovano << false
                              << QStringList{u"701|AB110"_s, u"701|CD120"_s, u"701|AB100"_s}
                              << u"Rozpis zakázky  - požadovány"_s;
    QTest::newRow("actual") << 0LL << 0LL << QString() << 0LL << F::Vse << P::Skutecnost << false
                            << QStringList{u"701|AB130"_s, u"702|AB500"_s} << u"Rozpis zakázky  - skutečnost"_s;
    // Each line is matched by its own code: CD120 drops out although its product AB100 fits the
    // filter.
    QTest::newRow("item filter on products and components")
        << 0LL << 0LL << u"AB"_s << 0LL << F::Vse << P::Vse << false
        << QStringList{u"701|AB110"_s, u"701|AB130"_s, u"701|AB100"_s, u"702|AB500"_s} << u"Rozpis zakázky "_s;
    // Read as a pattern, the underscore would stand for any character and AB100 and others would
    // match.
    QTest::newRow("wildcard of the filter taken literally")
        << 0LL << 0LL << u"A_"_s << 0LL << F::Vse << P::Vse << false << QStringList() << u"Rozpis zakázky "_s;
    QTest::newRow("regular") << 0LL << 0LL << QString() << 0LL << F::Pravidelna << P::Vse << false << cela701
                             << u"Rozpis zakázky  - pravidelné"_s;
    QTest::newRow("irregular") << 0LL << 0LL << QString() << 0LL << F::Nepravidelna << P::Vse << false
                               << QStringList{u"702|AB500"_s} << u"Rozpis zakázky  - nepravidelné"_s;
    // These two items appear in no other row, not even in "everything", and the lines listed there
    // are absent here: the switch changes the set of lines and does not merely narrow it.
    QTest::newRow("only not billed") << 0LL << 0LL << QString() << 0LL << F::Vse << P::Vse << true
                                     << QStringList{u"702|ZZ1"_s, u"704|EF1"_s}
                                     << u"Rozpis zakázky  - pouze nefakturované"_s;
    // Order 702 is left out: its line shows partner number 0, as linesAndDifferences() checks.
    QTest::newRow("partner") << 100LL << 0LL << QString() << 0LL << F::Vse << P::Vse << false << cela701
                             << u"Rozpis zakázky "_s;
    QTest::newRow("order") << 0LL << 702LL << QString() << 0LL << F::Vse << P::Vse << false
                           << QStringList{u"702|AB500"_s} << u"Rozpis zakázky "_s;
    // AB500 is dated 2 April 2026; the lines of order 701 belong to March.
    QTest::newRow("period") << 0LL << 0LL << QString() << 202604LL << F::Vse << P::Vse << false
                            << QStringList{u"702|AB500"_s} << u"Rozpis zakázky  - období: 202604"_s;
}

void TestOrderBreakdown::selection()
{
    QFETCH(qint64, ico);
    QFETCH(qint64, zakazka);
    QFETCH(QString, filtr);
    QFETCH(qint64, obdobi);
    QFETCH(OrderBreakdownFrequency, frekvence);
    QFETCH(OrderBreakdownOrigin, puvod);
    QFETCH(bool, nefakturovane);
    QFETCH(QStringList, radky);
    QFETCH(QString, nazev);
    OrderBreakdownCriteria k;
    // Zero in the test table means no restriction, so the criterion is left unset instead of being
    // set to 0. The same goes for the order and the period below.
    if (ico)
        k.ico = ico;
    if (zakazka)
        k.zakazka = zakazka;
    k.polozky = filtr;
    if (obdobi)
        k.obdobi = obdobi;
    k.frekvence = frekvence;
    k.puvod = puvod;
    k.nefakturovane = nefakturovane;
    const VystupSestavy vystup = orderBreakdown(db(), k, OrderBreakdownTest::Dnes);
    QCOMPARE(breakdownLines(vystup, {u"zakazka"_s, u"CVYR"_s}), radky);
    QCOMPARE(vystup.NazSest, nazev);
    QCOMPARE(vystup.JmSest, OrderBreakdownReport);
}

void TestOrderBreakdown::linesAndDifferences()
{
    // Default criteria select everything. Component names are indented by five blanks and have
    // NADRIZENY 0, products have 1. The amounts are quantity times unit price, such as 2 × 300 =
    // 600. Read upwards, the difference goes 800, then 800 - 400 = 400, then 400 - 600 = -200.
    const VystupSestavy vystup = orderBreakdown(db(), {}, OrderBreakdownTest::Dnes);
    // Components count; their product shows no unit price, counts nothing
    // and sorts by today; a lone product counts itself. The difference runs
    // from the last line up: 800 actual, then less the required 400 and 600.
    QCOMPARE(breakdownLines(vystup, {u"nvyr"_s, u"dat_pln"_s, u"mnoz"_s, u"cena"_s, u"cena_celk"_s, u"POLOZKA_N"_s,
                                     u"NADRIZENY"_s, u"TRIDENI"_s, u"sumMnoz"_s, u"sumKc"_s, u"sumRozdil"_s,
                                     u"puvod"_s}),
             (QStringList{
                 u"     Výrobek AB110|5.3.2026|2,000|300,00|600,00|AB100|0|2026-03-05|2|600|Rozdíl: -200,00|P"_s,
                 u"     Výrobek CD120|6.3.2026|1,000|400,00|400,00|AB100|0|2026-03-06|1|400|Rozdíl: 400,00|P"_s,
                 u"     Výrobek AB130|10.3.2026|2,000|400,00|800,00|AB100|0|2026-03-10|2|800|Rozdíl: 800,00|S"_s,
                 u"Výrobek AB100||1,000||1 000,00|AB100|1|2026-12-15||||P"_s,
                 u"Výrobek QQ||1,000|0,00|0,00|QQ|1|2026-03-01|1|0||X"_s,
                 u"Výrobek AB500||3,000|10,50|31,50|AB500|1|2026-04-02|3|31.5|Rozdíl: 31,50|S"_s}));
    // The first line belongs to order 701 with its partner, the last to order 702 without one:
    // number 0 and an empty DRC.
    QCOMPARE(breakdownLines(vystup, {u"ICO"_s, u"DRC"_s, u"nzakazka"_s}).constFirst(), u"100|CZ100|Alfa"_s);
    QCOMPARE(breakdownLines(vystup, {u"ICO"_s, u"DRC"_s, u"nzakazka"_s}).constLast(), u"0||Oprava"_s);
}

void TestOrderBreakdown::noDifferenceWithAnotherOrigin()
{
    // With a single origin selected there is nothing to set against it. The sums 800 and 31.5 stay
    // as in the full run, but sumRozdil and puvod come out empty.
    OrderBreakdownCriteria k;
    k.puvod = OrderBreakdownOrigin::Skutecnost;
    const VystupSestavy vystup = orderBreakdown(db(), k, OrderBreakdownTest::Dnes);
    // A component whose product is not selected keeps an empty product code.
    QCOMPARE(breakdownLines(vystup, {u"CVYR"_s, u"POLOZKA_N"_s, u"sumKc"_s, u"sumRozdil"_s, u"puvod"_s}),
             (QStringList{u"AB130||800||"_s, u"AB500|AB500|31.5||"_s}));
}

QTEST_GUILESS_MAIN(TestOrderBreakdown)
#include "tst_orderbreakdown.moc"
