/*
 * Checks the rules for receiving sawn timber, from one typed line up to a whole bundle. A line's
 * dimensions are looked up among size classes, the class leads to a product number, and volume and
 * price give the line's value; over a set of lines, amounts are spread and a tally is composed.
 * Lengths are in metres on a line but in centimetres among the size classes, while thickness and
 * width are in millimetres in both. initTestCase must run first, as the line check relies on the
 * quality list and price list it fills.
 */
#include "core/Money.h"
#include "sawmill/logic/BundleReceipt.h"
#include "sawmill/logic/BundleTally.h"
#include "sawmill/logic/SawnTimberDimensionClasses.h"
#include "sawmill/logic/SawnTimberLineRules.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace prijemreziva
{
// Table 1 by thickness: 25, 32 and 50 mm, width 150 mm, lengths 400 and 500
// cm (and 2000 cm under 32 mm). Table 2, side timber: 25 mm, 130 mm, 500 cm.
// Table 3 by cross-section: classes 100 and 120, length 600 cm.
std::vector<TridaRozmeru> tridy()
{
    // Each entry holds the table, the codes for thickness, width and length, then the upper bounds
    // in the same order and last the cross-section class. So {1, 2, 1, 3, 32, 150, 2000, 0} is
    // code 2/1/3 of table 1. Table 3 leaves thickness and width at 0 and is searched by the last
    // value.
    return {
        {1, 1, 1, 1, 25, 150, 400, 0}, {1, 1, 1, 2, 25, 150, 500, 0},  {1, 2, 1, 1, 32, 150, 400, 0},
        {1, 2, 1, 2, 32, 150, 500, 0}, {1, 2, 1, 3, 32, 150, 2000, 0}, {1, 3, 1, 1, 50, 150, 400, 0},
        {1, 3, 1, 2, 50, 150, 500, 0}, {2, 1, 1, 1, 25, 130, 500, 0},  {3, 1, 0, 1, 0, 0, 600, 100},
        {3, 2, 0, 1, 0, 0, 600, 120},
    };
}

TRec_Cis20 vyrobek(int kod, int cislo, const char *bos, int tabulka)
{
    TRec_Cis20 v;
    v.kod = kod;
    v.vyrobek = cislo;
    v.BOS = QString::fromLatin1(bos);
    v.tabRozm = tabulka;
    return v;
}

TRec_RPohyby radek(double tlo, double sir, double del, int jakost, double kusy, const char *kc = "0")
{
    TRec_RPohyby r;
    r.rozmtlo = tlo;
    r.rozmsir = sir;
    r.rozmdel = del;
    r.jakost = jakost;
    r.kusy = kusy;
    // Millimetres times millimetres times metres times pieces, divided by a million, gives the
    // volume: 25 x 125 x 4 x 10 is 0.125.
    r.kubiky = KubikyReziva(tlo, sir, del, kusy);
    r.kc_nakup = castka(kc);
    return r;
}
} // namespace prijemreziva

using namespace prijemreziva;

class TestPrijemReziva : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tridaRozmeru_data();
    void tridaRozmeru();
    void kontrolaRadku_data();
    void kontrolaRadku();
    void sirkaBokoveho();
    void hodnotaRadku_data();
    void hodnotaRadku();
    void rozpocitaniNakupu_data();
    void rozpocitaniNakupu();
    void prodejniCena();
    void vymernice_data();
    void vymernice();

private:
    TestDatabase m_database;
};

void TestPrijemReziva::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // Calls the database helper, not the radek above: the first argument, a table name and not a
    // number, selects the overload. Of the qualities only 1 is added here, and a line with quality
    // 4 is expected to be refused.
    radek("cis23", u"kod, obsah"_s, {1, u"I. jakost"_s});
    // Every item of table 1 under product 100001, species 5, kind 9, quality 1,
    // except the 50 mm classes; the side-timber class of table 2.
    for (const char *cvyr : {"1000010591111", "1000010591112", "1000010591211", "1000010591212",
                             "1000010591213", "1000020591111"})
        radek("cenik", u"cvyr, nvyr"_s, {QString::fromLatin1(cvyr), u"řezivo"_s});
}

void TestPrijemReziva::tridaRozmeru_data()
{
    QTest::addColumn<int>("tabulka");
    QTest::addColumn<int>("tlo");
    QTest::addColumn<int>("sir");
    QTest::addColumn<int>("del");
    QTest::addColumn<QString>("kody"); // KODTLO/KODSIR/KODDEL, empty when refused
    // The class taken is the smallest whose bound is not below the size: 30 is above 25 and goes
    // to 32, while 25 itself stays in 25. Above the largest bound there is no class.
    QTest::newRow("30 mm into the 32 mm class") << 1 << 30 << 150 << 400 << u"2/1/1"_s;
    QTest::newRow("a bound itself") << 1 << 25 << 150 << 400 << u"1/1/1"_s;
    QTest::newRow("60 mm above the largest 50 mm") << 1 << 60 << 150 << 400 << QString();
    QTest::newRow("4.5 m into 500 cm") << 1 << 32 << 150 << 450 << u"2/1/2"_s;
    QTest::newRow("4.0 m into 400 cm") << 1 << 32 << 150 << 400 << u"2/1/1"_s;
    // Lengths are sought within the class of the thickness already found. The 2000 cm class
    // belongs to 32 mm, so 510 cm at 50 mm is refused.
    QTest::newRow("5.1 m above 500 cm of 50 mm") << 1 << 50 << 150 << 510 << QString();
    QTest::newRow("width above every class") << 1 << 25 << 160 << 400 << QString();
    // Table 3 takes thickness times width in square centimetres: 100 x 120 mm is 120 and fits, 110
    // x 120 mm is 132 and exceeds the last class, 120.
    QTest::newRow("cross-section 100 x 120 mm into class 120") << 3 << 100 << 120 << 500 << u"2/0/1"_s;
    QTest::newRow("cross-section 100 x 100 mm into class 100") << 3 << 100 << 100 << 500 << u"1/0/1"_s;
    QTest::newRow("cross-section above every class") << 3 << 110 << 120 << 500 << QString();
    QTest::newRow("a width of 10 000 mm does not fit its key") << 1 << 25 << 10000 << 400 << QString();
    QTest::newRow("a thickness of 1000 mm does not fit its key") << 1 << 1000 << 150 << 400 << QString();
    QTest::newRow("a table without classes") << 7 << 25 << 150 << 400 << QString();
}

void TestPrijemReziva::tridaRozmeru()
{
    QFETCH(int, tabulka);
    QFETCH(int, tlo);
    QFETCH(int, sir);
    QFETCH(int, del);
    QFETCH(QString, kody);
    const std::optional<TridaRozmeru> trida = TabulkaRozmeru(tridy()).najdi(tabulka, tlo, sir, del);
    QCOMPARE(trida ? u"%1/%2/%3"_s.arg(trida->kodtlo).arg(trida->kodsir).arg(trida->koddel) : QString(),
             kody);
}

void TestPrijemReziva::kontrolaRadku_data()
{
    QTest::addColumn<int>("jakost");
    QTest::addColumn<double>("tlo");
    QTest::addColumn<double>("sir");
    QTest::addColumn<double>("del");
    QTest::addColumn<double>("kusy");
    QTest::addColumn<QString>("zprava");
    QTest::addColumn<int>("pole");
    QTest::addColumn<QString>("cvyr");
    // The enum values become plain int because each value streamed into a row must have exactly
    // the type its column was declared with.
    const int jakost = int(PoleRadkuReziva::Jakost), tlo = int(PoleRadkuReziva::Tloustka),
              sir = int(PoleRadkuReziva::Sirka), del = int(PoleRadkuReziva::Delka),
              kusy = int(PoleRadkuReziva::Kusy);
    // The product number is built from product 100001, species 05, kind 9, quality 1 and the three
    // size codes. 30 mm, 150 mm and 4.5 m fall into 2/1/2, hence 1000010591212.
    QTest::newRow("passes: item of the class")
        << 1 << 30.0 << 150.0 << 4.5 << 10.0 << QString() << 0 << u"1000010591212"_s;
    QTest::newRow("19.99 m passes") << 1 << 32.0 << 150.0 << 19.99 << 1.0 << QString() << 0
                                    << u"1000010591213"_s;
    // A class up to 2000 cm exists for 32 mm, so it is the length limit that refuses this line.
    // 19.995 is below 20 as typed but rounds up to 20.00 in whole centimetres.
    QTest::newRow("19.995 m refused")
        << 1 << 32.0 << 150.0 << 19.995 << 1.0 << u"Délka musí být nižší, než 20 m"_s << del << u"0"_s;
    QTest::newRow("quality not in the list")
        << 4 << 30.0 << 150.0 << 4.0 << 1.0 << u"Kód jakosti 4 neodpovídá číselníku"_s << jakost << u"0"_s;
    QTest::newRow("no thickness") << 1 << 0.0 << 150.0 << 4.0 << 1.0 << u"Údaj o tloušťce musí být vyplněn"_s
                                  << tlo << u"0"_s;
    QTest::newRow("no width") << 1 << 30.0 << 0.0 << 4.0 << 1.0 << u"Údaj o šířce musí být vyplněn"_s << sir
                              << u"0"_s;
    QTest::newRow("no length") << 1 << 30.0 << 150.0 << 0.0 << 1.0 << u"Údaj o délce musí být vyplněn"_s
                               << del << u"0"_s;
    QTest::newRow("no pieces") << 1 << 30.0 << 150.0 << 4.0 << 0.0 << u"Množství kusů musí být vyplněno"_s
                               << kusy << u"0"_s;
    QTest::newRow("dimension outside code list 24")
        << 1 << 60.0 << 150.0 << 4.0 << 1.0 << u"Uvedený rozměr není v číselníku 24 uveden"_s << tlo
        << u"0"_s;
    QTest::newRow("class without a price-list item")
        << 1 << 50.0 << 150.0 << 4.0 << 1.0 << u"Není v ceníku číslo výrobku 1000010591311"_s << tlo
        << u"0"_s;
}

void TestPrijemReziva::kontrolaRadku()
{
    QFETCH(int, jakost);
    QFETCH(double, tlo);
    QFETCH(double, sir);
    QFETCH(double, del);
    QFETCH(double, kusy);
    QFETCH(QString, zprava);
    QFETCH(int, pole);
    QFETCH(QString, cvyr);
    QString nalezene;
    const ChybaRadkuReziva chyba = KontrolaRadkuReziva(
        {jakost, tlo, sir, del, kusy}, vyrobek(1, 100001, "S", 1), 5, 9, TabulkaRozmeru(tridy()), nalezene);
    QCOMPARE(chyba.zprava, zprava);
    if (chyba)
        QCOMPARE(int(chyba.pole), pole);
    // On refusal the number is expected as "0" and not as an empty text, although nalezene starts
    // empty.
    QCOMPARE(nalezene, cvyr);
}

void TestPrijemReziva::sirkaBokoveho()
{
    // Side timber: 12.5 cm typed, 125 mm checked against the 130 mm class and cubed.
    const double sirka = SirkaVMilimetrech(u"b"_s, 12.5);
    QCOMPARE(sirka, 125.0);
    QCOMPARE(ZadanaSirka(u"B"_s, sirka), 12.5);
    QCOMPARE(SirkaVMilimetrech(u"S"_s, 125), 125.0);
    QString cvyr;
    // 25 x 125 mm at 4 m fits the only class of table 2, 25 x 130 mm and 500 cm, whose codes 1/1/1
    // end the number.
    const ChybaRadkuReziva chyba = KontrolaRadkuReziva({1, 25, sirka, 4.0, 10}, vyrobek(2, 100002, "B", 2), 5,
                                                       9, TabulkaRozmeru(tridy()), cvyr);
    QCOMPARE(chyba.zprava, QString());
    QCOMPARE(cvyr, u"1000020591111"_s);
    QCOMPARE(KubikyReziva(25, sirka, 4.0, 10), 0.125);
}

void TestPrijemReziva::hodnotaRadku_data()
{
    QTest::addColumn<int>("prijem");
    QTest::addColumn<Money>("kcVyrob");
    QTest::addColumn<Money>("kcNakup");
    QTest::addColumn<Money>("hodnota");
    QTest::addColumn<bool>("porizovat");
    // The value is a price times the volume 1.25 used by the test. Kinds 2 and 4 take KC_VYROB
    // first, 1 and 3 take KC_NAKUP, and a zero price gives way to the other one: 2500 x 1.25 is
    // 3125.
    QTest::newRow("production: KC_VYROB") << 2 << castka("3000") << castka("2500") << castka("3750") << false;
    QTest::newRow("production without KC_VYROB: KC_NAKUP")
        << 2 << Money() << castka("2500") << castka("3125") << false;
    QTest::newRow("kind 4 prices as production")
        << 4 << castka("3000") << castka("2500") << castka("3750") << false;
    QTest::newRow("purchase: KC_NAKUP") << 1 << castka("3000") << castka("2500") << castka("3125") << true;
    QTest::newRow("purchase without KC_NAKUP: KC_VYROB")
        << 1 << castka("3000") << Money() << castka("3750") << true;
    QTest::newRow("kind 3 is typed") << 3 << castka("3000") << castka("2500") << castka("3125") << true;
}

void TestPrijemReziva::hodnotaRadku()
{
    QFETCH(int, prijem);
    QFETCH(Money, kcVyrob);
    QFETCH(Money, kcNakup);
    QFETCH(Money, hodnota);
    QFETCH(bool, porizovat);
    QCOMPARE(HodnotaRadkuReziva(1.25, prijem, kcVyrob, kcNakup), hodnota);
    QCOMPARE(PorizovatKc(prijem), porizovat);
}

void TestPrijemReziva::rozpocitaniNakupu_data()
{
    QTest::addColumn<QList<double>>("kubiky");
    QTest::addColumn<Money>("celkem");
    QTest::addColumn<QList<Money>>("hodnoty");
    // Shares follow volume and are rounded to cents, then the difference goes to the line with the
    // largest share, the first one on a tie. 100 over 1, 1, 1 gives 99.99, so a cent is added;
    // over 1, 3, 3 it gives 14.29, 42.86 and 42.86, a cent too much, which the second line loses.
    QTest::newRow("three equal lines: the first takes the cent")
        << QList<double>{1, 1, 1} << castka("100.00")
        << QList<Money>{castka("33.34"), castka("33.33"), castka("33.33")};
    QTest::newRow("the largest share takes back the cent")
        << QList<double>{1, 3, 3} << castka("100.00")
        << QList<Money>{castka("14.29"), castka("42.85"), castka("42.86")};
    QTest::newRow("the sum unchanged: the lines keep their values")
        << QList<double>{1, 1, 1} << castka("30.00")
        << QList<Money>{castka("10"), castka("10"), castka("10")};
}

void TestPrijemReziva::rozpocitaniNakupu()
{
    QFETCH(QList<double>, kubiky);
    QFETCH(Money, celkem);
    QFETCH(QList<Money>, hodnoty);
    BundleReceipt doklad;
    for (double k : kubiky) {
        TRec_RPohyby r;
        r.kubiky = k;
        // Each line starts at 10, so with three lines a total of 30.00 equals the present sum.
        r.kc_nakup = castka("10");
        doklad.radky.push_back(r);
    }
    doklad.rozpocitejNakup(celkem);
    QList<Money> vysledek;
    for (const TRec_RPohyby &r : doklad.radky)
        vysledek << r.kc_nakup;
    QCOMPARE(vysledek, hodnoty);
    QCOMPARE(doklad.souhrny().kcNakup, celkem);
}

void TestPrijemReziva::prodejniCena()
{
    BundleReceipt doklad;
    doklad.radky = {radek(25, 100, 4, 1, 10), radek(25, 100, 5, 1, 3)};
    // The sale amount acts as a unit price: it goes to each line unchanged, and the summary gives
    // 5000 again, not the sum of 10000.
    doklad.rozpocitejProdej(castka("5000"));
    for (const TRec_RPohyby &r : doklad.radky)
        QCOMPARE(r.kc_prodej, castka("5000.00"));
    QCOMPARE(doklad.souhrny().kcProdej, castka("5000"));

    // Without volume nothing is spread.
    BundleReceipt bezObjemu;
    // A default line has no volume, so there is no share to work out and both amounts stay zero.
    bezObjemu.radky = {TRec_RPohyby()};
    bezObjemu.rozpocitejProdej(castka("5000"));
    bezObjemu.rozpocitejNakup(castka("100"));
    QCOMPARE(bezObjemu.radky.front().kc_prodej, Money());
    QCOMPARE(bezObjemu.radky.front().kc_nakup, Money());
}

void TestPrijemReziva::vymernice_data()
{
    QTest::addColumn<QString>("bos");
    QTest::addColumn<std::vector<TRec_RPohyby>>("radky");
    QTest::addColumn<QStringList>("vymernice"); // per row: tlo|SLA|SLB|cells|volume|value
    // A cell is length / pieces, and equal lengths add up: 10 + 5 gives 15. The volumes 0.1, 0.05
    // and 0.0375 come out as 0.188, at three decimals.
    QTest::newRow("equal lengths counted into one cell")
        << u"S"_s
        << std::vector<TRec_RPohyby>{radek(25, 100, 4, 1, 10, "100"), radek(25, 100, 4, 1, 5, "50"),
                                     radek(25, 100, 5, 1, 3, "37.5")}
        << QStringList{u"25|100|1|4,00 / 15;5,00 / 3;;|0.188|187.5000"_s};
    // A row has four cells. The fifth length opens another row under the same labels, and that row
    // counts its own volume and value.
    QTest::newRow("a fifth length starts a second row")
        << u"S"_s
        << std::vector<TRec_RPohyby>{radek(25, 200, 1, 1, 1), radek(25, 200, 2, 1, 1),
                                     radek(25, 200, 3, 1, 1), radek(25, 200, 4, 1, 1),
                                     radek(25, 200, 5, 1, 2)}
        << QStringList{u"25|200|1|1,00 / 1;2,00 / 1;3,00 / 1;4,00 / 1|0.05|0.0000"_s,
                       u"25|200|1|5,00 / 2;;;|0.05|0.0000"_s};
    QTest::newRow("another thickness or quality starts a row")
        << u"S"_s
        << std::vector<TRec_RPohyby>{radek(25, 200, 4, 1, 1), radek(32, 200, 4, 1, 1),
                                     radek(32, 200, 4, 2, 1)}
        << QStringList{u"25|200|1|4,00 / 1;;;|0.02|0.0000"_s, u"32|200|1|4,00 / 1;;;|0.026|0.0000"_s,
                       u"32|200|2|4,00 / 1;;;|0.026|0.0000"_s};
    // For B the labels and cells swap: quality and length name the row, and each cell is a width
    // in centimetres with its pieces.
    QTest::newRow("side timber: quality and length label, width in cm")
        << u"B"_s << std::vector<TRec_RPohyby>{radek(25, 125, 4, 1, 10), radek(25, 130, 4, 1, 2)}
        << QStringList{u"25|1|4,00|12,5 / 10;13,0 / 2;;|0.151|0.0000"_s};
    QTest::newRow("no lines, no tally") << u"S"_s << std::vector<TRec_RPohyby>{} << QStringList{};
}

void TestPrijemReziva::vymernice()
{
    QFETCH(QString, bos);
    QFETCH(std::vector<TRec_RPohyby>, radky);
    QFETCH(QStringList, vymernice);
    QStringList vysledek;
    // join keeps the empty cells, so a row with one cell in use still shows three semicolons.
    for (const RadekVymernice &r : SestavVymernici(radky, bos))
        vysledek << QString::number(r.tlo) + u'|' + r.SLA + u'|' + r.SLB + u'|' +
                        QStringList(r.SL.begin(), r.SL.end()).join(u';') + u'|' + QString::number(r.kubiky) +
                        u'|' + r.kcNakup.toDecimalText();
    QCOMPARE(vysledek, vymernice);
}

QTEST_GUILESS_MAIN(TestPrijemReziva)
#include "tst_prijemreziva.moc"
