#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "orders/ZAK/ImportListModel.h"
#include "orders/logic/ItemImport.h"
#include "orders/logic/OrderItems.h"
#include "orders/ZAK/QZ_U_ZAK04.h"
#include "tests/orders/ZAK/ItemTreeFixture.h"
#include "tests/orders/ZAK/OrderFixture.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace OrderFixture;
using namespace ItemTreeFixture;

namespace
{
// The source order 50: product A (3 pieces) with component AK1 (1), its part
// AK1S1 (2) and an actual component AK3 with a delivery note; product B with
// BK1; an actual product S. The current order 51 (price group 3 by its own
// discount) holds product Z with component ZK1.
void zakazkyImportu()
{
    zakazka({50, u"Zdroj"_s});
    Zakazka cilova{51, u"Cíl"_s};
    cilova.typs = u"S"_s;
    cilova.sleva = 3;
    zakazka(cilova);
    radek({50, 1, 0, 0, u"A"_s, 3});
    radek({50, 1, 1, 0, u"AK1"_s, 1});
    radek({50, 1, 1, 1, u"AK1S1"_s, 2});
    Radek skutecna{50, 1, 2, 0, u"AK3"_s, 1};
    skutecna.puvod = u"S"_s;
    skutecna.dodlist = 9;
    radek(skutecna);
    radek({50, 2, 0, 0, u"B"_s, 1});
    radek({50, 2, 1, 0, u"BK1"_s, 4});
    Radek skutecny{50, 3, 0, 0, u"S"_s, 1};
    skutecny.puvod = u"S"_s;
    radek(skutecny);
    radek({51, 1, 0, 0, u"Z"_s});
    radek({51, 1, 1, 0, u"ZK1"_s});
    cenik(u"A"_s, kc("100"), kc("60"), kc("70"), kc("-10"));
    cenik(u"AK1"_s, kc("9"), kc("7"), kc("8"));
    cenik(u"AK1S1"_s, kc("3"), kc("1"), kc("2"));
    cenik(u"BK1"_s, kc("5"), kc("4"), kc("4.5"));
    // A supplier's row repeating an own code.
    Sql::exec(db(), u"insert into cenik (cvyr, nvyr, skupina, druh, kc_prodej, kc_vyrob) values "
                    "('A', 'Dodavatel A', 'D', 'S', 1, 1)"_s);
}


std::vector<TSeznamVyrobku> seznamS(const QString &kod, bool cely, bool komponenty, double mnoz = -1)
{
    std::vector<TSeznamVyrobku> seznam = SeznamVyrobku(50);
    for (TSeznamVyrobku &r : seznam)
        if (r.POLOZKA == kod) {
            r.X = cely;
            r.XX = komponenty;
            if (mnoz >= 0)
                r.MNOZ = mnoz;
        }
    return seznam;
}

// "p/k/s CODE mnoz cena celk" of the tree's rows added beyond the first count.
QStringList pridane(const PolozkyZakazky &polozky, size_t puvodne)
{
    QStringList radky;
    for (size_t i = puvodne; i < polozky.MD_Polozky.radky.size(); ++i) {
        const TPolozkaMD &r = polozky.MD_Polozky.radky[i];
        radky << u"%1/%2/%3 %4 %5 %6 %7"_s.arg(r.PORADI_P)
                     .arg(r.PORADI_K)
                     .arg(r.PORADI_S)
                     .arg(r.CVYR)
                     .arg(r.MNOZ)
                     .arg(r.CENA.toDecimalText(), r.CENA_CELK.toDecimalText());
    }
    return radky;
}
} // namespace

class TestImportPolozek : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void productList();
    void validation_data();
    void validation();
    void wholeProductScaled();
    void componentsOnlyUnderCurrentProduct();
    void windowImports();
    void windowRefusesWrongOrder();

private:
    TestDatabase m_database;
};

void TestImportPolozek::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

void TestImportPolozek::init()
{
    prihlas(u"spravce"_s, true);
    vycisti();
    zakazkyImportu();
}

void TestImportPolozek::productList()
{
    const std::vector<TSeznamVyrobku> seznam = SeznamVyrobku(50);
    QStringList kody;
    for (const TSeznamVyrobku &r : seznam)
        kody << u"%1 %2 %3/%4"_s.arg(r.POLOZKA).arg(r.PORADI_P).arg(r.MNOZ).arg(r.mnoz_puv);
    // Requested products only, by name; the actual product S is not listed.
    QCOMPARE(kody, (QStringList{u"A 1 3/3"_s, u"B 2 1/1"_s}));
    // The components and parts of A that are not actual deliveries: AK1, AK1S1 (not AK3).
    QCOMPARE(KomponentyVyrobku(50, 1).size(), size_t(2));
}

void TestImportPolozek::validation_data()
{
    QTest::addColumn<bool>("cely");
    QTest::addColumn<bool>("komponenty");
    QTest::addColumn<bool>("prazdny");
    QTest::addColumn<QString>("chyba");
    QTest::newRow("nothing marked") << false << false << false << u"Není označen žádný výrobek"_s;
    QTest::newRow("both kinds") << true << true << false
                                << u"Import samotných komponent nelze kombinovat s importem celého výrobku"_s;
    QTest::newRow("components into an empty tree") << false << true << true
                                                   << u"U zakázky ještě není uveden žádný výrobek"_s;
    QTest::newRow("whole product into an empty tree") << true << false << true << QString();
    QTest::newRow("components") << false << true << false << QString();
}

void TestImportPolozek::validation()
{
    QFETCH(bool, cely);
    QFETCH(bool, komponenty);
    QFETCH(bool, prazdny);
    std::vector<TSeznamVyrobku> seznam = SeznamVyrobku(50);
    seznam.at(0).X = cely;
    seznam.at(1).XX = komponenty;
    QTEST(KontrolaImportu(seznam, prazdny), "chyba");
}

void TestImportPolozek::wholeProductScaled()
{
    PolozkyZakazky polozky;
    nacti(polozky, 51);
    const size_t puvodne = polozky.MD_Polozky.radky.size();
    // 2 instead of 3: components and parts scaled by 2/3 to three decimals.
    ImportujPolozky(polozky, 50, seznamS(u"A"_s, true, false, 2));
    QCOMPARE(pridane(polozky, puvodne),
             (QStringList{// group 3 of the current order: 100 - 10 %
                          u"2/0/0 A 2 90.0000 180.0000"_s,
                          // 1 x 2/3, at the production price 8
                          u"2/2/0 AK1 0.667 8.0000 5.3400"_s,
                          // 2 x 2/3 at 2
                          u"2/2/1 AK1S1 1.333 2.0000 2.6700"_s,
                          // the actual component comes along (no price-list row)
                          u"2/3/0 AK3 0.667 0.0000 0.0000"_s}));
    const TPolozkaMD &skutecna = polozky.MD_Polozky.radky.back();
    QCOMPARE(skutecna.PUVOD, u"S"_s);
    QCOMPARE(skutecna.DODLIST, 9);
    QCOMPARE(skutecna.ID, Sql::value(db(), u"select id from polozky where cvyr = 'AK3'"_s).toLongLong());
    QCOMPARE(skutecna.PUVODNI_ZAKAZKA, 50);
    QCOMPARE(skutecna.KOMPONENTA, u"AK3"_s);
    QCOMPARE(polozky.MD_Polozky.radky[puvodne + 2].KOMPONENTA, u"AK1"_s);
    QCOMPARE(polozky.MD_Polozky.radky[puvodne + 2].POLOZKA, u"A"_s);
    // The counters take the last positions: the next new item follows them.
    QCOMPARE(polozky.Pocitadlo_p, 2);
    QCOMPARE(polozky.Pocitadlo_k, 3);
    QCOMPARE(polozky.Pocitadlo_s, 1);
    // Saved with the tree, the import lands as a product of its own.
    polozky.ProvedSQLs();
    polozky.UlozPolozky();
    QCOMPARE(strom(51), (QStringList{u"1/0/0 Z"_s, u"1/1/0 ZK1"_s, u"2/0/0 A"_s, u"2/1/0 AK1"_s, u"2/1/1 AK1S1"_s,
                                     u"2/2/0 AK3"_s}));
}

void TestImportPolozek::componentsOnlyUnderCurrentProduct()
{
    PolozkyZakazky polozky;
    nacti(polozky, 51);
    polozky.MD_Polozky.aktualni = polozky.MD_Polozky.najdi(1, 1, 0); // on ZK1 of product Z
    const size_t puvodne = polozky.MD_Polozky.radky.size();
    ImportujPolozky(polozky, 50, seznamS(u"B"_s, false, true));
    QCOMPARE(pridane(polozky, puvodne), QStringList{u"1/2/0 BK1 4 4.5000 18.0000"_s});
    QCOMPARE(polozky.MD_Polozky.radky.back().POLOZKA, u"Z"_s);
    QCOMPARE(polozky.Pocitadlo_p, 1);
    QCOMPARE(polozky.Pocitadlo_k, 2);
}

void TestImportPolozek::windowImports()
{
    PolozkyZakazky polozky;
    nacti(polozky, 51);
    TQZ_F_ZAK04 okno(nullptr);
    okno.Priprav(polozky);
    okno.E_ZAKAZKA->setText(u"50"_s);
    QVERIFY(okno.NactiZakazku());
    QCOMPARE(okno.Model->rowCount(), 2);
    // A whole product and the components of another: refused.
    okno.Model->prepni(okno.Model->index(0, ImportListModel::sloupec_vse));
    okno.Model->prepni(okno.Model->index(1, ImportListModel::sloupec_komp));
    okno.Provest();
    QCOMPARE(okno.StatusBar->TextChyba(),
             u"Import samotných komponent nelze kombinovat s importem celého výrobku"_s);
    QCOMPARE(okno.vol_zmena, 0);
    okno.ZrusitOznaceni();
    QVERIFY(!okno.MD_Seznam[0].X && !okno.MD_Seznam[1].XX);
    // Product B at 2 pieces typed in the quantity column.
    okno.Model->prepni(okno.Model->index(1, ImportListModel::sloupec_vse));
    QVERIFY(okno.Model->setData(okno.Model->index(1, ImportListModel::sloupec_mnoz), u"2"_s));
    QVERIFY(!okno.Model->setData(okno.Model->index(1, ImportListModel::sloupec_mnoz), u"dvě"_s));
    const size_t puvodne = polozky.MD_Polozky.radky.size();
    okno.Provest();
    QCOMPARE(okno.vol_zmena, 1);
    QCOMPARE(pridane(polozky, puvodne),
             (QStringList{u"2/0/0 B 2 0.0000 0.0000"_s, u"2/2/0 BK1 8 4.5000 36.0000"_s}));
}

void TestImportPolozek::windowRefusesWrongOrder()
{
    PolozkyZakazky polozky;
    nacti(polozky, 51);
    TQZ_F_ZAK04 okno(nullptr);
    for (const QString &text : {u"5x"_s, u"999"_s}) {
        okno.Priprav(polozky);
        okno.E_ZAKAZKA->setText(text);
        QVERIFY(!okno.NactiZakazku());
        QCOMPARE(okno.StatusBar->TextChyba(), u"Nesprávné číslo zakázky!"_s);
        QCOMPARE(okno.nactenaZakazka, 0);
    }
}

QTEST_MAIN(TestImportPolozek)
#include "tst_importpolozek.moc"
