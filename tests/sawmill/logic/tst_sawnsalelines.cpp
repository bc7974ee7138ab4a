/*
 * Checks how SestavRadky turns selected stock rows into invoice lines, and how NahradaVyrobku
 * replaces a product code. Rows made by kus and bocni go into a document, SestavRadky groups,
 * prices and formats them, and radekText flattens each resulting line into one string for
 * comparison. The price list and code list 20 are filled once in initTestCase and shared by the
 * tests, which insert nothing themselves, so a change to those rows can alter the result of
 * several tests.
 */
#include "core/Cisla.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/logic/NahradaVyrobku.h"
#include "sawmill/logic/SawnSaleLines.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The invoice lines of a sawn-timber sale built from the selected stock rows,
// and the product substitution of code list 20 for VYDEJ 7 issues.

namespace sawnsalelines
{
// A stock row: bundle, thickness, width, length, pieces, volume, value, sale price per m3.
SawnSaleItem kus(int balik, double tlo, double sir, double del, double kusy, double kubiky, const char *kc,
                 const char *prodej = "0", const QString &cvyr = u"1101010250"_s)
{
    // The sale price goes into Kc_Prodej. Left at 0, the price of the product in the price list
    // applies, which is why many expected lines below show 1000,00.
    SawnSaleItem r;
    r.druh = u"S"_s;
    r.stredisko = 5001;
    r.balik = balik;
    r.drevina = 1;
    r.jakost = 2;
    r.BOS = u"S"_s;
    r.rozmtlo = tlo;
    r.rozmsir = sir;
    r.rozmdel = del;
    r.kusy = kusy;
    r.kubiky = kubiky;
    r.cvyr = r.cvyrPuv = cvyr;
    r.kc_nakup = r.KC_Puv = castka(kc);
    r.Kc_Prodej = castka(prodej);
    r.DPH = 21;
    return r;
}

SawnSaleItem bocni(int balik, double tlo, double sir, double del, double kusy, double kubiky, const char *kc)
{
    SawnSaleItem r = kus(balik, tlo, sir, del, kusy, kubiky, kc);
    // BOS is the one difference from kus, and it is enough to swap the roles of length and width
    // in the line.
    r.BOS = u"B"_s;
    return r;
}

// A display row as "rozmAB|nvyr|balik|kusy1|kusy2|kusy3|kubiky|cena|kc|SpojSum".
QString radekText(const SawnSaleLine &r)
{
    // SpojSum is zero on a row that is continued by the next one and otherwise holds the number of
    // the line. Volume, price and amount are left blank on the continued rows, so the totals are
    // compared once per line.
    return QStringList{r.rozmAB,
                       r.nvyr,
                       r.balik,
                       r.kusy1,
                       r.kusy2,
                       r.kusy3,
                       r.SpojSum ? KratkeCisloSTeckou(r.kubiky) : QString(),
                       r.SpojSum ? CzechNumberText::format(r.cena, 2, false) : QString(),
                       r.SpojSum ? CzechNumberText::format(r.kc, 2, false) : QString(),
                       QString::number(r.SpojSum)}
        .join(u'|');
}
} // namespace sawnsalelines

// Lets the vector be used as a test data column and fetched again with QFETCH.
Q_DECLARE_METATYPE(std::vector<SawnSaleItem>)

class TestSawnSaleLines : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void radky_data();
    void radky();
    void rozdilCenNaPrvniRadek();
    void nahrada_data();
    void nahrada();
    void vydej7OceniNahradu();

private:
    TestDatabase m_database;
};

void TestSawnSaleLines::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    Relace().AktualniUzivatel = u"tester"_s;
    // The expected lines show six digits of the code, three blanks and the first 14 characters of
    // this name, which end with the run of blanks before the third word.
    radek("cenik", u"cvyr, nvyr, dph, kc_prodej, kc_nakup, kc_vyrob"_s,
          {u"1101010250"_s, u"Prkno smrk    omítané dlouhé"_s, 21.0, 1000.0, 0.0, 0.0});
    // It has neither a sale nor a purchase price, so vydej7OceniNahradu has to reach the
    // production price of 800.
    radek("cenik", u"cvyr, nvyr, dph, kc_prodej, kc_nakup, kc_vyrob"_s,
          {u"2202020250"_s, u"Hranol"_s, 21.0, 0.0, 0.0, 800.0});
    radek("cenik", u"cvyr, nvyr, dph, kc_prodej, kc_nakup, kc_vyrob"_s,
          {u"3303030250"_s, u"Lať"_s, 21.0, 0.0, 500.0, 700.0});
    // Class 12 for product 110101, 13 for 330303; the rules of movement 57.
    radek("cis20", u"kod, nazev, vyrobek, zmvyrobek"_s, {12, u"Prkna"_s, 110101, 0});
    radek("cis20", u"kod, nazev, vyrobek, zmvyrobek"_s, {13, u"Latě"_s, 330303, 0});
    radek("cis20", u"kod, nazev, vyrobek, zmvyrobek"_s, {40, u"Jiný pohyb"_s, 990000, 1258});
    // The last number is read in pairs from the right: 57 is the movement and 12 a class it
    // applies to. The row before it ends in 58 and so must not be used for movement 57.
    radek("cis20", u"kod, nazev, vyrobek, zmvyrobek"_s, {41, u"Druhá skupina"_s, 220202, 1257});
    // The same rule as the row before, with another product. It shows that the row with the lower
    // kod wins.
    radek("cis20", u"kod, nazev, vyrobek, zmvyrobek"_s, {42, u"Pozdější řádek"_s, 550505, 1257});
    // Read in pairs this is 13, 99, 99 and 57, so class 13 is found only if the fourth group from
    // the right is looked at.
    radek("cis20", u"kod, nazev, vyrobek, zmvyrobek"_s, {43, u"Čtvrtá skupina"_s, 440404, 13999957});
    radek("cis20", u"kod, nazev, vyrobek, zmvyrobek"_s, {14, u"Hranoly"_s, 660606, 0});
    // The pairs are 14, 15 and 57, which puts class 14 in the third group.
    radek("cis20", u"kod, nazev, vyrobek, zmvyrobek"_s, {44, u"Třetí skupina"_s, 770707, 141557});
}

void TestSawnSaleLines::radky_data()
{
    using namespace sawnsalelines;
    QTest::addColumn<std::vector<SawnSaleItem>>("polozky");
    QTest::addColumn<bool>("scitat");
    QTest::addColumn<QStringList>("radky");

    const QString nazev = u"110101   Prkno smrk    "_s;
    // The cells are ordered by length, although the 4 m row comes first in the input. The volumes
    // 0.02 and 0.038 add up to 0.058, which at 500 makes 29.00.
    QTest::newRow("equal dimensions, product and bundle, two lengths")
        << std::vector<SawnSaleItem>{kus(7, 25, 100, 4, 2, 0.02, "10", "500"), kus(7, 25, 100, 3, 5, 0.038, "20", "500")}
        << false << QStringList{u"25 x 100|%1|Balik 7|5 / 3,00|2 / 4,00||0.058|500,00|29,00|1"_s.arg(nazev)};
    // A row has three cells, so the 5 m length moves to a second row with its leading columns
    // blank. The totals stand on that last row: 0.036 m3 at 1000 is 36.00.
    QTest::newRow("a fourth length continues the line on a second row")
        << std::vector<SawnSaleItem>{kus(7, 25, 100, 2, 1, 0.005, "1"), kus(7, 25, 100, 3, 1, 0.008, "1"),
                                     kus(7, 25, 100, 4, 1, 0.01, "1"), kus(7, 25, 100, 5, 1, 0.013, "1")}
        << false
        << QStringList{u"25 x 100|%1|Balik 7|1 / 2,00|1 / 3,00|1 / 4,00||||0"_s.arg(nazev),
                       u"|||1 / 5,00|||0.036|1000,00|36,00|1"_s};
    QTest::newRow("other dimensions start a new line")
        << std::vector<SawnSaleItem>{kus(7, 25, 100, 3, 1, 0.008, "1"), kus(7, 32, 100, 3, 2, 0.019, "1")} << false
        << QStringList{u"25 x 100|%1|Balik 7|1 / 3,00|||0.008|1000,00|8,00|1"_s.arg(nazev),
                       u"32 x 100|%1|Balik 7|2 / 3,00|||0.019|1000,00|19,00|2"_s.arg(nazev)};
    // Bundle 8 is given first but bundle 7 is printed first, so the lines are sorted by bundle.
    QTest::newRow("bundles kept apart")
        << std::vector<SawnSaleItem>{kus(8, 25, 100, 3, 1, 0.008, "1"), kus(7, 25, 100, 3, 2, 0.015, "1")} << false
        << QStringList{u"25 x 100|%1|Balik 7|2 / 3,00|||0.015|1000,00|15,00|1"_s.arg(nazev),
                       u"25 x 100|%1|Balik 8|1 / 3,00|||0.008|1000,00|8,00|2"_s.arg(nazev)};
    // With the bundles ignored, the 1 and 2 pieces of equal length share one cell as 3, and 0.008
    // and 0.015 m3 become 0.023.
    QTest::newRow("bundles summed: no bundle number, one line")
        << std::vector<SawnSaleItem>{kus(8, 25, 100, 3, 1, 0.008, "1"), kus(7, 25, 100, 3, 2, 0.015, "1")} << true
        << QStringList{u"25 x 100|%1||3 / 3,00|||0.023|1000,00|23,00|1"_s.arg(nazev)};
    // A width of 125.5 mm appears as 12.55 and 150 mm as 15, the narrower one first. The common
    // length of 3 m takes the place of the width in the dimensions.
    QTest::newRow("side timber: length in the dimensions, width in cm per cell")
        << std::vector<SawnSaleItem>{bocni(7, 25, 150, 3, 4, 0.045, "1"), bocni(7, 25, 125.5, 3, 1, 0.009, "1")}
        << false << QStringList{u"25 x 3,00|%1|Balik 7|1 / 12.55|4 / 15||0.054|1000,00|54,00|1"_s.arg(nazev)};
}

void TestSawnSaleLines::radky()
{
    QFETCH(std::vector<SawnSaleItem>, polozky);
    QFETCH(bool, scitat);
    SawnSaleDocument doklad;
    doklad.MD_Polozky = polozky;
    doklad.scitatBaliky = scitat;
    // The rows and the summing switch must be set before this call, which reads both.
    SestavRadky(doklad);
    QStringList radky;
    for (const SawnSaleLine &r : doklad.MD_Radky)
        radky << sawnsalelines::radekText(r);
    QTEST(radky, "radky");
    // The test never sets the centre: it is filled in from the rows.
    QCOMPARE(doklad.sklad_akt, u"5001"_s);
    // The rows add up to their lines.
    Money radkyCelkem, linkyCelkem;
    // SestavRadky replaces the stock value in kc_nakup with the row's share of the line amount. In
    // the first case the rows start with 10 and 20 but must end with a sum of 29.
    for (const SawnSaleItem &p : doklad.MD_Polozky)
        radkyCelkem += p.kc_nakup;
    for (const SawnSaleLine &r : doklad.MD_Radky)
        linkyCelkem += r.kc;
    QCOMPARE(radkyCelkem, linkyCelkem);
}

void TestSawnSaleLines::rozdilCenNaPrvniRadek()
{
    using namespace sawnsalelines;
    // One line of two rows priced 100 and 120 per m3: the line takes the last
    // row's price, the first row takes the difference.
    SawnSaleDocument doklad;
    // By their own prices the rows come to 100 and 120, together 220, while the line charges 2 m3
    // at 120, that is 240. The missing 20 is kept in SumRozdil and added to the first row, making
    // it 120.
    doklad.MD_Polozky = {kus(7, 25, 100, 3, 10, 1.0, "90", "100"), kus(7, 25, 100, 3, 10, 1.0, "90", "120")};
    SestavRadky(doklad);
    QCOMPARE(doklad.MD_Radky.size(), size_t(1));
    QCOMPARE(doklad.MD_Radky.front().cena, castka("120"));
    QCOMPARE(doklad.MD_Radky.front().kc, castka("240"));
    QCOMPARE(doklad.MD_Radky.front().SumRozdil, castka("20"));
    QCOMPARE(doklad.MD_Polozky.at(0).kc_nakup, castka("120"));
    QCOMPARE(doklad.MD_Polozky.at(1).kc_nakup, castka("120"));

    // A transfer prices nothing: the rows keep their stock value and the
    // line's price comes from amount and volume.
    SawnSaleDocument prevod;
    // A text in MZSpresun makes the document a transfer, so the sale price of 500 on the row must
    // have no effect.
    prevod.MZSpresun = u"str"_s;
    prevod.MD_Polozky = {kus(7, 25, 100, 3, 10, 0.3, "100.00", "500")};
    SestavRadky(prevod);
    // 100 divided by 0.3 m3 is rounded to 333.33. The amount stays exactly 100 and is not worked
    // out again from the rounded price, which would give 99.999.
    QCOMPARE(prevod.MD_Radky.front().cena, castka("333.33"));
    QCOMPARE(prevod.MD_Radky.front().kc, castka("100"));
    QCOMPARE(prevod.MD_Polozky.front().kc_nakup, castka("100"));
}

void TestSawnSaleLines::nahrada_data()
{
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<int>("pohyb");
    QTest::addColumn<QString>("vysledek");
    // 110101 belongs to class 12, and the first rule for 12 and movement 57 gives 220202. The rest
    // of the code, 0250, is kept, so the result is 2202020250.
    QTest::newRow("class matched in the second group, first row by id") << u"1101010250"_s << 57 << u"2202020250"_s;
    // A code of exactly six digits has no rest to carry over.
    QTest::newRow("class matched in the third group") << u"660606"_s << 57 << u"770707"_s;
    QTest::newRow("class matched in the fourth group") << u"3303031111"_s << 57 << u"4404041111"_s;
    QTest::newRow("movement of no rule keeps the code") << u"1101010250"_s << 59 << u"1101010250"_s;
    // No row of the code list has 777777 as its product, so there is no class to look up a rule
    // with.
    QTest::newRow("class not found keeps the code") << u"7777770250"_s << 57 << u"7777770250"_s;
    QTest::newRow("code shorter than six characters") << u"1101"_s << 57 << u"1101"_s;
    // The code is long enough, but its first six characters are not a number to compare with the
    // list.
    QTest::newRow("code of letters keeps the code") << u"PRKNO-A"_s << 57 << u"PRKNO-A"_s;
}

void TestSawnSaleLines::nahrada()
{
    QFETCH(QString, cvyr);
    QFETCH(int, pohyb);
    QTEST(NahradaVyrobku(cvyr, pohyb), "vysledek");
}

void TestSawnSaleLines::vydej7OceniNahradu()
{
    using namespace sawnsalelines;
    // A VYDEJ 7 issue prices the substituted product at its production price
    // when it has no purchase price.
    SawnSaleDocument doklad;
    doklad.MZSpresun = u"str"_s;
    // The kind of issue and the movement must be set before SestavRadky, which makes the
    // substitution while it builds the lines.
    doklad.druh_vydeje = u"7"_s;
    doklad.VetaHlavicka.pohyb = 57;
    doklad.MD_Polozky = {kus(7, 25, 100, 3, 10, 0.5, "100")};
    SestavRadky(doklad);
    // 0.5 m3 at the production price of 800 gives 400, which takes the place of the stock value of
    // 100. The plain transfer in rozdilCenNaPrvniRadek keeps its stock value.
    QCOMPARE(doklad.MD_Polozky.front().cvyr, u"2202020250"_s);
    QCOMPARE(doklad.MD_Polozky.front().cena, castka("800"));
    QCOMPARE(doklad.MD_Polozky.front().kc_nakup, castka("400"));
}

QTEST_GUILESS_MAIN(TestSawnSaleLines)
#include "tst_sawnsalelines.moc"
