/*
 * Checks the volume of logs computed from a small cis25 table that is filled once and then only
 * read. Each case gives a kind, diameter, length and number of pieces, and expects either a volume
 * or an empty optional. The function picks a tabulated diameter, interpolates between its lengths,
 * multiplies by the pieces and rounds to three decimals.
 */
#include "tests/support/TestConnection.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "sawmill/logic/VypocetKubikuKulatiny.h"
#include "tests/support/TestDatabase.h"

#include <QTest>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{

void vloz(int drevina, int druh, double prumer, double delka, double kubiky)
{
    Sql::exec(db(),
              u"insert into cis25 (drevina, druh, tabu, kura, prumer, delka, kubiky) values (?, ?, 1, 'N', ?, ?, ?)"_s,
              {drevina, druh, prumer, delka, kubiky});
}
} // namespace

class TestVypocetKubikuKulatiny : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void volume_data();
    void volume();

private:
    TestDatabase m_database;
};

void TestVypocetKubikuKulatiny::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // Kind 1: diameters 16, 20 and 24 cm; the 24 cm rows of another species
    // count as well. Kind 2 shows that only the kind's rows are read.
    vloz(5, 1, 16, 4, 0.100);
    vloz(5, 1, 16, 5, 0.120);
    vloz(5, 1, 20, 5, 0.190);
    // Entered after the longer length, so a lookup that relied on the order of insertion would
    // show up in the 20 cm cases.
    vloz(5, 1, 20, 4, 0.150);
    vloz(7, 1, 24, 3, 0.200);
    vloz(7, 1, 24, 6, 0.500);
    vloz(5, 2, 20, 4, 0.999);
}

void TestVypocetKubikuKulatiny::volume_data()
{
    QTest::addColumn<QString>("druh");
    QTest::addColumn<double>("prumer");
    QTest::addColumn<double>("delka");
    QTest::addColumn<double>("kusy");
    QTest::addColumn<std::optional<double>>("objem");
    using V = std::optional<double>;
    // Diameter 18 takes the 20 cm rows; halfway between 0.150 and 0.190 is 0.170, times 10 pieces.
    QTest::newRow("between two lengths: interpolated") << u"1"_s << 18.0 << 4.5 << 10.0 << V(1.700);
    QTest::newRow("a tabulated length") << u"1"_s << 20.0 << 4.0 << 10.0 << V(1.500);
    QTest::newRow("a tabulated diameter") << u"1"_s << 16.0 << 5.0 << 1.0 << V(0.120);
    QTest::newRow("between diameters: the larger") << u"1"_s << 17.0 << 4.0 << 1.0 << V(0.150);
    // The 24 cm rows give 0.350 halfway between lengths 3 and 6, times 2 pieces.
    QTest::newRow("above every diameter: the largest") << u"1"_s << 30.0 << 4.5 << 2.0 << V(0.700);
    QTest::newRow("above the longest length: no extrapolation") << u"1"_s << 20.0 << 7.0 << 3.0 << V(0.570);
    // Half of the shortest length, 4, gives half of its 0.150, so 0.075 times 10.
    QTest::newRow("below the shortest length: from zero") << u"1"_s << 20.0 << 2.0 << 10.0 << V(0.750);
    // 0.150 + 0.333 * 0.040 = 0.16332, which rounds to 0.163.
    QTest::newRow("rounded to three decimals") << u"1"_s << 20.0 << 4.333 << 1.0 << V(0.163);
    QTest::newRow("another kind's rows") << u"2"_s << 20.0 << 4.0 << 2.0 << V(1.998);
    QTest::newRow("kind typed with blanks") << u" 1 "_s << 20.0 << 4.0 << 1.0 << V(0.150);
    // A kind that finds no rows yields a volume of zero, unlike a zero dimension or count below,
    // which yields no value.
    QTest::newRow("kind without rows") << u"9"_s << 20.0 << 4.0 << 10.0 << V(0.0);
    QTest::newRow("kind that is no number") << u"1 or 1=1"_s << 20.0 << 4.0 << 10.0 << V(0.0);
    QTest::newRow("no kind") << QString() << 20.0 << 4.0 << 10.0 << V(0.0);
    QTest::newRow("diameter 0: unchanged") << u"1"_s << 0.0 << 4.0 << 10.0 << V();
    QTest::newRow("length 0: unchanged") << u"1"_s << 20.0 << 0.0 << 10.0 << V();
    QTest::newRow("pieces 0: unchanged") << u"1"_s << 20.0 << 4.0 << 0.0 << V();
}

void TestVypocetKubikuKulatiny::volume()
{
    QFETCH(QString, druh);
    QFETCH(double, prumer);
    QFETCH(double, delka);
    QFETCH(double, kusy);
    QFETCH(std::optional<double>, objem);
    const std::optional<double> vypocteno = VypocetKubikuKulatiny(db(), druh, prumer, delka, kusy);
    // Compared first, because a failed QCOMPARE leaves the function and so keeps the dereference
    // below from reaching an empty optional.
    QCOMPARE(vypocteno.has_value(), objem.has_value());
    if (objem)
        QCOMPARE(*vypocteno, *objem);
}

QTEST_GUILESS_MAIN(TestVypocetKubikuKulatiny)
#include "tst_vypocetkubikukulatiny.moc"
