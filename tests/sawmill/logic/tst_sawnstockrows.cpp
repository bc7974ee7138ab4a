/*
 * Checks the listing, bundle overview and search of sawn stock against a small set of rows in a
 * real database. Before each test and each data row, init() empties four tables and writes the
 * same products and five stock rows, so the expected lists depend on those figures and on their
 * insertion order. The tests then compare bundle numbers, names and sums with lists worked out by
 * hand. Changing a row in init() therefore touches expectations in several tests.
 */
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/logic/SawnStockRows.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_sawnstockrows
{
// A stock row: store, bundle, B/S, thickness, width, item code, volume.
void skladovyRadek(int stredisko, int balik, const QString &bos, double tloustka, double sirka,
                   const QString &cvyr, double kubiky)
{
    // Species 1, one piece, length 4.0 and purchase value 10.0 are the same for each row, so rows
    // differ just by the arguments.
    radek(
        "rsklad",
        u"stredisko, balik, drevina, bos, rozmtlo, rozmsir, rozmdel, kusy, kubiky, cvyr, kc_nakup, kc_prodej"_s,
        {stredisko, balik, 1, bos, tloustka, sirka, 4.0, 1.0, kubiky, cvyr, 10.0, 0.0});
}

// Reduces a listing to its bundle numbers, keeping order and repeats, so one comparison shows both
// the sorting and a doubled row.
QList<int> baliky(const std::vector<SawnStockRow> &radky)
{
    QList<int> vysledek;
    for (const SawnStockRow &r : radky)
        vysledek << r.sklad.balik;
    return vysledek;
}
} // namespace tst_sawnstockrows

class TestSawnStockRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void bundleOverview_data();
    void bundleOverview();
    void rowWithASupplierItemIsListedOnce();
    void bundleRunInTheBosOrder();
    void searchPositions_data();
    void searchPositions();

private:
    TestDatabase m_database;
};

void TestSawnStockRows::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniUzivatel = u"pilar"_s;
}

void TestSawnStockRows::init()
{
    using namespace tst_sawnstockrows;
    // Emptying cenik matters too: the supplier test adds price rows that would otherwise reach the
    // tests after it.
    for (const char *tabulka : {"rsklad", "cis20", "cenik", "cis04"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    // Products 1 and 2 share the number 110100 and differ in B/S, so the first six characters of
    // an item code are not enough to pick the name; B/S has to decide.
    radek("cis20", u"kod, vyrobek, nazev, bos"_s, {1, 110100, u"Prkno boční"_s, u"B"_s});
    radek("cis20", u"kod, vyrobek, nazev, bos"_s, {2, 110100, u"Prkno středové"_s, u"S"_s});
    radek("cis20", u"kod, vyrobek, nazev, bos"_s, {3, 120, u"Hranol"_s, u"S"_s});
    // The S row of bundle 7 goes in before its B row. The overview expects the S name for this
    // bundle, so swapping the two inserts would change the result.
    skladovyRadek(5001, 7, u"S"_s, 25, 100, u"1101001"_s, 0.1234);
    skladovyRadek(5001, 7, u"B"_s, 25, 150, u"1101002"_s, 0.2);
    skladovyRadek(5001, 3, u"B"_s, 50, 100, u"1101001"_s, 0.5);
    // The first six characters, 000120, have to match product 120 as a number; compared as text
    // they would not.
    skladovyRadek(5001, 9, u"S"_s, 50, 100, u"000120X"_s, 0.25);
    skladovyRadek(5002, 7, u"S"_s, 25, 100, u"ABCDEF1"_s, 1.0);
}

void TestSawnStockRows::bundleOverview_data()
{
    QTest::addColumn<int>("sklad");
    QTest::addColumn<QStringList>("radky");

    // Bundle 3's first row is B/S "B"; bundle 9's code starts with zeros;
    // a code of letters finds no product and fails nothing.
    QTest::newRow("one store") << 5001
                               << QStringList{u"5001/3/0.500/Prkno boční"_s, u"5001/7/0.323/Prkno středové"_s,
                                              u"5001/9/0.250/Hranol"_s};
    // Store 0 stands for no restriction by store, which adds bundle 7 of store 5002 as a row apart
    // from bundle 7 of store 5001.
    QTest::newRow("all stores") << 0
                                << QStringList{u"5001/3/0.500/Prkno boční"_s,
                                               u"5001/7/0.323/Prkno středové"_s, u"5001/9/0.250/Hranol"_s,
                                               u"5002/7/1.000/"_s};
}

void TestSawnStockRows::bundleOverview()
{
    QFETCH(int, sklad);
    QFETCH(QStringList, radky);
    QStringList vysledek;
    // Three decimals are compared: bundle 7 sums 0.1234 + 0.2 = 0.3234, shown as 0.323.
    for (const SawnBundleRow &r : sawnBundleOverview(sklad))
        vysledek << u"%1/%2/%3/%4"_s.arg(r.stredisko).arg(r.balik).arg(r.kubiky, 0, 'f', 3).arg(r.nazev);
    QCOMPARE(vysledek, radky);
}

void TestSawnStockRows::rowWithASupplierItemIsListedOnce()
{
    // Two price rows share one item code. A plain join would list the rows with that code twice,
    // giving 3, 3, 7, 7, 7, 9.
    radek("cenik", u"cvyr, nvyr, skupina, dph"_s, {u"1101001"_s, u"Prkno smrk"_s, u"V"_s, 21.0});
    radek("cenik", u"cvyr, nvyr, skupina, dph"_s, {u"1101001"_s, u"Prkno dodavatele"_s, u"D"_s, 12.0});
    const std::vector<SawnStockRow> radky = SawnStockRows::seznam(5001, SawnStockSort::Balik);
    QCOMPARE(tst_sawnstockrows::baliky(radky), (QList<int>{3, 7, 7, 9}));
    // Name and VAT must both come from the group V row, not from the supplier's group D row with
    // 12.0.
    QCOMPARE(radky.front().nvyr, u"Prkno smrk"_s);
    QCOMPARE(radky.front().dph, 21.0);
    // Reading a single row by id has to choose the same price row as the listing does.
    const std::optional<SawnStockRow> jeden = SawnStockRows::radek(radky.front().sklad.id);
    QVERIFY(jeden);
    QCOMPARE(jeden->nvyr, u"Prkno smrk"_s);
}

void TestSawnStockRows::bundleRunInTheBosOrder()
{
    // In the order B/S, dimensions, bundle the rows of bundle 7 stand apart:
    // B 25/150 (7), B 50/100 (3), S 25/100 (7), S 50/100 (9).
    const std::vector<SawnStockRow> seznam = SawnStockRows::seznam(5001, SawnStockSort::Bos);
    QCOMPARE(tst_sawnstockrows::baliky(seznam), (QList<int>{7, 3, 7, 9}));
    // The run ends at the first row of another bundle, so the S row of bundle 7 at the third place
    // is left out.
    const std::vector<SawnStockRow> balik = souvisleRadkyBaliku(seznam, 7);
    QCOMPARE(balik.size(), size_t(1));
    QCOMPARE(balik.front().sklad.BOS, u"B"_s);
    // In the order by bundle all its rows stand together.
    QCOMPARE(souvisleRadkyBaliku(SawnStockRows::seznam(5001, SawnStockSort::Balik), 7).size(), size_t(2));
    // A bundle that is not in the list gives an empty result, not an error.
    QVERIFY(souvisleRadkyBaliku(seznam, 8).empty());
}

void TestSawnStockRows::searchPositions_data()
{
    // The sort order travels as an int and is cast back to the enum in the test.
    QTest::addColumn<int>("trideni");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("balik"); // of the row found; 0 when none

    QTest::newRow("bundle") << int(SawnStockSort::Balik) << u"9"_s << 9;
    QTest::newRow("bundle not a number") << int(SawnStockSort::Balik) << u"9a"_s << 0;
    QTest::newRow("bundle missing") << int(SawnStockSort::Balik) << u"8"_s << 0;
    // The four rows of store 5001 have species 1, so the hit is the first one in this order,
    // bundle 3.
    QTest::newRow("wood species") << int(SawnStockSort::Drevina) << u"1"_s << 3;
    // Upper and lower case count as equal; the first S row by dimensions is 25/100 in bundle 7.
    QTest::newRow("B/S in lower case") << int(SawnStockSort::Bos) << u"s"_s << 7;
}

void TestSawnStockRows::searchPositions()
{
    QFETCH(int, trideni);
    QFETCH(QString, text);
    QFETCH(int, balik);
    const qint64 id = SawnStockRows::prvniRadek(5001, static_cast<SawnStockSort>(trideni), text);
    // Id 0 means nothing was found, so the row is read back only for another id.
    QCOMPARE(id != 0 ? SawnStockRows::radek(static_cast<int>(id))->sklad.balik : 0, balik);
    // Store 5002 also has an S row 25/100 in bundle 7, so the bundle number alone would not show a
    // hit in the wrong store.
    if (balik != 0)
        QCOMPARE(SawnStockRows::radek(static_cast<int>(id))->sklad.stredisko, 5001);
}

QTEST_GUILESS_MAIN(TestSawnStockRows)
#include "tst_sawnstockrows.moc"
