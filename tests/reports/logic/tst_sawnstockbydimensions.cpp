/*
 * Checks the stock of sawn timber summed by dimensions: sawnStockByDimensions adds the bundles of
 * equal product and size into one line with pieces, volume and sale value. The tests read one
 * stock filled in initTestCase and compare whole tables as text, so the order of the lines counts
 * too. Two small functions that turn a choice in the product list into a product code and then a
 * product number are tested at the end.
 */
#include "reports/logic/SawnStockByDimensions.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/ReportTableText.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSawnStockByDimensions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void groups_data();
    void groups();
    void title_data();
    void title();
    void productOfThePickList_data();
    void productOfThePickList();

private:
    TestDatabase m_database;
};

void TestSawnStockByDimensions::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    ReportFixture::naplnSkladReziva();
}

// sklad|Kalkulace|nvyr|tloustka|sirka|delka|kusy|kubiky|Kc_Prodej
void TestSawnStockByDimensions::groups_data()
{
    QTest::addColumn<SawnDimensionCriteria>("kriteria");
    QTest::addColumn<QStringList>("radky");
    // Unlike a fixed store, the criteria start with their defaults; a case that sets no sklad sums
    // over all stores, and its lines have an empty first field.
    const auto kriteria = [](auto nastav) {
        SawnDimensionCriteria k;
        nastav(k);
        return k;
    };
    // 1.000 m3 at 5 000 and 0.500 m3 at 6 000 in one line; the supplier
    // item of the same code doubles nothing; the item outside the price list
    // has no calculation and no sale value.
    QTest::newRow("one store") << kriteria([](SawnDimensionCriteria &k) { k.sklad = 5001; })
                               << QStringList{u"5001|| |30|150|5,00|4|0.09|0"_s,
                                              u"5001|00000011|00000011 Řezivo smrk|25|100|4,00|15|1.5|8000"_s,
                                              u"5001|00000011|00000011 Řezivo smrk|25|100|5,00|2|0.1|500"_s,
                                              u"5001|00000011|00000011 Řezivo smrk|25|12,5|3,00|8|0.3|1500"_s,
                                              u"5001|00000012|00000012 Hranoly smrk|50|50|4,00|20|0.2|1400"_s};
    // Length 4 and thickness 25 leave one line. Store 5001 gives 15 pieces, 1.5 cubic metres and
    // 8000; the other stock adds 6 pieces, 0.6 and 3000, which makes 21, 2.1 and 11000.
    QTest::newRow("all stores summed")
        << kriteria([](SawnDimensionCriteria &k) { k.delka = {4, 0}; k.tloustka = {25, 0}; })
        << QStringList{u"|00000011|00000011 Řezivo smrk|25|100|4,00|21|2.1|11000"_s};
    // Number 100002 belongs to the item with code 00000012, so one line of the five remains.
    QTest::newRow("product number") << kriteria([](SawnDimensionCriteria &k) {
        k.sklad = 5001;
        k.cisloVyrobku = u"100002"_s;
    }) << QStringList{u"5001|00000012|00000012 Hranoly smrk|50|50|4,00|20|0.2|1400"_s};
    // A pattern character in the number matches only itself.
    QTest::newRow("product number with a pattern character")
        << kriteria([](SawnDimensionCriteria &k) { k.cisloVyrobku = u"10000_"_s; }) << QStringList{};
    // The width is asked for as 125 and printed as 12,5, the form used for side pieces.
    QTest::newRow("width 125") << kriteria([](SawnDimensionCriteria &k) { k.sirka = {125, 0}; })
                               << QStringList{u"|00000011|00000011 Řezivo smrk|25|12,5|3,00|8|0.3|1500"_s};
}

void TestSawnStockByDimensions::groups()
{
    QFETCH(SawnDimensionCriteria, kriteria);
    QFETCH(QStringList, radky);
    const VystupSestavy vystup = sawnStockByDimensions(db(), kriteria);
    // The table is compared in full, so a missing, extra or misplaced line fails the case as well
    // as a wrong sum.
    QCOMPARE(ReportTableText::radky(vystup.tabulky.value(SawnStockByDimensionsTable)), radky);
}

void TestSawnStockByDimensions::title_data()
{
    QTest::addColumn<int>("sklad");
    QTest::addColumn<QString>("nazev");
    QTest::newRow("one store") << 5002
                               << u"Pilařská výroba - Přehled řeziva na skladě podle rozměrů  : 5002  Sklad Dolní"_s;
    // Store 0 means all stores: the title then ends after its trailing space, without the colon,
    // number and name.
    QTest::newRow("all stores") << 0 << u"Pilařská výroba - Přehled řeziva na skladě podle rozměrů "_s;
}

void TestSawnStockByDimensions::title()
{
    QFETCH(int, sklad);
    QFETCH(QString, nazev);
    SawnDimensionCriteria kriteria;
    kriteria.sklad = sklad;
    const VystupSestavy vystup = sawnStockByDimensions(db(), kriteria);
    QCOMPARE(vystup.JmSest, u"R_Ses36"_s);
    QCOMPARE(vystup.NazSest, nazev);
    QCOMPARE(vystup.parametry.value(u"Mena"_s), u"Prodejní Kč"_s);
}

// The pick list writes "code  name"; the first two characters are read back.
void TestSawnStockByDimensions::productOfThePickList_data()
{
    QTest::addColumn<QString>("vyrobek");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("cislo");
    // The first two characters are "3" and a space, and the expected code is "3", so the padding
    // has to be cut off.
    QTest::newRow("chosen") << u"3  Hranoly"_s << u"3"_s << u"100002"_s;
    QTest::newRow("typed code") << u"1"_s << u"1"_s << u"100001"_s;
}

void TestSawnStockByDimensions::productOfThePickList()
{
    QFETCH(QString, vyrobek);
    QFETCH(QString, kod);
    QFETCH(QString, cislo);
    QCOMPARE(kodVyrobkuZVyberu(vyrobek), kod);
    // Takes the expected code and not the result of the line above, so each step is checked on its
    // own input.
    QCOMPARE(cisloVyrobku(kod), cislo);
}

QTEST_GUILESS_MAIN(TestSawnStockByDimensions)
#include "tst_sawnstockbydimensions.moc"
