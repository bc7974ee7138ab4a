/*
 * Exercises the in-memory selection of sawn stock rows, without a database. Stock records are
 * built by hand, turned into selection rows by zeSkladu() and put into the selection. Changes of
 * pieces are entered with nastavKusy() and take effect in prepocti(), which drops zero rows,
 * restores excessive counts and returns the index of the current row. The remaining tests cover
 * replacing a row, removing a bundle and sorting, again with the index that each call returns.
 */
#include "core/Money.h"
#include "sawmill/logic/SawnStockSelection.h"
#include "tests/support/TestMoney.h"

#include <QTest>

namespace tst_sawnstockselection
{
// A stock row of a bundle with pieces, volume and stock value.
TRec_Rsklad skladovyRadek(int id, int balik, double kusy, double kubiky, const char *hodnota)
{
    // Store, B/S, dimensions and item code are constant, so two rows differ in sorting or grouping
    // just by what the caller passes or changes afterwards.
    TRec_Rsklad r;
    r.id = id;
    r.stredisko = 5001;
    r.balik = balik;
    r.BOS = QStringLiteral("S");
    r.rozmtlo = 25;
    r.rozmsir = 125;
    r.rozmdel = 4;
    r.kusy = kusy;
    r.kubiky = kubiky;
    r.kc_nakup = castka(hodnota);
    r.cvyr = QStringLiteral("1101001");
    return r;
}

// The example row: 7 pieces, 0.147 m3, 661.50.
SawnSelectionRow radekPrikladu(int id = 1)
{
    // The id goes in twice, as the id of the stock record and as the last argument, so tests can
    // recognise rows by it.
    return SawnSelectionRow::zeSkladu(skladovyRadek(id, 10, 7, 0.147, "661.50"), QStringLiteral("Prkno"), 21,
                                      id);
}
} // namespace tst_sawnstockselection

class TestSawnStockSelection : public QObject
{
    Q_OBJECT

private slots:
    void rowTakesTheStockFigures();
    void recomputation_data();
    void recomputation();
    void currentRowAfterARemoval_data();
    void currentRowAfterARemoval();
    void replacingAStockRowKeepsOneRow();
    void bundleRemovalTakesItsContiguousRows();
    void sortKeepsTheCurrentRow();
};

void TestSawnStockSelection::rowTakesTheStockFigures()
{
    using namespace tst_sawnstockselection;
    const SawnSelectionRow r = radekPrikladu();
    // Volume of one piece: 0.147 / 7 = 0.021.
    QCOMPARE(r.kubatura, 0.021);
    // Price per cubic metre, derived from the stock value: 661.50 / 0.147 = 4500.
    QCOMPARE(r.cena, 4500.0);
    QCOMPARE(r.cenaPuv, 4500.0);
    // At the start the chosen count, its previous value and the count in stock are all 7; later
    // recomputation compares against them.
    QCOMPARE(r.kusyPuv, 7.0);
    QCOMPARE(r.kusySklad, 7.0);
    QCOMPARE(r.balikPuv, 10);
    QCOMPARE(r.kc_nakup, castka("661.50"));

    // No volume or no pieces give 0 instead of a division by zero.
    const SawnSelectionRow prazdny =
        SawnSelectionRow::zeSkladu(skladovyRadek(2, 10, 0, 0, "12.00"), QString(), 21, 2);
    // The price stays 0 even though the row carries a value of 12.00, because there is no volume
    // to divide by.
    QCOMPARE(prazdny.cena, 0.0);
    QCOMPARE(prazdny.kubatura, 0.0);
}

void TestSawnStockSelection::recomputation_data()
{
    QTest::addColumn<double>("kusy");
    QTest::addColumn<int>("radku");
    QTest::addColumn<int>("prekrocenych");
    QTest::addColumn<double>("kubiky");
    QTest::addColumn<QString>("castka");

    // 3 x 0.021 = 0.063 m3, and 0.063 x 4500 = 283.50.
    QTest::newRow("three of seven") << 3.0 << 1 << 0 << 0.063 << QStringLiteral("283.50");
    QTest::newRow("all seven stay as taken") << 7.0 << 1 << 0 << 0.147 << QStringLiteral("661.50");
    // Eight exceeds the seven in stock, so the row is counted as exceeded and keeps its earlier
    // volume and amount.
    QTest::newRow("more than in stock goes back") << 8.0 << 1 << 1 << 0.147 << QStringLiteral("661.50");
    // With its only row gone the selection is empty, and both sums must come out as zero.
    QTest::newRow("zero removes the row") << 0.0 << 0 << 0 << 0.0 << QStringLiteral("0");
}

void TestSawnStockSelection::recomputation()
{
    QFETCH(double, kusy);
    QFETCH(int, radku);
    QFETCH(int, prekrocenych);
    QFETCH(double, kubiky);
    QFETCH(QString, castka);

    SawnStockSelection vyber;
    vyber.pridejNeboNahrad(tst_sawnstockselection::radekPrikladu());
    // Setting the pieces comes first; the sums and the row count are checked after prepocti() has
    // worked the change in.
    vyber.nastavKusy(0, kusy);
    const SawnRecomputation vysledek = vyber.prepocti(0);
    QCOMPARE(static_cast<int>(vyber.radky().size()), radku);
    QCOMPARE(vysledek.prekrocenych, prekrocenych);
    QCOMPARE(vyber.sumaKubiku(), kubiky);
    // The fetched variable castka hides the helper function of that name, so the text is converted
    // through Money here.
    QCOMPARE(vyber.sumaCastky(), *Money::fromDecimalText(castka));
    if (radku > 0) {
        // After too many pieces the row holds its previous number.
        QCOMPARE(vyber.radky().front().kusy, prekrocenych ? 7.0 : kusy);
        // An accepted count becomes the new previous value, which is what a later excessive entry
        // would fall back to.
        QCOMPARE(vyber.radky().front().kusyPuv, vyber.radky().front().kusy);
    }
    // An empty selection has no current row, reported as -1.
    QCOMPARE(vysledek.aktualni, radku > 0 ? 0 : -1);
}

void TestSawnStockSelection::currentRowAfterARemoval_data()
{
    QTest::addColumn<int>("aktualni");
    QTest::addColumn<QList<int>>("nulove");
    QTest::addColumn<int>("idAktualniho");

    // Ids 1 to 4 sit at indexes 0 to 3. Removing index 1 moves id 3 from index 2 to index 1, and
    // the returned index must follow it.
    QTest::newRow("current kept") << 2 << QList<int>{1} << 3;
    QTest::newRow("current removed goes to the row before") << 2 << QList<int>{2} << 2;
    QTest::newRow("first removed goes to the new first") << 0 << QList<int>{0} << 2;
    // Indexes 2 and 3 both go, so the step back from the current row has to pass the other removed
    // row and end at id 2.
    QTest::newRow("last removed with the one before") << 3 << QList<int>{2, 3} << 2;
}

void TestSawnStockSelection::currentRowAfterARemoval()
{
    QFETCH(int, aktualni);
    QFETCH(QList<int>, nulove);
    QFETCH(int, idAktualniho);

    SawnStockSelection vyber;
    for (int id = 1; id <= 4; ++id)
        vyber.pridejNeboNahrad(tst_sawnstockselection::radekPrikladu(id));
    // The indexes refer to the list before any removal. Rows with zero pieces therefore have to
    // stay in place until prepocti(), or setting index 3 after index 2 would miss its row.
    for (int index : nulove)
        vyber.nastavKusy(index, 0);
    const SawnRecomputation vysledek = vyber.prepocti(aktualni);
    QCOMPARE(static_cast<int>(vyber.radky().size()), 4 - static_cast<int>(nulove.size()));
    QCOMPARE(vyber.radky().at(static_cast<size_t>(vysledek.aktualni)).id, idAktualniho);
}

void TestSawnStockSelection::replacingAStockRowKeepsOneRow()
{
    using namespace tst_sawnstockselection;
    SawnStockSelection vyber;
    vyber.pridejNeboNahrad(radekPrikladu(1));
    vyber.pridejNeboNahrad(radekPrikladu(2));
    vyber.nastavKusy(0, 3);
    vyber.prepocti(0);
    // radekId() takes a stock id and returns an index: id 1 is at index 0.
    QCOMPARE(vyber.radekId(1), 0);
    // Adding a stock row that is already selected returns its existing index and does not append a
    // second one.
    QCOMPARE(vyber.pridejNeboNahrad(radekPrikladu(1)), 0);
    QCOMPARE(vyber.radky().size(), size_t(2));
    // The replacement brings the full 7 pieces back over the 3 set before.
    QCOMPARE(vyber.radky().front().kusy, 7.0);
}

void TestSawnStockSelection::bundleRemovalTakesItsContiguousRows()
{
    using namespace tst_sawnstockselection;
    SawnStockSelection vyber;
    // Pairs of id and bundle. Bundle 11 appears as a run of two rows and once more after bundle
    // 12.
    const QList<std::pair<int, int>> radky{{1, 10}, {2, 11}, {3, 11}, {4, 12}, {5, 11}};
    for (const auto &[id, balik] : radky)
        vyber.pridejNeboNahrad(
            SawnSelectionRow::zeSkladu(skladovyRadek(id, balik, 7, 0.147, "661.50"), {}, 21, id));
    QVERIFY(vyber.obsahujeBalik(11));
    // The result 1 equals the index where the removed run began; row 4 now stands there.
    QCOMPARE(vyber.odeberBalik(11), 1);
    QList<int> zbyle;
    for (const auto &r : vyber.radky())
        zbyle << r.id;
    // Row 5 belongs to bundle 11 as well but stays, since it was not next to the others.
    QCOMPARE(zbyle, (QList<int>{1, 4, 5}));
    // A bundle that is not selected gives -1.
    QCOMPARE(vyber.odeberBalik(99), -1);
}

void TestSawnStockSelection::sortKeepsTheCurrentRow()
{
    using namespace tst_sawnstockselection;
    SawnStockSelection vyber;
    const QList<std::tuple<int, int, double>> radky{{1, 12, 25}, {2, 10, 50}, {3, 10, 25}};
    for (const auto &[id, balik, tloustka] : radky) {
        TRec_Rsklad sklad = skladovyRadek(id, balik, 7, 0.147, "661.50");
        sklad.rozmtlo = tloustka;
        vyber.pridejNeboNahrad(SawnSelectionRow::zeSkladu(sklad, {}, 21, id));
    }
    // The row at index 0, id 1, is the current one; it has the highest bundle, so it ends at index
    // 2.
    QCOMPARE(vyber.setrid(0), 2);
    QList<int> poradi;
    for (const auto &r : vyber.radky())
        poradi << r.id;
    // Bundle decides first, then thickness: 10/25, 10/50, 12/25.
    QCOMPARE(poradi, (QList<int>{3, 2, 1}));
}

QTEST_GUILESS_MAIN(TestSawnStockSelection)
#include "tst_sawnstockselection.moc"
