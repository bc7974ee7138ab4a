/*
 * Checks an in-memory table of order rows addressed by three position numbers: product, component
 * and part. The helpers build a fixed seven-row table, and keyOn() turns a row index into a key;
 * the tests then hand key and table to the records under test and compare the rows and the current
 * index left behind. The database supplies only the stock account parameter and one price-list
 * item. initTestCase() must therefore connect and store that item first, and init() writes the
 * parameter again before each test.
 */
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "records/TCenik.h"
#include "records/TPolozkyKlic.h"
#include "records/TPolozkyMD.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

// Lets QTest::addColumn and QFETCH carry a whole table as a column of test data.
Q_DECLARE_METATYPE(TPolozkyMDData)

// The item tree of an order being edited: search, scans, the delete of a
// subtree, and a new item placed under its parent and written with its own
// code and its price-list item's power values.
class TestOrderItemTree : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void najdi_data();
    void najdi();
    void vymazDeletesSubtree_data();
    void vymazDeletesSubtree();
    void scans();
    void newPartUnderComponent();
    void updateRewritesItemAtItsPositions();
    void stockAccountParameterMustBeWhole();

private:
    // Fetched at each call, because the connection is opened only in initTestCase().
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    static void setStockAccount(const QString &value);
    TestDatabase m_database;
};

namespace
{
using Positions = QList<int>;

// The type follows from the deepest position that is not zero: (1, 1, 2) gives S, (1, 2, 0) gives
// K and (2, 0, 0) an empty type.
TPolozkaMD node(int p, int k, int s, const QString &kod)
{
    TPolozkaMD r;
    r.PORADI_P = p;
    r.PORADI_K = k;
    r.PORADI_S = s;
    r.TYP = s ? QStringLiteral("S") : k ? QStringLiteral("K") : QString();
    // The same code goes into both columns, so the search tests can look in POLOZKA while codes()
    // reads CVYR.
    r.CVYR = kod;
    r.POLOZKA = kod;
    return r;
}

// Products 1 and 2; product 1 has components 1 and 2, component 1 parts 1 and 2.
TPolozkyMDData tree()
{
    // Rows stand in position order, each parent directly before its children. Tests address them
    // by index: 1 is K11, 4 is K12, 5 is P2 and 6 is K21, so a row added in the middle shifts
    // those numbers.
    return {{node(1, 0, 0, QStringLiteral("P1")), node(1, 1, 0, QStringLiteral("K11")),
             node(1, 1, 1, QStringLiteral("S111")), node(1, 1, 2, QStringLiteral("S112")),
             node(1, 2, 0, QStringLiteral("K12")), node(2, 0, 0, QStringLiteral("P2")),
             node(2, 1, 0, QStringLiteral("K21"))},
            0};
}

// One list for the three positions lets a single QCOMPARE check the whole key.
Positions positionsOf(const TPolozkyKlic &klic)
{
    return {klic.poradi_p, klic.poradi_k, klic.poradi_s};
}

QStringList codes(const TPolozkyMDData &data)
{
    QStringList result;
    for (const TPolozkaMD &r : data.radky)
        result << r.CVYR;
    return result;
}

// Moves the table's current row to the index as a side effect, since Nacti() loads the key from
// the current row. Calls made later with the same table start from that row.
TPolozkyKlic keyOn(TPolozkyMDData &data, qsizetype index)
{
    data.aktualni = index;
    TPolozkyKlic klic;
    klic.Nacti(data);
    return klic;
}
} // namespace

void TestOrderItemTree::initTestCase()
{
    // The engine check and the connection come before the price-list item, whose Zapis() needs an
    // open database.
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniUzivatel = QStringLiteral("tester");
    // newPartUnderComponent() expects this number in the new part's stredisko.
    Relace().AktualniStredisko = 3000;
    Relace().AktualniObdobi = QStringLiteral("202612");
    TCenik cenik;
    // The one price-list item. Its code SOUC and the values 12, 3 and 7 are what
    // newPartUnderComponent() expects to find copied into the written row.
    cenik.cvyr = QStringLiteral("SOUC");
    cenik.nvyr = QStringLiteral("Jistič");
    cenik.zvykon = 12;
    cenik.vvykon = 3;
    cenik.fproud = 7;
    cenik.Zapis(AkceNew);
}

void TestOrderItemTree::init()
{
    // Restores a whole number before every test and data row, so the "3,5" of
    // stockAccountParameterMustBeWhole() cannot reach another test.
    setStockAccount(QStringLiteral("311"));
}

void TestOrderItemTree::setStockAccount(const QString &value)
{
    // Deleting first keeps a single parameter row however often this runs.
    Sql::exec(db(), QStringLiteral("delete from zaklparam"));
    Sql::exec(db(), QStringLiteral("insert into zaklparam (kod, poradi, hodnota) values (?, ?, ?)"),
              {QStringLiteral("UCET_ZASOB"), 1, value});
}

// The rows use druh Z for text, N for a number and D for a date. In each case the search takes the
// first row whose value is not below the sought one, and the table's first row when there is none.
void TestOrderItemTree::najdi_data()
{
    QTest::addColumn<QString>("sloupec");
    QTest::addColumn<QString>("hodnota");
    QTest::addColumn<QString>("druh");
    QTest::addColumn<TPolozkyMDData>("tabulka");
    QTest::addColumn<Positions>("nalezeno");

    // The current row is the last one, index 2, so that najdi() can tell whether a search moved
    // it.
    TPolozkyMDData products{{node(1, 0, 0, QStringLiteral("AA1")), node(2, 0, 0, QStringLiteral("AB7")),
                             node(3, 0, 0, QStringLiteral("AC"))},
                            2};
    // "AA1" sorts before "AB" and "AB7" does not, so product 2 is found.
    QTest::newRow("text prefix") << QStringLiteral("POLOZKA") << QStringLiteral("AB") << QStringLiteral("Z")
                                 << products << Positions{2, 0, 0};
    // Lower-case letters sort after capitals, so all three codes lie before "ab" and the search
    // falls back to product 1. Ignoring case would give product 2. The column name is in lower
    // case too and must still be recognised.
    QTest::newRow("text compared case-sensitively") << QStringLiteral("polozka") << QStringLiteral("ab")
                                                    << QStringLiteral("Z") << products << Positions{1, 0, 0};
    TPolozkyMDData alone{{node(1, 0, 0, QStringLiteral("AA1"))}, 0};
    QTest::newRow("none at or after: the first") << QStringLiteral("POLOZKA") << QStringLiteral("AB")
                                                 << QStringLiteral("Z") << alone << Positions{1, 0, 0};

    TPolozkyMDData periods = products;
    periods.radky[0].OBDOBI = 202601;
    periods.radky[1].OBDOBI = 202612;
    periods.radky[2].OBDOBI = 202605;
    // Both 202612 and 202605 are at least 202603. The nearer one is in row 3, but row 2 comes
    // first in the table and wins.
    QTest::newRow("period: first in the table's order")
        << QStringLiteral("OBDOBI") << QStringLiteral("202603") << QStringLiteral("N") << periods
        << Positions{2, 0, 0};

    TPolozkyMDData dates = products;
    dates.radky[0].DAT_POZ = QDateTime(QDate(2026, 1, 10), QTime(0, 0));
    dates.radky[1].DAT_POZ = QDateTime(QDate(2026, 2, 20), QTime(0, 0));
    dates.radky[2].DAT_POZ = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    // 10 January is before 15 February, so 20 February is the first match.
    QTest::newRow("date not before") << QStringLiteral("DAT_POZ") << QStringLiteral("15.2.2026")
                                     << QStringLiteral("D") << dates << Positions{2, 0, 0};
    // An equal date counts as found; 20 February is still too early.
    QTest::newRow("date on the day") << QStringLiteral("DAT_POZ") << QStringLiteral("1.3.2026")
                                     << QStringLiteral("D") << dates << Positions{3, 0, 0};
}

void TestOrderItemTree::najdi()
{
    QFETCH(QString, sloupec);
    QFETCH(QString, hodnota);
    QFETCH(QString, druh);
    QFETCH(TPolozkyMDData, tabulka);
    QFETCH(Positions, nalezeno);
    TPolozkyKlic klic;
    klic.Najdi(sloupec, hodnota, tabulka, druh);
    QCOMPARE(positionsOf(klic), nalezeno);
    QCOMPARE(tabulka.aktualni, qsizetype(tabulka.radky.size() > 1 ? 2 : 0)); // the table does not move

    // An empty table has no first row to fall back on, so the key keeps its 9.
    TPolozkyKlic unchanged;
    unchanged.poradi_p = 9;
    unchanged.Najdi(sloupec, hodnota, TPolozkyMDData(), druh);
    QCOMPARE(unchanged.poradi_p, 9);
}

void TestOrderItemTree::vymazDeletesSubtree_data()
{
    // The columns give the index of the row to delete in tree(), the codes that remain in order,
    // and the code of the row that is current afterwards.
    QTest::addColumn<qsizetype>("polozka");
    QTest::addColumn<QStringList>("zbyva");
    QTest::addColumn<QString>("aktualni");
    // Rows 0 to 4 go, and P2, the first row after the subtree, becomes current.
    QTest::newRow("product with its components and parts")
        << qsizetype(0) << QStringList{QStringLiteral("P2"), QStringLiteral("K21")} << QStringLiteral("P2");
    QTest::newRow("component with its parts") << qsizetype(1)
                                              << QStringList{QStringLiteral("P1"), QStringLiteral("K12"),
                                                             QStringLiteral("P2"), QStringLiteral("K21")}
                                              << QStringLiteral("K12");
    // A part has nothing below it, so its sibling S112 stays and becomes current.
    QTest::newRow("part alone") << qsizetype(2) << QStringList{QStringLiteral("P1"),   QStringLiteral("K11"),
                                                               QStringLiteral("S112"), QStringLiteral("K12"),
                                                               QStringLiteral("P2"),   QStringLiteral("K21")}
                                << QStringLiteral("S112");
    // No row follows the deleted one, so the current row falls back to the one before it.
    QTest::newRow("last item") << qsizetype(6) << QStringList{QStringLiteral("P1"),   QStringLiteral("K11"),
                                                              QStringLiteral("S111"), QStringLiteral("S112"),
                                                              QStringLiteral("K12"),  QStringLiteral("P2")}
                               << QStringLiteral("P2");
}

void TestOrderItemTree::vymazDeletesSubtree()
{
    QFETCH(qsizetype, polozka);
    QFETCH(QStringList, zbyva);
    QFETCH(QString, aktualni);
    TPolozkyMDData data = tree();
    keyOn(data, polozka).Vymaz(data);
    QCOMPARE(codes(data), zbyva);
    QCOMPARE(data.aktualniRadek().CVYR, aktualni);
}

void TestOrderItemTree::scans()
{
    TPolozkyMDData data = tree();
    const TPolozkyKlic onProduct1 = keyOn(data, 0);
    // This leaves the current row on P2, so the scans for product 1 below must go by the key's
    // positions and not by the current row.
    const TPolozkyKlic onProduct2 = keyOn(data, 5);
    QVERIFY(!onProduct1.ExistujiKomponentySDodacimiListuUPolozky(data));
    data.radky[4].DODLIST = 55; // component 2 of product 1 delivered
    QVERIFY(onProduct1.ExistujiKomponentySDodacimiListuUPolozky(data));
    QVERIFY(!onProduct2.ExistujiKomponentySDodacimiListuUPolozky(data));

    QVERIFY(!onProduct1.ExistujiOznacenePolozky(data));
    data.radky[1].X = QStringLiteral("X"); // a component of product 1 selected
    QVERIFY(onProduct1.ExistujiOznacenePolozky(data));
    // A marked component does not count as a marked parent; only the product's own row, marked
    // next, changes the answer.
    QVERIFY(!onProduct1.JeNadrizenaPolozkaOznacena(data, 1));
    data.radky[0].X = QStringLiteral("X");
    QVERIFY(onProduct1.JeNadrizenaPolozkaOznacena(data, 1));
    // The number passed in picks the product, although the key stands on product 1.
    QVERIFY(!onProduct1.JeNadrizenaPolozkaOznacena(data, 2));
    QVERIFY(!onProduct1.ExistujiOznacenePolozky(TPolozkyMDData()));
}

void TestOrderItemTree::newPartUnderComponent()
{
    TPolozkyMDData data = tree();
    data.radky[1].NVYR = QStringLiteral("Komponenta 11");
    data.radky[1].OBDOBI = 202510;
    data.radky[1].POLOZKA_N = QStringLiteral("Produkt 1");
    // node() put K11 here; a real component row names its product, which the new part is to
    // inherit.
    data.radky[1].POLOZKA = QStringLiteral("P1");
    const TPolozkyKlic onComponent = keyOn(data, 1);

    TPolozkyMD part;
    // Set before Init() to show that Init() keeps it. Zapis() then leaves it out of the row, which
    // holds 0.
    part.puvodni_zakazka = 17;
    part.Init(AkceNewSoucastka, onComponent);
    QCOMPARE(part.typ, QStringLiteral("S"));
    // Product and component positions come from the key, while the part's own position stays 0
    // until the caller gives one.
    QCOMPARE((Positions{part.poradi_p, part.poradi_k, part.poradi_s}), (Positions{1, 1, 0}));
    QCOMPARE(part.obdobi, 202510);
    QCOMPARE(part.polozka_n, QStringLiteral("Produkt 1"));
    // The parent row's own code and name, CVYR and NVYR, become the part's component code and
    // name.
    QCOMPARE(part.komponenta, QStringLiteral("K11"));
    QCOMPARE(part.komponenta_n, QStringLiteral("Komponenta 11"));
    QCOMPARE(part.ucet_zasob, 311);
    QCOMPARE(part.puvod, QStringLiteral("P"));
    QCOMPARE(part.stredisko, 3000);
    QCOMPARE(part.puvodni_zakazka, 17);

    // Positions 1 and 2 under K11 are taken by S111 and S112.
    part.poradi_s = 3; // given by the window
    part.soucastka = QStringLiteral("SOUC");
    part.soucastka_n = QStringLiteral("Jistič");
    part.cena = Money::fromRaw(123456);
    part.roz_x = 1.234567;
    part.Zapis(data, AkceNew);
    QCOMPARE(data.radky.size(), size_t(8));
    const TPolozkaMD &written = data.aktualniRadek();
    // The row's own code comes from the field that fits the type: soucastka for a part, komponenta
    // for the component written further down.
    QCOMPARE(written.CVYR, QStringLiteral("SOUC"));
    QCOMPARE(written.NVYR, QStringLiteral("Jistič"));
    QCOMPARE(written.POLOZKA, QStringLiteral("P1"));
    QCOMPARE(written.KOMPONENTA, QStringLiteral("K11"));
    QCOMPARE(written.CEN_ZVYKON, 12.0);
    QCOMPARE(written.CEN_VVYKON, 3.0);
    QCOMPARE(written.CEN_FPROUD, 7.0);
    // Rounded to four decimals: 1.234567 becomes 1.2346.
    QCOMPARE(written.ROZ_X, 1.2346);
    QCOMPARE(written.CENA, Money::fromRaw(123456));
    QCOMPARE(written.UZIV, QStringLiteral("tester"));
    QCOMPARE(written.PUVODNI_ZAKAZKA, 0); // not written

    TPolozkyMD component;
    component.Init(AkceNewKomponenta, keyOn(data, 0));
    QCOMPARE(component.typ, QStringLiteral("K"));
    QCOMPARE(component.polozka, QStringLiteral("P1"));
    component.komponenta = QStringLiteral("NENI");
    component.Zapis(data, AkceNew);
    QCOMPARE(data.aktualniRadek().CVYR, QStringLiteral("NENI"));
    // An unknown code is no error: the row is written with zero power values.
    QCOMPARE(data.aktualniRadek().CEN_ZVYKON, 0.0); // not in the price list
}

void TestOrderItemTree::updateRewritesItemAtItsPositions()
{
    TPolozkyMDData data = tree();
    TPolozkyKlic klic = keyOn(data, 0);
    // The positions are set by hand to K12, so Nacti() has to find the row itself and make it
    // current, at index 4.
    klic.poradi_p = 1;
    klic.poradi_k = 2;
    klic.poradi_s = 0;
    TPolozkyMD item;
    item.Nacti(klic, data);
    QCOMPARE(data.aktualni, qsizetype(4));
    QCOMPARE(item.typ, QStringLiteral("K"));
    item.komponenta = QStringLiteral("K12B");
    item.mnoz = 4;
    item.Zapis(data, AkceUpdate);
    QCOMPARE(data.radky.size(), size_t(7));
    QCOMPARE(data.radky[4].CVYR, QStringLiteral("K12B"));
    QCOMPARE(data.radky[4].MNOZ, 4.0);

    // Position (1, 9, 0) does not exist in the table. Reading it gives defaults, but updating it
    // must raise and must not append a row.
    klic.poradi_k = 9;
    TPolozkyMD missing;
    missing.Nacti(klic, data); // not there: the defaults of a new item
    QCOMPARE(missing.typ, QString());
    QCOMPARE(missing.ucet_zasob, 311);
    missing.poradi_p = 1;
    missing.poradi_k = 9;
    QVERIFY_THROWS_EXCEPTION(VelorError, missing.Zapis(data, AkceUpdate));
    QCOMPARE(data.radky.size(), size_t(7));
}

void TestOrderItemTree::stockAccountParameterMustBeWhole()
{
    // A readable decimal number that is not whole. Init() has to raise instead of cutting it to 3.
    setStockAccount(QStringLiteral("3,5"));
    TPolozkyMD item;
    QVERIFY_THROWS_EXCEPTION(VelorError, item.Init(AkceNew, TPolozkyKlic()));
}

// Runs without a GUI application. The .moc include below is needed because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_GUILESS_MAIN(TestOrderItemTree)
#include "tst_orderitemtree.moc"
