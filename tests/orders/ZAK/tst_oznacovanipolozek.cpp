/*
 * Builds small orders in the test database, loads them into an item tree in memory, plays marking
 * steps on it and compares the codes of the rows that end up with X set. Marking works on the
 * current row, so helpers move the cursor before each single-row step. The mark, the products'
 * sort key and the stock left after write-off are then read straight from the rows. One test goes
 * through the window instead and registers a handler for the invoice, which cleanup() removes
 * again.
 */
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/VstupyFrame.h"
#include "orders/VstupyOrders.h"
#include "orders/logic/ItemMarking.h"
#include "orders/ZAK/OrderItemsModel.h"
#include "orders/ZAK/QZ_U_ZAK02.h"
#include "tests/orders/ZAK/ItemTreeFixture.h"
#include "tests/orders/ZAK/OrderFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QBrush>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace OrderFixture;
using namespace ItemTreeFixture;

namespace
{
// A product with two components (the second delivered) and a part, a second
// product with a component, and a delivered product.
void objednavka()
{
    // The numbers are order, product, component and part position; 0 means the level is not used.
    // {30, 1, 1, 1} is therefore part 1 of component 1 of product 1 in order 30.
    zakazka({30, u"Rozvaděč"_s});
    radek({30, 1, 0, 0, u"A"_s});
    radek({30, 1, 1, 0, u"AK1"_s});
    radek({30, 1, 1, 1, u"AK1S1"_s});
    // A non-zero dodlist is what makes a row delivered here; the marking cases expect AK2 and C to
    // stay without a mark because of it.
    Radek dodana{30, 1, 2, 0, u"AK2"_s};
    dodana.dodlist = 5;
    radek(dodana);
    radek({30, 2, 0, 0, u"B"_s});
    radek({30, 2, 1, 0, u"BK1"_s});
    Radek dodany{30, 3, 0, 0, u"C"_s};
    dodany.dodlist = 7;
    radek(dodany);
}


// Makes the row with the code current, as the grid does; false when it is not shown.
bool naKod(PolozkyZakazky &polozky, const QString &kod)
{
    // i is a position in the shown list and zobrazene()[i] the index into radky. The two differ
    // under a filter or another sort, and nastavRadek() takes the shown position.
    for (int i = 0; i < std::ssize(polozky.zobrazene()); ++i)
        if (polozky.MD_Polozky.radky[static_cast<size_t>(polozky.zobrazene()[static_cast<size_t>(i)])].CVYR == kod) {
            polozky.nastavRadek(i);
            return true;
        }
    return false;
}

QStringList oznacene(const PolozkyZakazky &polozky)
{
    // Reads the whole tree, hidden rows included, so a mark on a row the filter leaves out is
    // still found.
    QStringList kody;
    for (const TPolozkaMD &r : polozky.MD_Polozky.radky)
        if (r.X == u"X"_s)
            kody << r.CVYR;
    // Sorted so that the result does not depend on the tree's order; expected lists must be
    // written in sorted order too.
    kody.sort();
    return kody;
}

// Runs steps "space:CODE", "ctrl:CODE", "all", "none".
void proved(PolozkyZakazky &polozky, const QStringList &kroky)
{
    for (const QString &krok : kroky) {
        // "space:AK1" splits into "space" and "AK1"; "all" has no colon, so its code comes out
        // empty and is not used.
        const QString akce = krok.section(u':', 0, 0);
        const QString kod = krok.section(u':', 1);
        if (akce == u"all"_s) {
            OznacVse(polozky);
        } else if (akce == u"none"_s) {
            ZrusOznaceniVse(polozky);
        } else {
            // A single-row step acts on the current row, so the row must be shown and made current
            // first. The flag is true for "ctrl" only; "space" passes false.
            QVERIFY2(naKod(polozky, kod), qPrintable(kod));
            OznacPolozku(polozky, akce == u"ctrl"_s);
        }
    }
}

// Two products of the same stock goods on account 10 with 5 on the card.
void dvaVyrobkyNaSklade(PolozkyZakazky &polozky)
{
    zakazka({31, u"Sklad"_s});
    // Three rows share the code S1, with quantities 3, 3 and 1. K1 is there so that the last S1
    // can be a part under a component.
    radek({31, 1, 0, 0, u"S1"_s, 3});
    radek({31, 2, 0, 0, u"S1"_s, 3});
    radek({31, 2, 1, 0, u"K1"_s, 1});
    radek({31, 2, 1, 1, u"S1"_s, 1});
    nacti(polozky, 31, ItemTree::Whole);
    // Account and stock are written after the load, straight into the rows in memory, so that the
    // load cannot replace them.
    for (TPolozkaMD &r : polozky.MD_Polozky.radky) {
        r.UCET_ZASOB = 10;
        r.NA_SKLADE = 5;
    }
}

const TPolozkaMD &naPozici(const PolozkyZakazky &polozky, int p, int k, int s)
{
    // at() checks the range, so an index outside the rows throws instead of reading past the
    // vector.
    return polozky.MD_Polozky.radky.at(static_cast<size_t>(polozky.MD_Polozky.najdi(p, k, s)));
}
} // namespace

class TestOznacovaniPolozek : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void marking_data();
    void marking();
    void markingKeepsTreeFilterAndSort();
    void stockAfterWriteOff();
    void takeOverHandsMarkedRows();
    void restrictedUserMarksShownRowsOnly();

private:
    TestDatabase m_database;
};

void TestOznacovaniPolozek::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    RegistrujOrders();
}

void TestOznacovaniPolozek::init()
{
    // Qt Test calls this before each data row too, so marking() can build order 30 anew for every
    // case.
    prihlas(u"spravce"_s, true);
    vycisti();
}

void TestOznacovaniPolozek::cleanup()
{
    // The handler of takeOverHandsMarkedRows() captures that test's locals by reference, so it
    // must not stay registered once the test has returned.
    VstupyFrame::Fakturace::FakturaZeZakazky.zrus();
}

void TestOznacovaniPolozek::marking_data()
{
    QTest::addColumn<QStringList>("kroky");
    QTest::addColumn<QStringList>("oznacene");
    QTest::newRow("space on a component of an unmarked product pulls the product row")
        << QStringList{u"space:AK1"_s} << QStringList{u"A"_s, u"AK1"_s};
    // The two keys differ here: Space on AK1 also marks product A, while Ctrl+Space leaves both
    // alone.
    QTest::newRow("ctrl+space on a component of an unmarked product does nothing")
        << QStringList{u"ctrl:AK1"_s} << QStringList{};
    QTest::newRow("ctrl+space on a product marks its undelivered rows")
        << QStringList{u"ctrl:A"_s} << QStringList{u"A"_s, u"AK1"_s, u"AK1S1"_s};
    QTest::newRow("space on a product marks the product row only") << QStringList{u"space:A"_s}
                                                                    << QStringList{u"A"_s};
    // Unlike a component, a part does not pull its product in; the product has to be marked first.
    QTest::newRow("space on a part of an unmarked product does nothing") << QStringList{u"space:AK1S1"_s}
                                                                          << QStringList{};
    QTest::newRow("space on a part of a marked product marks it")
        << QStringList{u"space:A"_s, u"space:AK1S1"_s} << QStringList{u"A"_s, u"AK1S1"_s};
    // The second Space takes back the mark of AK1 only. Product A, pulled in by the first one,
    // keeps its mark.
    QTest::newRow("space twice on a component leaves the product")
        << QStringList{u"space:AK1"_s, u"space:AK1"_s} << QStringList{u"A"_s};
    // Only the component loses its mark; its part AK1S1 stays marked under it.
    QTest::newRow("space on a component of a marked product unmarks it")
        << QStringList{u"ctrl:A"_s, u"space:AK1"_s} << QStringList{u"A"_s, u"AK1S1"_s};
    QTest::newRow("ctrl+space on a marked product unmarks every row")
        << QStringList{u"ctrl:A"_s, u"ctrl:A"_s} << QStringList{};
    QTest::newRow("space on a marked product unmarks its rows")
        << QStringList{u"ctrl:A"_s, u"space:A"_s} << QStringList{};
    // The refused component does not pull its product either, so the list is empty and not just
    // "A".
    QTest::newRow("a delivered component is never marked") << QStringList{u"space:AK2"_s} << QStringList{};
    QTest::newRow("a delivered product is never marked") << QStringList{u"ctrl:C"_s} << QStringList{};
    QTest::newRow("mark all skips delivered rows")
        << QStringList{u"all"_s} << QStringList{u"A"_s, u"AK1"_s, u"AK1S1"_s, u"B"_s, u"BK1"_s};
    QTest::newRow("unmark all") << QStringList{u"all"_s, u"none"_s} << QStringList{};
}

void TestOznacovaniPolozek::marking()
{
    QFETCH(QStringList, kroky);
    objednavka();
    PolozkyZakazky polozky;
    nacti(polozky, 30, ItemTree::Whole);
    proved(polozky, kroky);
    // In the loop below vyrobek_X is the reverse of the mark: empty on a marked product and "X" on
    // an unmarked one, so ascending order puts marked products first.
    QTEST(oznacene(polozky), "oznacene");
    // The mark's sort key follows the marks set by product and cleared by unmarking.
    for (const TPolozkaMD &r : polozky.MD_Polozky.radky)
        if (r.TYP.isEmpty())
            QCOMPARE(r.vyrobek_X, r.X == u"X"_s ? QString() : u"X"_s);
}

void TestOznacovaniPolozek::markingKeepsTreeFilterAndSort()
{
    objednavka();
    PolozkyZakazky polozky;
    nacti(polozky, 30, ItemTree::Products);
    polozky.Trideni = ItemSort::Marked;
    // The new sort takes effect when the list is built again. Three of the seven rows are shown:
    // A, B and C.
    polozky.ProvedSQLs();
    QCOMPARE(polozky.zobrazene().size(), size_t(3));
    proved(polozky, {u"ctrl:B"_s});
    // The components were marked while the tree filter was off; it is on again.
    QCOMPARE(oznacene(polozky), (QStringList{u"B"_s, u"BK1"_s}));
    QVERIFY(!polozky.omezFiltr);
    QCOMPARE(polozky.zobrazene().size(), size_t(3));
    // "Označené" puts the marked product first and the cursor stays on it.
    const TPolozkaMD &prvni = polozky.MD_Polozky.radky[static_cast<size_t>(polozky.zobrazene().front())];
    QCOMPARE(prvni.CVYR, u"B"_s);
    QCOMPARE(polozky.Klic.cvyr, u"B"_s);
}

void TestOznacovaniPolozek::stockAfterWriteOff()
{
    PolozkyZakazky polozky;
    dvaVyrobkyNaSklade(polozky);
    // The model reads the same tree object, so one model can be asked again after each change of
    // marks.
    const OrderItemsModel model(polozky, nullptr);
    const auto cerveny = [&](int p, int k, int s) {
        const qsizetype i = polozky.MD_Polozky.najdi(p, k, s);
        const auto &zobrazene = polozky.zobrazene();
        // The model's row is a position in the shown list, so the index into radky has to be
        // looked up there first.
        const auto radek = std::find(zobrazene.cbegin(), zobrazene.cend(), i) - zobrazene.cbegin();
        const QVariant barva = model.data(model.index(static_cast<int>(radek), 0), Qt::ForegroundRole);
        return barva.isValid() && barva.value<QBrush>().color() == QColor(Qt::red);
    };
    const auto mezernikNa = [&](int p, int k, int s) {
        // Rows are addressed by position because naKod() would stop at the first S1. The key is
        // loaded after the current index changes, so both name the same row when OznacPolozku()
        // runs.
        polozky.MD_Polozky.aktualni = polozky.MD_Polozky.najdi(p, k, s);
        polozky.Klic.Nacti(polozky.MD_Polozky);
        OznacPolozku(polozky, false);
    };

    // Two products of 3 each against 5 on stock.
    mezernikNa(1, 0, 0);
    mezernikNa(2, 0, 0);
    // Both rows show the shared result 5 - (3 + 3) = -1, as text with a decimal comma and three
    // places; skladOdpisNum holds the same value as a number.
    QCOMPARE(naPozici(polozky, 1, 0, 0).skladOdpis, u"-1,000"_s);
    QCOMPARE(naPozici(polozky, 2, 0, 0).skladOdpis, u"-1,000"_s);
    QCOMPARE(naPozici(polozky, 2, 0, 0).skladOdpisNum, -1.0);
    QVERIFY(cerveny(1, 0, 0));
    QVERIFY(cerveny(2, 0, 0));

    // Unmarking one leaves the other with 5 - 3.
    mezernikNa(1, 0, 0);
    QCOMPARE(naPozici(polozky, 1, 0, 0).skladOdpis, QString());
    QCOMPARE(naPozici(polozky, 2, 0, 0).skladOdpis, u"2,000"_s);
    QVERIFY(!cerveny(1, 0, 0));
    QVERIFY(!cerveny(2, 0, 0));

    // A marked part of the same code counts, but shows nothing itself.
    mezernikNa(2, 1, 1);
    QCOMPARE(naPozici(polozky, 2, 1, 1).X, u"X"_s);
    // 5 - 3 for the product - 1 for the part = 1.
    QCOMPARE(naPozici(polozky, 2, 0, 0).skladOdpis, u"1,000"_s);
    QCOMPARE(naPozici(polozky, 2, 1, 1).skladOdpis, QString());

    // Another stock account is left out of the sum.
    polozky.MD_Polozky.radky[static_cast<size_t>(polozky.MD_Polozky.najdi(2, 1, 1))].UCET_ZASOB = 132;
    // The account was changed directly in the row, so the sums are worked out again by hand. The
    // part on account 132 drops out and 5 - 3 = 2 remains; K1 is unmarked and gets no entry.
    const MemDat memDat = SkladPoOdpisu(polozky);
    QCOMPARE(memDat.size(), size_t(1));
    QCOMPARE(memDat.at(u"S1"_s).rozdil, 2.0);
    QCOMPARE(naPozici(polozky, 2, 0, 0).skladOdpis, u"2,000"_s);
}

void TestOznacovaniPolozek::takeOverHandsMarkedRows()
{
    objednavka();
    uzivatelSPravy(u"fakt"_s,
                   {{u"ZAK02"_s, u"PANZ"_s}, {u"ZAK02-PREVZIT"_s, u"PA"_s}, {u"ZAK02-FAKPOL"_s, u"PA"_s}});
    int zakazkaFaktury = 0;
    QStringList predane;
    // The handler captures this by reference, so the test can switch its answer between two
    // triggers.
    bool zauctovano = true;
    VstupyFrame::Fakturace::FakturaZeZakazky.registruj([&](int zak, TPolozkyMDData &radky) {
        zakazkaFaktury = zak;
        for (const TPolozkaMD &r : radky.radky)
            if (r.X == u"X"_s && (r.TYP.isEmpty() || r.TYP == u"K"_s))
                predane << r.CVYR;
        return zauctovano;
    });
    TQZ_F_ZAK02 okno(nullptr);
    QVERIFY(okno.Priprav(u"PROHLIZENI"_s, 30, u"Rozvaděč"_s));
    okno.NastavKlic(itemTreeKey(ItemTree::Whole));
    QVERIFY(okno.APrevzeti->isEnabled());
    QVERIFY(okno.AOznacitVyrobek->isEnabled());

    // Nothing is marked yet: the action ends with the status bar message and the handler is not
    // called, which leaves zakazkaFaktury at 0.
    okno.APrevzeti->trigger();
    QCOMPARE(okno.StatusBar->TextChyba(), u"Nejsou označeny žádné položky!"_s);
    QCOMPARE(zakazkaFaktury, 0);

    // Ctrl+Space on A through the window, then Space on B.
    QVERIFY(naKod(okno.Polozky, u"A"_s));
    okno.ProvedSQLs();
    okno.AOznacitVyrobek->trigger();
    QVERIFY(naKod(okno.Polozky, u"B"_s));
    okno.ProvedSQLs();
    okno.AOznacit->trigger();
    // Ctrl+Space took A with its undelivered rows, Space took B alone, so BK1 is missing.
    QCOMPARE(oznacene(okno.Polozky), (QStringList{u"A"_s, u"AK1"_s, u"AK1S1"_s, u"B"_s}));

    zauctovano = false;
    okno.APrevzeti->trigger();
    QCOMPARE(zakazkaFaktury, 30);
    predane.sort();
    // Four rows are marked but three are noted: the handler leaves out AK1S1 because its TYP is
    // neither empty nor "K".
    QCOMPARE(predane, (QStringList{u"A"_s, u"AK1"_s, u"B"_s}));
    // Not booked: the marks stay.
    QCOMPARE(oznacene(okno.Polozky).size(), qsizetype(4));

    zauctovano = true;
    okno.APrevzeti->trigger();
    // Booked: the tree was loaded anew, without marks.
    QVERIFY(oznacene(okno.Polozky).isEmpty());
}

void TestOznacovaniPolozek::restrictedUserMarksShownRowsOnly()
{
    zakazka({32, u"Omezená"_s});
    radek({32, 1, 0, 0, u"N1"_s, 1, u"0"_s, u"N"_s});
    radek({32, 2, 0, 0, u"U1"_s, 1, u"0"_s, u"U"_s});
    PolozkyZakazky polozky;
    // Set before the load. The rows differ in their last value, "N" and "U", and mark all then
    // reaches only N1.
    polozky.jenNeuctovane = true;
    nacti(polozky, 32, ItemTree::Whole);
    OznacVse(polozky);
    QCOMPARE(oznacene(polozky), QStringList{u"N1"_s});
}

// Makes this file a program of its own. The moc output is included below because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TestOznacovaniPolozek)
#include "tst_oznacovanipolozek.moc"
