/*
 * Exercises a LogStockSelection in memory, without a database: LogSelectionRow::zeSkladu wraps
 * stock records, vloz puts them in, nastavKusy sets a typed piece count by row index, and prepocti
 * then brings volumes, values, totals and cursor up to date. The hand-over methods are read after
 * prepocti, since they pass on the figures it left in the rows. The class holds no state, so the
 * tests do not depend on their order.
 */
#include "sawmill/logic/LogStockSelection.h"
#include "tests/support/TestMoney.h"

#include <QTest>

// The selection of the log stock overview: the recalculation of typed
// pieces, the cursor after removals, and what the hand-overs receive.

namespace tst_logstockselection
{
// The id also sets centre, quality and item number, so a result tells which record it came from:
// id 2 gives centre 1002, quality 2 and KUL2.
TRec_Msklad skladKulatiny(int id, int kusy, double kubiky, const char *hodnota, double prumer = 20)
{
    TRec_Msklad r;
    r.id = id;
    r.stredisko = 1000 + id;
    r.ucet_zasob = 131;
    r.drevina = 3;
    r.jakost = id;
    r.druhkul = 12;
    r.prumer = prumer;
    r.delka = 4;
    r.cvyr = QStringLiteral("KUL%1").arg(id);
    r.kusy = kusy;
    r.kubiky = kubiky;
    r.kc_celk = castka(hodnota);
    return r;
}

// Rows with the ids 1 to pocet, each of 10 pieces, 2.5 m3 and 1000.00, which is 0.25 m3 a piece
// and 400 per m3. Row index i therefore holds id i + 1.
LogStockSelection vyberRadku(int pocet)
{
    LogStockSelection vyber;
    for (int id = 1; id <= pocet; ++id)
        vyber.vloz(LogSelectionRow::zeSkladu(skladKulatiny(id, 10, 2.5, "1000.00"), QString(), Money(), 0,
                                             vyber.dalsiPoradi()));
    return vyber;
}
} // namespace tst_logstockselection

class TestLogStockSelection : public QObject
{
    Q_OBJECT

private slots:
    void typedPiecesAreRecalculated_data();
    void typedPiecesAreRecalculated();
    void zeroVolumeOrPiecesGiveZeroRates();
    void cursorAfterRemovals_data();
    void cursorAfterRemovals();
    void sortKeepsTheCurrentRow();
    void cuttingSheetGetsThePickedRowsAndHeader();
    void saleLinesArePriced_data();
    void saleLinesArePriced();
};

void TestLogStockSelection::typedPiecesAreRecalculated_data()
{
    QTest::addColumn<int>("skladKusy");
    QTest::addColumn<double>("skladKubiky");
    QTest::addColumn<QString>("skladHodnota");
    QTest::addColumn<int>("kusy");
    QTest::addColumn<int>("ocekavaneKusy");
    QTest::addColumn<double>("kubiky");
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<int>("prekrocenych");

    // 400 per m3: 1.000 m3 is 400.00.
    QTest::newRow("10 lowered to 4 of 2.5 m3") << 10 << 2.5 << "1000.00" << 4 << 4 << 1.0 << "400.00" << 0;
    // 493.828 per m3, the value rounded to cents.
    QTest::newRow("value rounded to cents") << 10 << 2.5 << "1234.57" << 4 << 4 << 1.0 << "493.83" << 0;
    // 0.142857.. m3 a piece: the volume rounded to three decimals first.
    QTest::newRow("volume rounded to 3 decimals") << 7 << 1.0 << "700.00" << 3 << 3 << 0.429 << "300.30" << 0;
    // A count above the stock is put back to the stock's own: 11 typed against 10 becomes 10 with
    // the full 2.5 m3, and the row is counted in prekrocenych.
    QTest::newRow("more than in stock goes back") << 10 << 2.5 << "1000.00" << 11 << 10 << 2.5 << "1000.00" << 1;
    QTest::newRow("unchanged keeps the stock figures") << 10 << 2.5 << "1000.00" << 10 << 10 << 2.5 << "1000.00"
                                                       << 0;
}

void TestLogStockSelection::typedPiecesAreRecalculated()
{
    QFETCH(int, skladKusy);
    QFETCH(double, skladKubiky);
    QFETCH(QString, skladHodnota);
    QFETCH(int, kusy);
    LogStockSelection vyber;
    vyber.vloz(LogSelectionRow::zeSkladu(
        tst_logstockselection::skladKulatiny(1, skladKusy, skladKubiky, skladHodnota.toLatin1().constData()),
        QString(), Money(), 0, 1));
    vyber.nastavKusy(0, kusy);
    const LogRecalculation vysledek = vyber.prepocti(0);
    QTEST(vysledek.prekrocenych, "prekrocenych");
    QCOMPARE(vysledek.aktualni, 0);
    const LogSelectionRow &r = vyber.radky().front();
    QTEST(r.kusy, "ocekavaneKusy");
    QTEST(r.kubiky, "kubiky");
    QFETCH(QString, hodnota);
    QCOMPARE(r.kc_celk, castka(hodnota.toLatin1().constData()));
    // The accepted count also becomes the row's kusyPuv, even when the typed one was put back.
    QCOMPARE(r.kusyPuv, r.kusy);
    QCOMPARE(vyber.kubikyCelkem(), r.kubiky);
    QCOMPARE(vyber.castkaCelkem(), r.kc_celk);
}

void TestLogStockSelection::zeroVolumeOrPiecesGiveZeroRates()
{
    using tst_logstockselection::skladKulatiny;
    // With no volume the price per m3 would divide by zero, so it is 0; 0 m3 over 5 pieces is 0 as
    // well.
    const LogSelectionRow bezObjemu = LogSelectionRow::zeSkladu(skladKulatiny(1, 5, 0, "100.00"), {}, {}, 0, 1);
    QCOMPARE(bezObjemu.cena, 0.0);
    QCOMPARE(bezObjemu.kubatura, 0.0);
    // With no pieces only the volume a piece falls back to 0; the price needs just value and
    // volume, 300.00 / 1.5 = 200.
    const LogSelectionRow bezKusu = LogSelectionRow::zeSkladu(skladKulatiny(2, 0, 1.5, "300.00"), {}, {}, 0, 1);
    QCOMPARE(bezKusu.kubatura, 0.0);
    QCOMPARE(bezKusu.cena, 200.0);
}

void TestLogStockSelection::cursorAfterRemovals_data()
{
    QTest::addColumn<QList<int>>("nulove");
    QTest::addColumn<int>("aktualni");
    QTest::addColumn<int>("zbyva");
    QTest::addColumn<int>("ocekavany");
    QTest::addColumn<bool>("nechatKurzor");

    QTest::newRow("nothing removed: stays") << QList<int>{} << 2 << 4 << 2 << false;
    QTest::newRow("removed: on the row before it") << QList<int>{2} << 2 << 3 << 1 << true;
    // Rows 0 and 3 go. Once row 0 is gone the last one stands at index 2, and the row before it is
    // 1; deciding by the first removal would give 0.
    QTest::newRow("the last removed decides") << QList<int>{0, 3} << 1 << 2 << 1 << true;
    // The cursor follows the removal and not the index passed in: 3 was current, yet it lands on
    // 0, as nothing stands before the removed row.
    QTest::newRow("the first removed: on the first") << QList<int>{0} << 3 << 3 << 0 << true;
    QTest::newRow("all removed: none") << QList<int>{0, 1, 2, 3} << 0 << 0 << -1 << false;
}

void TestLogStockSelection::cursorAfterRemovals()
{
    QFETCH(QList<int>, nulove);
    QFETCH(int, aktualni);
    LogStockSelection vyber = tst_logstockselection::vyberRadku(4);
    for (int i : nulove)
        vyber.nastavKusy(i, 0);
    const LogRecalculation vysledek = vyber.prepocti(aktualni);
    QTEST(static_cast<int>(vyber.radky().size()), "zbyva");
    QTEST(vysledek.aktualni, "ocekavany");
    QTEST(vysledek.nechatKurzor, "nechatKurzor");
    QCOMPARE(vyber.vybrano(), !vyber.radky().empty());
}

void TestLogStockSelection::sortKeepsTheCurrentRow()
{
    using tst_logstockselection::skladKulatiny;
    LogStockSelection vyber;
    // Ids 2 and 3 share the diameter 20 and differ in length, 4 against 3. Centre, quality and
    // item number rise with the id and would give 1, 2, 3, so the expected 3, 2, 1 has to come
    // from the dimensions.
    TRec_Msklad kratka = skladKulatiny(3, 4, 1.0, "100.00", 20);
    kratka.delka = 3;
    for (const TRec_Msklad &r : {skladKulatiny(1, 4, 1.0, "100.00", 30), skladKulatiny(2, 4, 1.0, "100.00", 20), kratka})
        vyber.vloz(LogSelectionRow::zeSkladu(r, {}, {}, 0, vyber.dalsiPoradi()));
    // The row with id 1 was current at index 0 and sorts last, so its new index 2 is returned.
    QCOMPARE(vyber.setrid(0), 2);
    QList<int> poradi;
    for (const LogSelectionRow &r : vyber.radky())
        poradi << r.ID;
    QCOMPARE(poradi, (QList<int>{3, 2, 1}));
}

void TestLogStockSelection::cuttingSheetGetsThePickedRowsAndHeader()
{
    LogStockSelection vyber = tst_logstockselection::vyberRadku(2);
    vyber.nastavKusy(1, 4);
    vyber.prepocti(1);
    const std::vector<TRec_PorezPol> radky = vyber.radkyPorezovehoListu();
    QCOMPARE(radky.size(), size_t(2));
    QCOMPARE(radky[1].kusy, 4);
    QCOMPARE(radky[1].kubiky, 1.0);
    QCOMPARE(radky[1].kc_celk, castka("400.00"));
    QCOMPARE(radky[1].cvyr, u"KUL2"_qs);
    QCOMPARE(radky[1].jakost, 2);
    QCOMPARE(radky[1].druhkul, 12);
    // The header takes centre and quality from the first row, 1001 and 1, though the second was
    // the one edited. The sheet number stays 0.
    const TRec_PorezList h = vyber.hlavickaPorezovehoListu(QDate(2026, 3, 9));
    QCOMPARE(h.stredisko, 1001);
    QCOMPARE(h.jakost, 1);
    QCOMPARE(h.ucet_zasob, 131);
    QCOMPARE(h.dat_pohybu.date(), QDate(2026, 3, 9));
    QCOMPARE(h.porlist, 0);
}

void TestLogStockSelection::saleLinesArePriced_data()
{
    QTest::addColumn<QString>("cenik");
    QTest::addColumn<double>("cena");
    QTest::addColumn<QString>("kcProdej");

    // 1.000 m3 of the picked 4 pieces.
    QTest::newRow("the price list's sale price") << "612.346" << 612.346 << "612.35";
    // A price of 0 counts as none: the stock price 1000.00 / 2.5 = 400 is used instead.
    QTest::newRow("no sale price: the stock price") << "0" << 400.0 << "400.00";
}

void TestLogStockSelection::saleLinesArePriced()
{
    QFETCH(QString, cenik);
    LogStockSelection vyber;
    vyber.vloz(LogSelectionRow::zeSkladu(tst_logstockselection::skladKulatiny(1, 10, 2.5, "1000.00"),
                                         u"Smrk výřez"_qs, castka(cenik.toLatin1().constData()), 21, 1));
    vyber.nastavKusy(0, 4);
    vyber.prepocti(0);
    const std::vector<LogSaleLine> radky = vyber.radkyFaktury();
    QCOMPARE(radky.size(), size_t(1));
    QTEST(radky[0].cena, "cena");
    QFETCH(QString, kcProdej);
    QCOMPARE(radky[0].radek.kc_prodej, castka(kcProdej.toLatin1().constData()));
    // The cost side keeps the stock value of the 4 pieces, 1.000 m3 at 400, whatever the sale
    // price.
    QCOMPARE(radky[0].radek.kc_celk, castka("400.00"));
    QCOMPARE(radky[0].radek.id, 1);
    QCOMPARE(radky[0].nvyr, u"Smrk výřez"_qs);
    QCOMPARE(radky[0].dph_saz, 21.0);
}

QTEST_GUILESS_MAIN(TestLogStockSelection)
#include "tst_logstockselection.moc"
