/*
 * Runs sawnBundleList over a seeded store of sawn timber and compares its table, title and
 * parameters with expected text; jeChybneRozmezi is tested beside it without the database. The
 * stock is filled once in initTestCase and the tests only read it, so they can run in any order
 * after that. Each case of lines changes the criteria for store 5001 and picks its expected rows
 * from a common set of bundle lines, which shows what a criterion lets through and what it drops.
 */
#include "reports/logic/SawnBundleList.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/ReportTableText.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSawnBundleList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lines_data();
    void lines();
    void titleAndParameters_data();
    void titleAndParameters();
    void rangeChecked_data();
    void rangeChecked();

private:
    TestDatabase m_database;
};

void TestSawnBundleList::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // Writes into the connected database, so it has to follow createSeededAndConnect.
    ReportFixture::naplnSkladReziva();
}

// Lines of store 5001: balik|drevina|nvyr|kalk|tloustka|sirka|delka|kusy|kubiky.
void TestSawnBundleList::lines_data()
{
    QTest::addColumn<SawnBundleCriteria>("kriteria");
    QTest::addColumn<QStringList>("radky");
    // The fields follow the heading above: bundle 110, species 4, product 1, thickness 25, width
    // 100, length 5,00, 2 pieces, 0.1 cubic metres.
    const QString b110 = u"110|4|Řezivo smrk|1|25|100|5,00|2|0.1"_s;
    const QString b120a = u"120|3|Řezivo smrk|1|25|100|4,00|10|1"_s;
    const QString b120b = u"120|3|Řezivo smrk|1|25|100|4,00|5|0.5"_s;
    // A side piece's width in centimetres.
    const QString b121 = u"121|5|Řezivo smrk|1|25|12,5|3,00|8|0.3"_s;
    const QString b130 = u"130|9|Hranoly smrk|3|50|50|4,00|20|0.2"_s;
    // Outside the price list and code list 20.
    const QString b140 = u"140|10|||30|150|5,00|4|0.09"_s;
    // Presets store 5001 and lets nastav change just what the case is about. It runs after the
    // preset, so a case may also replace the store, as "other store" does.
    const auto kriteria = [](auto nastav) {
        SawnBundleCriteria k;
        k.sklad = 5001;
        nastav(k);
        return k;
    };
    // Product number 100001 stands as product 1 and 2: each row once, as the first.
    QTest::newRow("whole store, each row once")
        << kriteria([](SawnBundleCriteria &) {}) << QStringList{b110, b120a, b120b, b121, b130, b140};
    // A list and a range together: species 3, 5 and 9 match, while 4 of bundle 110 and 10 of
    // bundle 140 fall out.
    QTest::newRow("species 3,5-9") << kriteria([](SawnBundleCriteria &k) { k.drevina = u"3,5-9"_s; })
                                   << QStringList{b120a, b120b, b121, b130};
    QTest::newRow("bundle 120 to 0 is bundle 120")
        << kriteria([](SawnBundleCriteria &k) { k.balik = {120, 0}; }) << QStringList{b120a, b120b};
    QTest::newRow("product 3") << kriteria([](SawnBundleCriteria &k) { k.vyrobek = u"3"_s; }) << QStringList{b130};
    // The same four bundles as under product 1, now with 2 in the kalk field. The lines are copied
    // into a new QString because replace changes the string it is called on.
    QTest::newRow("side product of a shared number")
        << kriteria([](SawnBundleCriteria &k) { k.vyrobek = u"2"_s; })
        << QStringList{QString(b110).replace(u"smrk|1|"_s, u"smrk|2|"_s), QString(b120a).replace(u"smrk|1|"_s, u"smrk|2|"_s),
                       QString(b120b).replace(u"smrk|1|"_s, u"smrk|2|"_s),
                       QString(b121).replace(u"smrk|1|"_s, u"smrk|2|"_s)};
    QTest::newRow("quality 2") << kriteria([](SawnBundleCriteria &k) { k.jakost = u"2"_s; }) << QStringList{};
    // As with the bundle, an upper bound of 0 means the lower value alone.
    QTest::newRow("thickness 50") << kriteria([](SawnBundleCriteria &k) { k.tloustka = {50, 0}; })
                                  << QStringList{b130};
    // Both bounds belong to the range. Bundle 121 is shown as 12,5 but is selected by 125, so the
    // criterion takes the width in millimetres even for side pieces.
    QTest::newRow("width 100 to 125") << kriteria([](SawnBundleCriteria &k) { k.sirka = {100, 125}; })
                                      << QStringList{b110, b120a, b120b, b121};
    // A lower bound of 0 leaves the range open below: 3,00 and 4,00 stay and 5,00 falls out.
    QTest::newRow("length up to 4") << kriteria([](SawnBundleCriteria &k) { k.delka = {0, 4}; })
                                    << QStringList{b120a, b120b, b121, b130};
    QTest::newRow("other store") << kriteria([](SawnBundleCriteria &k) { k.sklad = 5002; })
                                 << QStringList{u"200|3|Řezivo smrk|1|25|100|4,00|6|0.6"_s};
}

void TestSawnBundleList::lines()
{
    QFETCH(SawnBundleCriteria, kriteria);
    QFETCH(QStringList, radky);
    const VystupSestavy vystup = sawnBundleList(db(), kriteria);
    QCOMPARE(ReportTableText::radky(vystup.tabulky.value(SawnBundleListTable)), radky);
}

void TestSawnBundleList::titleAndParameters_data()
{
    // The flag jenSoucty reaches the report as the text parameter soucet, "a" for sums only and
    // "n" for lines too.
    QTest::addColumn<bool>("jenSoucty");
    QTest::addColumn<QString>("soucet");
    QTest::newRow("sums only") << true << u"a"_s;
    QTest::newRow("with lines") << false << u"n"_s;
}

void TestSawnBundleList::titleAndParameters()
{
    QFETCH(bool, jenSoucty);
    QFETCH(QString, soucet);
    SawnBundleCriteria kriteria;
    kriteria.sklad = 5001;
    kriteria.jenSoucty = jenSoucty;
    const VystupSestavy vystup = sawnBundleList(db(), kriteria);
    QCOMPARE(vystup.JmSest, u"R_Ses30"_s);
    QCOMPARE(vystup.NazSest, u"Pilařská výroba - seznam balíků na skladě 5001  Sklad řeziva"_s);
    QCOMPARE(vystup.Zahlsest, u"VELOR              IČO 12345678             Pila Dubina s.r.o."_s);
    QCOMPARE(vystup.parametry.value(u"soucet"_s), soucet);
}

// Only a filled upper bound below the lower one is wrong. The pair 120 to 0 passes because it
// stands for 120 alone, as the bundle case of lines_data shows.
void TestSawnBundleList::rangeChecked_data()
{
    QTest::addColumn<int>("od");
    QTest::addColumn<int>("doHodnoty");
    QTest::addColumn<bool>("chybne");
    QTest::newRow("120 to 110") << 120 << 110 << true;
    QTest::newRow("120 to 0") << 120 << 0 << false;
    QTest::newRow("0 to 0") << 0 << 0 << false;
    QTest::newRow("equal") << 120 << 120 << false;
    QTest::newRow("0 to 50") << 0 << 50 << false;
}

void TestSawnBundleList::rangeChecked()
{
    QFETCH(int, od);
    QFETCH(int, doHodnoty);
    QFETCH(bool, chybne);
    QCOMPARE(jeChybneRozmezi({od, doHodnoty}), chybne);
}

QTEST_GUILESS_MAIN(TestSawnBundleList)
#include "tst_sawnbundlelist.moc"
