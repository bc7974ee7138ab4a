/*
 * Checks how the items of an order are loaded, filtered, totalled, recalculated, searched and
 * saved, against a real database. The tests seed order rows through the fixtures, load them with
 * nacti into a PolozkyZakazky, and then act on its rows in memory. After a change to a filter or
 * the sort order, ProvedSQLs must run before the shown rows, totals or cursor are read. Saving
 * goes through UlozPolozky or ZapisPolozek, and the result is read back with strom, which lists
 * rows as product/component/part and code. The tests share one database, so init resets it before
 * every run.
 */
#include "core/VelorError.h"
#include "orders/logic/OrderItems.h"
#include "tests/orders/ZAK/ItemTreeFixture.h"
#include "tests/orders/ZAK/OrderFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>
#include <tuple>

using namespace Qt::StringLiterals;
using namespace OrderFixture;
using namespace ItemTreeFixture;

namespace
{
// The items of the order loaded into a tree that shows every row.

// Makes the row at the positions current, as the grid does.
void naRadek(PolozkyZakazky &polozky, int p, int k, int s)
{
    // najdi gives an index into radky, negative when no row has these positions. It counts every
    // loaded row, including those a filter hides.
    const qsizetype i = polozky.MD_Polozky.najdi(p, k, s);
    QVERIFY(i >= 0);
    // Klic.Nacti is handed the whole row set and no index, so the current row has to be set before
    // the call.
    polozky.MD_Polozky.aktualni = i;
    polozky.Klic.Nacti(polozky.MD_Polozky);
}

// The reference points into radky, so don't keep it across a reload or a deletion. For a missing
// row the negative index becomes a huge size_t, which at() rejects instead of reading outside the
// rows.
const TPolozkaMD &radekNa(const PolozkyZakazky &polozky, int p, int k, int s)
{
    return polozky.MD_Polozky.radky.at(static_cast<size_t>(polozky.MD_Polozky.najdi(p, k, s)));
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data fills the table
// for the test with the same name, so the two must be renamed together.
class TestPolozkyZakazky : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void loadBuildsTree();
    void writeBackRenumbers();
    void restrictedUserKeepsChargedItems();
    void copyWritesOnlyPermittedSubtrees();
    void failedSaveKeepsOldItems();
    void supplierRowLoadedAndSavedOnce();
    void totalsCountShownRequestedProducts();
    void recalculation_data();
    void recalculation();
    void positioningSearch_data();
    void positioningSearch();
    void textSearch();

private:
    // Held by the test object, so the database lives as long as the tests that use it.
    TestDatabase m_database;
};

// Runs once before the tests. If it fails, Qt Test runs none of the test functions.
void TestPolozkyZakazky::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

// Runs before each test function and also before each data row. Logging in again matters because
// some tests take the right to charged items away; stock rows are deleted here because the
// supplier test adds one.
void TestPolozkyZakazky::init()
{
    prihlas(u"spravce"_s, true);
    vycisti();
    Sql::exec(db(), u"delete from sklad"_s);
}

void TestPolozkyZakazky::loadBuildsTree()
{
    triVyrobky();
    PolozkyZakazky polozky;
    nacti(polozky, 20);
    // There are 14 rows in three products, but the product numbers reach 5. The numbering has
    // gaps, which the write-back test relies on.
    QCOMPARE(polozky.MD_Polozky.radky.size(), size_t(14));
    // The counters are the highest numbers over the whole order.
    QCOMPARE(polozky.Pocitadlo_p, 5);
    QCOMPARE(polozky.Pocitadlo_k, 6);
    QCOMPARE(polozky.Pocitadlo_s, 9);
    // A part row also carries its product in POLOZKA and its component in KOMPONENTA. The indent
    // shows the depth: codes have 0, 6 or 12 spaces before the dash, names of components and parts
    // 4 or 9.
    const TPolozkaMD &cast = radekNa(polozky, 5, 6, 4);
    QCOMPARE(cast.TYP, u"S"_s);
    QCOMPARE(cast.POLOZKA, u"C"_s);
    QCOMPARE(cast.KOMPONENTA, u"CK2"_s);
    QCOMPARE(cast.KOMPONENTA_N, u"Název CK2"_s);
    QCOMPARE(cast.SOUCASTKA, u"CK2S1"_s);
    QCOMPARE(cast.CVYR_UPR, u"            - CK2S1"_s);
    QCOMPARE(cast.NVYR_UPR, u"         - Název CK2S1"_s);
    const TPolozkaMD &komponenta = radekNa(polozky, 5, 3, 0);
    QCOMPARE(komponenta.TYP, u"K"_s);
    QCOMPARE(komponenta.POLOZKA_N, u"Název C"_s);
    QCOMPARE(komponenta.CVYR_UPR, u"      - CK1"_s);
    QCOMPARE(komponenta.NVYR_UPR, u"    - Název CK1"_s);
    QCOMPARE(radekNa(polozky, 3, 0, 0).CVYR_UPR, u"B"_s);
    // Products only by default: the first shown row is the first product.
    polozky.Strom = ItemTree::Products;
    polozky.ProvedSQLs();
    QCOMPARE(polozky.zobrazene().size(), size_t(3));
    QCOMPARE(polozky.Klic.cvyr, u"A"_s);
}

void TestPolozkyZakazky::writeBackRenumbers()
{
    triVyrobky();
    PolozkyZakazky polozky;
    nacti(polozky, 20);
    naRadek(polozky, 3, 0, 0);
    // Deleting product B takes its whole subtree out of memory: 14 loaded rows become 11. The
    // database still holds the old rows until the write.
    polozky.Klic.Vymaz(polozky.MD_Polozky);
    {
        // ZapisPolozek runs here in a transaction opened by the caller, while UlozPolozky is
        // called without one.
        Transakce transakce;
        polozky.ZapisPolozek(20, false);
        transakce.commit();
    }
    // Saving closes the gaps at each level: C moves from 5/0/0 to 2/0/0, and its part CK2S1 from
    // 5/6/4 to 2/2/1.
    QCOMPARE(strom(20), (QStringList{u"1/0/0 A"_s, u"1/1/0 AK1"_s, u"1/1/1 AK1S1"_s, u"1/1/2 AK1S2"_s, u"1/2/0 AK2"_s,
                                     u"2/0/0 C"_s, u"2/1/0 CK1"_s, u"2/1/1 CK1S1"_s, u"2/2/0 CK2"_s, u"2/2/1 CK2S1"_s,
                                     u"2/2/2 CK2S2"_s}));
    // The rows keep the stamp they had, not the saving user's.
    QCOMPARE(Sql::value(db(), u"select count(*) from polozky where zakazka = 20 and uziv = 'pisar'"_s).toInt(), 11);
}

// Rows marked U are charged. A user without the right to see them must still be able to save the
// order without losing them or shifting their numbers.
void TestPolozkyZakazky::restrictedUserKeepsChargedItems()
{
    zakazka({21, u"Část účtovaná"_s});
    radek({21, 1, 0, 0, u"P1"_s, 1, u"100"_s, u"N"_s});
    radek({21, 1, 1, 0, u"P1K1"_s, 1, u"0"_s, u"N"_s});
    radek({21, 1, 2, 0, u"P1K2"_s, 1, u"0"_s, u"U"_s});
    radek({21, 2, 0, 0, u"P2"_s, 1, u"0"_s, u"U"_s});
    radek({21, 2, 1, 0, u"P2K1"_s, 1, u"0"_s, u"N"_s});
    radek({21, 3, 0, 0, u"P3"_s, 1, u"30"_s, u"N"_s});
    bezPravaNaUctovane();
    PolozkyZakazky polozky;
    polozky.jenNeuctovane = !PolozkyZakazky::smiVidetUctovane();
    QVERIFY(polozky.jenNeuctovane);
    nacti(polozky, 21);
    QStringList videne;
    for (qsizetype i : polozky.zobrazene())
        videne << polozky.MD_Polozky.radky[static_cast<size_t>(i)].CVYR;
    // Charged rows are hidden one by one, not as subtrees: P2K1 stays visible although its product
    // P2 is hidden.
    QCOMPARE(videne, (QStringList{u"P1"_s, u"P1K1"_s, u"P2K1"_s, u"P3"_s}));
    // Even with the tree filters off the charged rows stay hidden.
    polozky.omezFiltr = true;
    polozky.ProvedSQLs();
    QCOMPARE(polozky.zobrazene().size(), size_t(4));

    naRadek(polozky, 1, 1, 0);
    TPolozkaMD &zmeneny = polozky.MD_Polozky.radky[static_cast<size_t>(polozky.MD_Polozky.aktualni)];
    zmeneny.MNOZ = 5;
    polozky.ProvedSQLs();
    polozky.UlozPolozky();
    // All six rows are written, including the hidden P1K2 and P2, and the positions stay as they
    // were.
    QCOMPARE(strom(21), (QStringList{u"1/0/0 P1"_s, u"1/1/0 P1K1"_s, u"1/2/0 P1K2"_s, u"2/0/0 P2"_s, u"2/1/0 P2K1"_s,
                                     u"3/0/0 P3"_s}));
    QCOMPARE(Sql::value(db(), u"select mnoz from polozky where zakazka = 21 and cvyr = 'P1K1'"_s).toDouble(), 5.0);
    // The sale total is 100 for P1 plus 30 for P3; the hidden P2 is priced at 0.
    QCOMPARE(kcProdejZakazky(21), kc("130"));
}

// Unlike a save to the same order, a copy leaves out what the user may not see, along with
// everything below it.
void TestPolozkyZakazky::copyWritesOnlyPermittedSubtrees()
{
    zakazka({21, u"Zdroj"_s});
    radek({21, 1, 0, 0, u"P1"_s, 1, u"0"_s, u"N"_s});
    radek({21, 1, 1, 0, u"P1K1"_s, 1, u"0"_s, u"U"_s});
    radek({21, 1, 1, 1, u"P1K1S1"_s, 1, u"0"_s, u"N"_s});
    radek({21, 1, 2, 0, u"P1K2"_s, 1, u"0"_s, u"N"_s});
    radek({21, 2, 0, 0, u"P2"_s, 1, u"0"_s, u"U"_s});
    radek({21, 2, 1, 0, u"P2K1"_s, 1, u"0"_s, u"N"_s});
    radek({21, 3, 0, 0, u"P3"_s, 1, u"0"_s, u"N"_s});
    bezPravaNaUctovane();
    PolozkyZakazky polozky;
    polozky.jenNeuctovane = true;
    nacti(polozky, 21);
    {
        Transakce transakce;
        polozky.ZapisPolozek(22, true);
        transakce.commit();
    }
    // A charged row goes with the rows under it; nothing moves under
    // another product or component.
    QCOMPARE(strom(22), (QStringList{u"1/0/0 P1"_s, u"1/1/0 P1K2"_s, u"2/0/0 P3"_s}));
    QCOMPARE(strom(21).size(), 7);
}

void TestPolozkyZakazky::failedSaveKeepsOldItems()
{
    triVyrobky();
    const QStringList pred = strom(20);
    // The sum of ids tells untouched rows from rows deleted and inserted again, which would look
    // the same in strom.
    const QString idPred = Sql::value(db(), u"select sum(id) from polozky"_s).toString();
    PolozkyZakazky polozky;
    nacti(polozky, 20);
    naRadek(polozky, 1, 0, 0);
    polozky.Klic.Vymaz(polozky.MD_Polozky);
    {
        // The write error is tied to this block, so it is gone before the checks below query the
        // table.
        ChybaZapisu chyba(u"polozky"_s, u"insert"_s);
        QVERIFY_THROWS_EXCEPTION(VelorError, polozky.UlozPolozky());
    }
    QCOMPARE(strom(20), pred);
    QCOMPARE(Sql::value(db(), u"select sum(id) from polozky"_s).toString(), idPred);
}

// The code ZAR has two price list rows, groups V and D. Joining both would double the item, on
// loading and again on saving.
void TestPolozkyZakazky::supplierRowLoadedAndSavedOnce()
{
    zakazka({23, u"Dodavatel"_s});
    Sql::exec(db(), u"insert into cenik (cvyr, nvyr, skupina, zvykon) values ('ZAR', 'Vlastní', 'V', 4)"_s);
    Sql::exec(db(), u"insert into cenik (cvyr, nvyr, skupina, zvykon) values ('ZAR', 'Dodavatelská', 'D', 99)"_s);
    Sql::exec(db(), u"insert into sklad (stredisko, cvyr, ucet_zasob, mnoz, cena, kc_sklad) "
                    u"values (1, 'ZAR', 132, 7, 10.125, 70.88)"_s);
    radek({23, 1, 0, 0, u"ZAR"_s, 3});
    PolozkyZakazky polozky;
    nacti(polozky, 23);
    QCOMPARE(polozky.MD_Polozky.radky.size(), size_t(1));
    const TPolozkaMD &r = polozky.MD_Polozky.radky.front();
    // The value 4 comes from the group V row, not the 99 of group D. For a quantity of 3 that
    // makes VYS_ZVYKON 3 * 4 = 12.
    QCOMPARE(r.CEN_ZVYKON, 4.0);
    QCOMPARE(r.VYS_ZVYKON, 12.0);
    QCOMPARE(r.NA_SKLADE, 7.0);
    // Stock value of the ordered quantity: 3 * 10.125 = 30.375, rounded to 30.38. The 7 pieces in
    // stock don't enter it.
    QCOMPARE(r.SKLAD, kc("30.38"));
    QCOMPARE(r.mnoz_puv, 3.0);
    polozky.UlozPolozky();
    QCOMPARE(strom(23), QStringList{u"1/0/0 ZAR"_s});
}

void TestPolozkyZakazky::totalsCountShownRequestedProducts()
{
    zakazka({24, u"Součty"_s});
    radek({24, 1, 0, 0, u"K_FAKT"_s, 1, u"100"_s});
    radek({24, 1, 1, 0, u"KOMP"_s, 1, u"1000"_s});
    ItemTreeFixture::Radek fakturovany{24, 2, 0, 0, u"FAKT"_s, 1, u"200"_s};
    fakturovany.dodlist = 7;
    radek(fakturovany);
    ItemTreeFixture::Radek skutecny{24, 3, 0, 0, u"SKUT"_s, 1, u"50"_s};
    skutecny.puvod = u"S"_s;
    radek(skutecny);
    PolozkyZakazky polozky;
    nacti(polozky, 24);
    // 100 + 200 from the first two products. The component's 1000 is left out, and so is the 50 of
    // the product whose puvod is S.
    QCOMPARE(polozky.soucetProdejni, kc("300"));
    polozky.Filtr = ItemInvoicing::ToInvoice;
    polozky.ProvedSQLs();
    // The ToInvoice filter drops the product with dodlist 7, leaving 100.
    QCOMPARE(polozky.soucetProdejni, kc("100"));
    // The save stores the totals the window shows.
    polozky.UlozPolozky();
    QCOMPARE(kcProdejZakazky(24), kc("100"));
    // The filter narrows the stored total but not the saved rows: all four remain.
    QCOMPARE(strom(24).size(), 4);
}

void TestPolozkyZakazky::recalculation_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("s");
    QTest::addColumn<QString>("odmitnuti");
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("cena");
    QTest::addColumn<QString>("cenaCelk");
    QTest::addColumn<double>("zvykon");

    const QString czk = u"Komponenta s MJ CZK nemá v ceníku výrobní cenu!"_s;
    // The part totals give 100 + 50 = 150, and 150 / 4 = 37.5 per unit. ZVYKON is 10 from S1 plus
    // 3 * 2 = 6 from the price list value of PZV.
    QTest::newRow("component from parts") << 1 << 1 << 0 << QString() << 4.0 << u"37.5000"_s << u"150.0000"_s << 16.0;
    // With a parts total of 0 the component keeps its quantity 4 and total 4, and no refusal is
    // returned.
    QTest::newRow("parts total 0") << 1 << 2 << 0 << QString() << 4.0 << u"0.0000"_s << u"4.0000"_s << 0.0;
    // With unit CZK the price is fixed and the quantity is derived: 150 / 7 = 21.429. The row is
    // seeded with a lower-case unit, so case must not matter.
    QTest::newRow("unit CZK") << 1 << 3 << 0 << QString() << 21.429 << u"7.0000"_s << u"150.0000"_s << 0.0;
    // When all parts are of kind V the quantity is summed too: 2 + 3 = 5, and 150 / 5 = 30.
    QTest::newRow("all services") << 1 << 4 << 0 << QString() << 5.0 << u"30.0000"_s << u"150.0000"_s << 0.0;
    // Without a production price there is nothing to divide by, so the row is refused and keeps
    // quantity 1 and total 9.
    QTest::newRow("CZK without production price") << 1 << 5 << 0 << czk << 1.0 << u"0.0000"_s << u"9.0000"_s << 0.0;
    QTest::newRow("part refused") << 1 << 1 << 1 << u"Přepočítat lze pouze položku nebo komponentu!"_s << 2.0
                                  << u"0.0000"_s << u"100.0000"_s << 10.0;
    // Components of kind V give 1 + 2 = 3 pieces and 100 + 200 = 300. ZVYKON stays 0 although both
    // components carry 5.
    QTest::newRow("product from components") << 2 << 0 << 0 << QString() << 3.0 << u"100.0000"_s << u"300.0000"_s << 0.0;
}

void TestPolozkyZakazky::recalculation()
{
    zakazka({30, u"Přepočet"_s});
    cenik(u"PZV"_s, {}, {}, {});
    Sql::exec(db(), u"update cenik set zvykon = 2 where cvyr = 'PZV'"_s);
    cenik(u"KCZK"_s, {}, {}, kc("7"));
    cenik(u"K0"_s, {}, {}, {});
    using R = ItemTreeFixture::Radek;
    // The row is taken by value so that it can be completed here before it is stored. In the
    // braces, the number after the code is the quantity and the next one the row total, not a unit
    // price.
    const auto pridej = [](R r, const QString &druh = u"S"_s, const QString &mj = u"ks"_s, double zvykon = 0) {
        r.druh = druh;
        r.mj = mj;
        r.zvykon = zvykon;
        radek(r);
    };
    pridej({30, 1, 0, 0, u"V1"_s});
    pridej({30, 1, 1, 0, u"K1"_s, 4, u"4"_s});
    pridej({30, 1, 1, 1, u"S1"_s, 2, u"100"_s}, u"S"_s, u"ks"_s, 10);
    pridej({30, 1, 1, 2, u"PZV"_s, 3, u"50"_s}, u"V"_s);
    pridej({30, 1, 2, 0, u"K2"_s, 4, u"4"_s});
    pridej({30, 1, 2, 1, u"S0"_s, 1, u"0"_s});
    pridej({30, 1, 3, 0, u"KCZK"_s, 1, u"0"_s}, u"S"_s, u"czk"_s);
    pridej({30, 1, 3, 1, u"S3"_s, 2, u"100"_s});
    pridej({30, 1, 3, 2, u"S4"_s, 3, u"50"_s});
    pridej({30, 1, 4, 0, u"K4"_s, 1, u"0"_s});
    pridej({30, 1, 4, 1, u"SV1"_s, 2, u"60"_s}, u"V"_s);
    pridej({30, 1, 4, 2, u"SV2"_s, 3, u"90"_s}, u"V"_s);
    pridej({30, 1, 5, 0, u"K0"_s, 1, u"9"_s}, u"S"_s, u"CZK"_s);
    pridej({30, 1, 5, 1, u"S5"_s, 1, u"10"_s});
    pridej({30, 2, 0, 0, u"V2"_s});
    pridej({30, 2, 1, 0, u"K21"_s, 1, u"100"_s}, u"V"_s, u"ks"_s, 5);
    pridej({30, 2, 2, 0, u"K22"_s, 2, u"200"_s}, u"V"_s, u"ks"_s, 5);

    QFETCH(int, p);
    QFETCH(int, k);
    QFETCH(int, s);
    PolozkyZakazky polozky;
    nacti(polozky, 30);
    naRadek(polozky, p, k, s);
    // Prepocitej works on the current row, hence naRadek before it. It returns the refusal text,
    // empty when the row was not refused.
    QTEST(polozky.Prepocitej(), "odmitnuti");
    const TPolozkaMD &r = radekNa(polozky, p, k, s);
    QTEST(r.MNOZ, "mnoz");
    QTEST(r.CENA.toDecimalText(), "cena");
    QTEST(r.CENA_CELK.toDecimalText(), "cenaCelk");
    QTEST(r.ZVYKON, "zvykon");
    QCOMPARE(r.VYS_ZVYKON, r.ZVYKON != 0 ? r.ZVYKON : 0.0);
    // The cursor stays on the recalculated row.
    QCOMPARE(polozky.Klic.poradi_p, p);
    QCOMPARE(polozky.Klic.poradi_k, k);
}

void TestPolozkyZakazky::positioningSearch_data()
{
    QTest::addColumn<QString>("trideni");
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<QString>("nalezeny");

    QTest::newRow("code prefix") << u"polozka"_s << u"M"_s << u"MOTOR"_s;
    // No code starts with Z or sorts after it, so the cursor is expected on the first row.
    QTest::newRow("code after the last") << u"polozka"_s << u"Z"_s << u"KABEL"_s;
    QTest::newRow("period") << u"obdobi"_s << u"202603"_s << u"SVORKA"_s;
}

void TestPolozkyZakazky::positioningSearch()
{
    zakazka({25, u"Hledání"_s});
    // Codes and periods rise together, so the rows stand in the same order under both sorts.
    for (const auto &[p, kod, obdobi] : std::initializer_list<std::tuple<int, const char *, int>>{
             {1, "KABEL", 202601}, {2, "MOTOR", 202602}, {3, "SVORKA", 202603}}) {
        radek({25, p, 0, 0, QString::fromLatin1(kod)});
        Sql::exec(db(), u"update polozky set obdobi = ? where zakazka = 25 and polozka = ?"_s, {obdobi, p});
    }
    PolozkyZakazky polozky;
    nacti(polozky, 25);
    QFETCH(QString, trideni);
    polozky.Trideni = itemSortOfKey(trideni);
    polozky.ProvedSQLs();
    QFETCH(QString, hodnota);
    polozky.najdi(hodnota);
    QTEST(polozky.Klic.cvyr, "nalezeny");
}

void TestPolozkyZakazky::textSearch()
{
    triVyrobky();
    PolozkyZakazky polozky;
    nacti(polozky, 20);
    polozky.nastavRadek(0);
    const int prvni = polozky.hledej(u"ck2"_s);
    QVERIFY(prvni > 0);
    // hledej returns a position among the shown rows, which zobrazene turns into an index into
    // radky. The lower-case text finds CK2, so the search ignores case.
    QCOMPARE(polozky.MD_Polozky.radky[static_cast<size_t>(polozky.zobrazene()[static_cast<size_t>(prvni)])].CVYR,
             u"CK2"_s);
    // hledej starts after the current row, so the cursor must be moved to the first match before
    // the next one can be found.
    polozky.nastavRadek(prvni);
    const int druhy = polozky.hledej(u"ck2"_s);
    QCOMPARE(druhy, prvni + 1);
    QCOMPARE(polozky.hledej(u"neni"_s), -1);
}

// Supplies main for the test. The moc output is included below because the Q_OBJECT class is
// defined in a source file, not a header.
QTEST_MAIN(TestPolozkyZakazky)
#include "tst_polozkyzakazky.moc"
