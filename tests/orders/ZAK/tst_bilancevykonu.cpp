/*
 * Checks how order item rows are turned into a power balance for each run of product rows.
 * Hand-built rows first pass through DopocitejPolozku(), which fills their effective values;
 * pointers to them then go to VypocetBilanceVykonu(), which fills the list of balances. The last
 * test goes through PolozkyZakazky instead, where a filter decides which products get a balance.
 * No test here opens a database or a window.
 */
#include "orders/logic/OrderItems.h"
#include "orders/logic/PowerBalance.h"
#include "records/TPolozkyMD.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// One item row: its positions and its effective values.
struct Radek {
    int k = 0;
    int s = 0;
    double fproud = 0;
    double zvykon = 0;
    double vvykon = 0;
};

// The rows of product p: the product row first, with its breaker and factor.
std::vector<TPolozkaMD> vyrobek(int p, int jistic, double soudobost, const QList<Radek> &radky, bool pocitat = true)
{
    // The type follows from the positions: K = 0 gives the product row an empty type, S = 0 a K
    // row, anything else an S row. Breaker, factor and flag are repeated on each row, so a run
    // without a product row still carries them.
    std::vector<TPolozkaMD> vysledek;
    for (const Radek &r : radky) {
        TPolozkaMD &m = vysledek.emplace_back();
        m.PORADI_P = p;
        m.PORADI_K = r.k;
        m.PORADI_S = r.s;
        m.TYP = r.k == 0 ? QString() : r.s == 0 ? u"K"_s : u"S"_s;
        m.NVYR = u"Rozvaděč %1"_s.arg(p);
        m.HLAVNIJISTIC = jistic;
        m.SOUDOBOST = soudobost;
        m.POCITAT_BILANCI = pocitat;
        m.FPROUD = r.fproud;
        m.ZVYKON = r.zvykon;
        m.VVYKON = r.vvykon;
        DopocitejPolozku(m);
    }
    return vysledek;
}

// The pointers lead into radky, so that vector must outlive them and must not grow meanwhile; a
// push_back could move its rows.
std::vector<const TPolozkaMD *> ukazatele(const std::vector<TPolozkaMD> &radky)
{
    std::vector<const TPolozkaMD *> vysledek;
    for (const TPolozkaMD &r : radky)
        vysledek.push_back(&r);
    return vysledek;
}
} // namespace

class TestBilanceVykonu : public QObject
{
    Q_OBJECT
private slots:
    void balance_data();
    void balance();
    void effectiveValuesFromPriceList();
    void separateRunsOfOneProduct();
    void unflaggedProductIsOnlyListed();
    void productHiddenByFilterHasNoBalance();
};

// Column names and types must agree with QFETCH and QTEST in balance(), or Qt Test aborts the run.
void TestBilanceVykonu::balance_data()
{
    QTest::addColumn<int>("jistic");
    QTest::addColumn<double>("soudobost");
    QTest::addColumn<QList<Radek>>("radky");
    QTest::addColumn<double>("instproud");
    QTest::addColumn<double>("vyslednaSoudobost");
    QTest::addColumn<int>("upraveny");
    QTest::addColumn<double>("bilance");
    QTest::addColumn<bool>("spatna");

    // Installed current is 100 + 63 - 63 = 100, the factor 63 / 100 = 0.63, the adjusted
    // dissipation (120 + 80) * 0.63 = 126 and the balance 126 - 150 = -24, which is good because
    // it is negative.
    QTest::newRow("63 A of 163 A") << 63 << 0.0
                                   << QList<Radek>{{0, 0, 100, 120, 150}, {1, 0, 63, 80, 0}}
                                   << 100.0 << 0.63 << 126 << -24.0 << false;
    // 100 - 63 leaves 37, and 63 / 37 would be about 1.7, so the factor is held at 1; 200.4 is
    // then rounded to 200.
    QTest::newRow("factor above 1 is 1") << 63 << 0.0 << QList<Radek>{{0, 0, 100, 200.4, 250}} << 37.0 << 1.0
                                         << 200 << -50.0 << false;
    QTest::newRow("more loss than dissipation") << 63 << 0.0 << QList<Radek>{{0, 0, 100, 200.4, 150}} << 37.0
                                                << 1.0 << 200 << 50.0 << true;
    // With no breaker there is nothing to derive a factor from, so it stays 0. The balance is then
    // 0, not 0 - 150, and counts as bad.
    QTest::newRow("no breaker, no factor") << 0 << 0.0 << QList<Radek>{{0, 0, 40, 200, 150}} << 40.0 << 0.0 << 0
                                           << 0.0 << true;
    // The currents would give 0.63, but a factor already entered wins: 200 * 0.8 = 160.
    QTest::newRow("typed factor kept") << 63 << 0.8 << QList<Radek>{{0, 0, 163, 200, 150}} << 100.0 << 0.8 << 160
                                       << 10.0 << true;
    // The S row's 500, 900 and 900 are left out, so the result equals the first case.
    QTest::newRow("parts do not count") << 63 << 0.0
                                        << QList<Radek>{{0, 0, 100, 120, 150}, {1, 0, 63, 80, 0},
                                                        {1, 1, 500, 900, 900}}
                                        << 100.0 << 0.63 << 126 << -24.0 << false;
    // The balance is rounded from the exact difference, 2.5 to 3; taken from the rounded 152 it
    // would be 2, here and in the next case.
    QTest::newRow("tie 2.5 rounds up") << 0 << 1.0 << QList<Radek>{{0, 0, 0, 152.5, 150}} << 0.0 << 1.0 << 152
                                       << 3.0 << true;
    QTest::newRow("tie 1.5 rounds down") << 0 << 1.0 << QList<Radek>{{0, 0, 0, 151.5, 150}} << 0.0 << 1.0 << 152
                                         << 1.0 << true;
    // 63.4 - 63 leaves 0.4, too little to divide by: the factor is 0 instead of the capped 1.
    QTest::newRow("installed current below a half") << 63 << 0.0 << QList<Radek>{{0, 0, 63.4, 200, 150}} << 0.4
                                                    << 0.0 << 0 << 0.0 << true;
}

void TestBilanceVykonu::balance()
{
    QFETCH(int, jistic);
    QFETCH(double, soudobost);
    QFETCH(QList<Radek>, radky);
    const std::vector<TPolozkaMD> polozky = vyrobek(1, jistic, soudobost, radky);
    std::vector<TBilanceVykonu> bilance;
    VypocetBilanceVykonu(ukazatele(polozky), bilance);
    QCOMPARE(bilance.size(), size_t(1));
    const TBilanceVykonu &b = bilance.front();
    QTEST(b.INSTPROUD, "instproud");
    QTEST(b.SOUDOBOST, "vyslednaSoudobost");
    QTEST(b.UPRAVENYZVYKON, "upraveny");
    QTEST(b.BILANCE, "bilance");
    QTEST(b.spatna(), "spatna");
    QCOMPARE(b.HLAVNIJISTIC, jistic);
}

void TestBilanceVykonu::effectiveValuesFromPriceList()
{
    TPolozkaMD r;
    r.MNOZ = 3;
    r.CEN_ZVYKON = 2.5;
    r.CEN_VVYKON = 4;
    r.CEN_FPROUD = 1.5;
    // Not multiplied by the quantity: the result is 7, neither 3 * 7 nor the price list's 3 * 4.
    r.VVYKON = 7; // the item's own value wins
    DopocitejPolozku(r);
    QCOMPARE(r.VYS_ZVYKON, 7.5);
    QCOMPARE(r.VYS_VVYKON, 7.0);
    QCOMPARE(r.VYS_FPROUD, 4.5);
}

void TestBilanceVykonu::separateRunsOfOneProduct()
{
    // The rows of product 1 are split by product 2, so they form two runs with separate sums, 100
    // and 63, instead of one of 163.
    std::vector<TPolozkaMD> radky = vyrobek(1, 63, 0, {{0, 0, 100, 10, 0}});
    for (const TPolozkaMD &r : vyrobek(2, 0, 0.5, {{0, 0, 5, 5, 0}}))
        radky.push_back(r);
    for (const TPolozkaMD &r : vyrobek(1, 63, 0, {{1, 0, 63, 20, 0}}))
        radky.push_back(r);
    std::vector<TBilanceVykonu> bilance;
    VypocetBilanceVykonu(ukazatele(radky), bilance);
    QCOMPARE(bilance.size(), size_t(3));
    QCOMPARE(bilance[0].PORADI_P, 1);
    QCOMPARE(bilance[2].PORADI_P, 1);
    QCOMPARE(bilance[0].FPROUD, 100.0);
    QCOMPARE(bilance[2].FPROUD, 63.0);
    // The panel and the colour use the first run.
    QCOMPARE(BilanceProduktu(bilance, 1), &bilance[0]);
}

void TestBilanceVykonu::unflaggedProductIsOnlyListed()
{
    // The current is still summed to 163, but the installed current stays 0 where a flagged
    // product would get 163 - 63 = 100.
    const std::vector<TPolozkaMD> radky = vyrobek(1, 63, 0, {{0, 0, 163, 200, 150}}, false);
    std::vector<TBilanceVykonu> bilance;
    VypocetBilanceVykonu(ukazatele(radky), bilance);
    QCOMPARE(bilance.size(), size_t(1));
    QCOMPARE(bilance[0].FPROUD, 163.0);
    QCOMPARE(bilance[0].INSTPROUD, 0.0);
    QCOMPARE(bilance[0].SOUDOBOST, 0.0);
}

void TestBilanceVykonu::productHiddenByFilterHasNoBalance()
{
    PolozkyZakazky polozky;
    polozky.MD_Polozky.radky = vyrobek(1, 63, 0, {{0, 0, 163, 200, 150}});
    for (const TPolozkaMD &r : vyrobek(2, 63, 0, {{0, 0, 163, 200, 150}}))
        polozky.MD_Polozky.radky.push_back(r);
    for (TPolozkaMD &r : polozky.MD_Polozky.radky) {
        r.POLOZKA = r.NVYR;
        r.ZPUSOB_UH = r.PORADI_P == 1 ? u"U"_s : u"N"_s;
    }
    // The balances follow the filter only after ProvedSQLs(), so it has to be called after each
    // change of Filtr.
    polozky.Filtr = ItemInvoicing::NotCharged;
    polozky.ProvedSQLs();
    QCOMPARE(BilanceProduktu(polozky.MD_FnEle, 1), nullptr);
    QVERIFY(BilanceProduktu(polozky.MD_FnEle, 2));
    polozky.Filtr = ItemInvoicing::All;
    polozky.ProvedSQLs();
    QVERIFY(BilanceProduktu(polozky.MD_FnEle, 1));
}

QTEST_GUILESS_MAIN(TestBilanceVykonu)
#include "tst_bilancevykonu.moc"
