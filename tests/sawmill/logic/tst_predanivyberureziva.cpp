/*
 * Checks how a selection of sawn timber rows becomes sale items and a delivery note table. Small
 * helpers build the rows in memory, singly or from a compact text, and the tests hand them to
 * PredejVyber or OpisDodacihoListu and compare what comes back. The tests open no database and
 * share no state, so their order does not matter. Two of them take their cases from a _data slot,
 * which Qt Test runs first to fill the table that QFETCH reads.
 */
#include "sawmill/logic/SawnSelectionHandOver.h"
#include "tests/support/TestMoney.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_predanivyberureziva
{
// The id is worked out as bundle times ten plus store, so 1100 and 7 give 1170. Two rows of the
// same store and bundle therefore share an id.
SawnSelectionRow vybrany(int stredisko, int balik, double prodej)
{
    SawnSelectionRow r;
    r.id = balik * 10 + stredisko;
    r.stredisko = stredisko;
    r.balik = balik;
    r.balikPuv = balik;
    r.kc_prodej = prodej;
    r.cvyr = u"1000010591211"_s;
    return r;
}

// Rows "store:bundle:price" separated by blanks.
std::vector<SawnSelectionRow> vyber(const QString &popis)
{
    std::vector<SawnSelectionRow> radky;
    // A blank text gives no rows, but a part that is present must hold all three fields, as at(2)
    // asserts on a shorter one.
    for (const QString &radek : popis.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList casti = radek.split(u':');
        radky.push_back(vybrany(casti.at(0).toInt(), casti.at(1).toInt(), casti.at(2).toDouble()));
    }
    return radky;
}
QVariant hodnota(const ReportTable &t, const QString &sloupec)
{
    // Only the first row is read, so a caller that expects more rows has to check rowCount()
    // itself.
    return t.row(0).value(t.columnIndex(sloupec));
}

class TestPredaniVyberuReziva : public QObject
{
    Q_OBJECT

private slots:
    void polozkyProdeje();
    void pruchodVyberu_data();
    void pruchodVyberu();
    void opisDodacihoListu_data();
    void opisDodacihoListu();
};

void TestPredaniVyberuReziva::polozkyProdeje()
{
    SawnSelectionRow r = vybrany(1100, 7, 5000);
    r.ucet_zasob = 124;
    r.drevina = 5;
    r.jakost = 2;
    r.BOS = u"B"_s;
    r.OMIT = u"O"_s;
    r.rozmtlo = 25;
    r.rozmsir = 125;
    r.rozmdel = 4;
    r.kusy = 10;
    r.kubiky = 0.125;
    r.zakazka = 33;
    r.kc_nakup = castka("100.50");
    r.dphSaz = 21;
    // Filled in so that the empty i.nvyr at the end proves the name is not carried over.
    r.nvyr = u"Prkno"_s;
    const PredaniVyberu p = PredejVyber({r});
    QCOMPARE(p.polozky.size(), std::size_t(1));
    const SawnSaleItem &i = p.polozky.front();
    QCOMPARE(i.id, 1170);
    QCOMPARE(i.druh, u"S"_s);
    QCOMPARE(i.stredisko, 1100);
    QCOMPARE(i.balik, 7);
    QCOMPARE(i.ucet_zasob, 124);
    QCOMPARE(i.drevina, 5);
    QCOMPARE(i.jakost, 2);
    QCOMPARE(i.BOS, u"B"_s);
    QCOMPARE(i.OMIT, u"O"_s);
    QCOMPARE(i.rozmsir, 125.0);
    QCOMPARE(i.rozmdel, 4.0);
    QCOMPARE(i.kusy, 10.0);
    QCOMPARE(i.kubiky, 0.125);
    QCOMPARE(i.cvyr, u"1000010591211"_s);
    // One source field can feed two: cvyr also fills cvyrPuv, and kc_nakup also fills KC_Puv.
    QCOMPARE(i.cvyrPuv, u"1000010591211"_s);
    QCOMPARE(i.zakazka, 33);
    QCOMPARE(i.kc_nakup, castka("100.50"));
    QCOMPARE(i.KC_Puv, castka("100.50"));
    QCOMPARE(i.Kc_Prodej, castka("5000"));
    QCOMPARE(i.DPH, 21.0);
    // The sale prices its rows and names them itself.
    QCOMPARE(i.cena, Money());
    QVERIFY(i.nvyr.isEmpty());
}

void TestPredaniVyberuReziva::pruchodVyberu_data()
{
    QTest::addColumn<QString>("vyber");
    QTest::addColumn<int>("baliku");
    QTest::addColumn<bool>("viceSkladu");
    QTest::addColumn<bool>("ruzneCeny");

    // A bundle is counted when its number differs from the row before, with 0 standing in before
    // the first row. So 0, 7 gives 1, but 7, 0 gives 2 and 7, 8, 7 gives 3.
    QTest::newRow("one bundle") << u"1100:7:5000 1100:7:5000"_s << 1 << false << false;
    QTest::newRow("rows without a bundle") << u"1100:0:0 1100:0:0"_s << 0 << false << false;
    QTest::newRow("bundle after bundle 0") << u"1100:0:0 1100:7:0"_s << 1 << false << false;
    QTest::newRow("bundle 0 after a bundle") << u"1100:7:0 1100:0:0"_s << 2 << false << false;
    QTest::newRow("bundle coming back counts again") << u"1100:7:0 1100:8:0 1100:7:0"_s << 3 << false << false;
    QTest::newRow("two stores") << u"1100:7:0 1200:8:0"_s << 2 << true << false;
    QTest::newRow("store coming back") << u"1100:7:0 1200:8:0 1100:9:0"_s << 3 << true << false;
    // Prices are compared at hundredths: 5000.004 and 5000.001 are both 5000.00, while 5000.01 is
    // another price.
    QTest::newRow("prices equal at two decimals") << u"1100:7:5000.004 1100:8:5000.001"_s << 2 << false << false;
    QTest::newRow("prices differ by a hundredth") << u"1100:7:5000 1100:8:5000.01"_s << 2 << false << true;
    QTest::newRow("price differs only from the second") << u"1100:7:10 1100:8:10 1100:9:20"_s << 3 << false << true;
}

void TestPredaniVyberuReziva::pruchodVyberu()
{
    QFETCH(QString, vyber);
    QFETCH(int, baliku);
    QFETCH(bool, viceSkladu);
    QFETCH(bool, ruzneCeny);
    // The local vyber made by QFETCH hides the function of that name, hence the namespace in the
    // call.
    const std::vector<SawnSelectionRow> radky = tst_predanivyberureziva::vyber(vyber);
    const PredaniVyberu p = PredejVyber(radky);
    QCOMPARE(p.baliku, baliku);
    QCOMPARE(p.viceSkladu, viceSkladu);
    QCOMPARE(p.ruzneCeny, ruzneCeny);
    QCOMPARE(p.polozky.size(), radky.size());
    // Items must follow the selection one to one and in its order; rows without a bundle are
    // handed over too.
    for (size_t i = 0; i < radky.size(); ++i)
        QCOMPARE(p.polozky[i].id, radky[i].id);
}

void TestPredaniVyberuReziva::opisDodacihoListu_data()
{
    QTest::addColumn<QString>("bos");
    QTest::addColumn<double>("tloustka");
    QTest::addColumn<double>("sirka");
    QTest::addColumn<double>("delka");
    QTest::addColumn<QString>("textTloustky");
    QTest::addColumn<QString>("textSirky");
    QTest::addColumn<QString>("textDelky");

    // For B the width is shown in centimetres with one decimal, so 127.5 mm is 12.75 cm and prints
    // as 12,8. For S it stays in millimetres and shows a decimal only when there is one. Length
    // has two decimals in both.
    QTest::newRow("side piece") << u"B"_s << 25.0 << 125.0 << 4.0 << u"25"_s << u"12,5"_s << u"4,00"_s;
    QTest::newRow("side piece rounded") << u"B"_s << 25.0 << 127.5 << 4.126 << u"25"_s << u"12,8"_s << u"4,13"_s;
    QTest::newRow("centre piece") << u"S"_s << 25.0 << 125.0 << 4.0 << u"25"_s << u"125"_s << u"4,00"_s;
    QTest::newRow("centre piece with decimals") << u"S"_s << 22.5 << 100.5 << 3.5 << u"22,5"_s << u"100,5"_s
                                                << u"3,50"_s;
}

void TestPredaniVyberuReziva::opisDodacihoListu()
{
    QFETCH(QString, bos);
    QFETCH(double, tloustka);
    QFETCH(double, sirka);
    QFETCH(double, delka);
    QFETCH(QString, textTloustky);
    QFETCH(QString, textSirky);
    QFETCH(QString, textDelky);
    SawnSelectionRow r = vybrany(1100, 7, 0);
    r.BOS = bos;
    r.jakost = 2;
    r.rozmtlo = tloustka;
    r.rozmsir = sirka;
    r.rozmdel = delka;
    r.kusy = 10;
    r.kubiky = 0.125;
    r.nvyr = u"Prkno smrk"_s;
    // Passing the same row twice shows that equal rows are not merged into one.
    const ReportTable t = OpisDodacihoListu({r, r});
    QCOMPARE(t.rowCount(), 2);
    QCOMPARE(hodnota(t, u"balik"_s).toInt(), 7);
    QCOMPARE(hodnota(t, u"jakost"_s).toInt(), 2);
    QCOMPARE(hodnota(t, u"tloustka"_s).toString(), textTloustky);
    QCOMPARE(hodnota(t, u"sirka"_s).toString(), textSirky);
    QCOMPARE(hodnota(t, u"delka"_s).toString(), textDelky);
    QCOMPARE(hodnota(t, u"kusy"_s).toDouble(), 10.0);
    QCOMPARE(hodnota(t, u"kubiky"_s).toDouble(), 0.125);
    QCOMPARE(hodnota(t, u"vyrobek"_s).toString(), u"Prkno smrk"_s);
}

} // namespace tst_predanivyberureziva

using tst_predanivyberureziva::TestPredaniVyberuReziva;
QTEST_MAIN(TestPredaniVyberuReziva)
#include "tst_predanivyberureziva.moc"
