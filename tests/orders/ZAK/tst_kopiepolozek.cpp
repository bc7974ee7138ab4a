/*
 * Exercises copying marked items of one order to the end of another, both by calling
 * KopirujPolozky directly and through the window TQZ_F_ZAK03. The fixture rebuilds source order 40
 * and target order 41 before every test and data row. A test loads order 40 into an in-memory
 * tree, marks rows by position, starts the copy and reads order 41 back from the database. The
 * failure tests hold a lock on the target or make a write fail, then check that order 41 still has
 * its two original rows.
 */
#include "core/VelorError.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "orders/logic/ItemCopy.h"
#include "orders/logic/ItemMarking.h"
#include "orders/logic/OrderItems.h"
#include "orders/ZAK/QZ_U_ZAK03.h"
#include "tests/orders/ZAK/ItemTreeFixture.h"
#include "tests/orders/ZAK/OrderFixture.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace OrderFixture;
using namespace ItemTreeFixture;

namespace
{
// The source order 40: product A (2 pieces) with component AK1 (4 at 10,00)
// and its part AK1S1 (6 at 5,00), component AK2 with part AK2S1; product B
// with BK1. The target order 41 has products at positions 1 and 3.
void zakazkyKopie()
{
    zakazka({40, u"Zdroj"_s});
    zakazka({41, u"Cíl"_s});
    for (const auto &[p, k, s, kod, mnoz, cena] :
         std::initializer_list<std::tuple<int, int, int, const char *, double, const char *>>{
             {1, 0, 0, "A", 2, "100"},
             {1, 1, 0, "AK1", 4, "10"},
             {1, 1, 1, "AK1S1", 6, "5"},
             {1, 2, 0, "AK2", 1, "7"},
             {1, 2, 1, "AK2S1", 3, "0.3333"},
             {2, 0, 0, "B", 1, "50"},
             {2, 1, 0, "BK1", 2, "4"}}) {
        radek({40, p, k, s, QString::fromLatin1(kod), mnoz});
        // The total is price times quantity rounded to two decimals: AK2S1 has 0.3333 x 3 = 0.9999
        // and stores 1.00. The row is matched by code, so codes must stay unique within order 40.
        Sql::exec(db(), u"update polozky set cena = ?, cena_celk = ? where zakazka = 40 and cvyr = ?"_s,
                  {kc(cena).toSql(), kc(cena).timesRounded(mnoz, 2).toSql(), QString::fromLatin1(kod)});
    }
    // The gap at position 2 matters: a copied product must land at 4, after the last position, not
    // at 2 or 3. The totals 30 and 20 enter the sales sum in targetValuesRecomputed.
    radek({41, 1, 0, 0, u"X"_s, 1, u"30"_s});
    radek({41, 3, 0, 0, u"Y"_s, 2, u"20"_s});
}


// The reference points into the tree's own rows, so a change made through it is what
// KopirujPolozky later reads. at() throws for a position outside the rows instead of touching
// foreign memory.
TPolozkaMD &radekNa(PolozkyZakazky &polozky, int p, int k, int s)
{
    return polozky.MD_Polozky.radky.at(static_cast<size_t>(polozky.MD_Polozky.najdi(p, k, s)));
}

// Marks are set in memory and add to those already there; the database is not changed.
void oznac(PolozkyZakazky &polozky, std::initializer_list<std::tuple<int, int, int>> pozice)
{
    for (const auto &[p, k, s] : pozice)
        radekNa(polozky, p, k, s).X = u"X"_s;
}

// "mnoz cena_celk" of the target's row at the positions.
QString hodnoty(int p, int k, int s)
{
    QSqlQuery dotaz = Sql::exec(db(),
                                u"select mnoz, cena_celk from polozky where zakazka = 41 and polozka = ? and "
                                "komponenta = ? and soucastka = ?"_s,
                                {p, k, s});
    // A missing row becomes the text "none", so a comparison fails with a readable value instead
    // of reading from an empty result.
    if (!dotaz.next())
        return u"none"_s;
    // The quantity loses trailing zeros while money keeps four decimals, which gives texts such as
    // "4 40.0000".
    return QString::number(dotaz.value(0).toDouble()) + u' ' + Money::fromSql(dotaz.value(1)).toDecimalText();
}
} // namespace

class TestKopiePolozek : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void targetChecks_data();
    void targetChecks();
    void numbering_data();
    void numbering();
    void quantitiesFollowProduct_data();
    void quantitiesFollowProduct();
    void targetValuesRecomputed();
    void lockedTargetChangesNothing();
    void failureLeavesTargetUnchanged();
    void windowChecksAndCopies();
    void windowReportsFailures();

private:
    TestDatabase m_database;
};

void TestKopiePolozek::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    // One database serves the whole run, so the tests depend on init() to reset its contents.
    m_database.createSeededAndConnect();
}

void TestKopiePolozek::init()
{
    prihlas(u"spravce"_s, true);
    vycisti();
    // Stock cards enter the target's kc_sklad, so those inserted by targetValuesRecomputed must
    // not reach a later test.
    Sql::exec(db(), u"delete from sklad"_s);
    zakazkyKopie();
}

void TestKopiePolozek::targetChecks_data()
{
    QTest::addColumn<QString>("cil");
    QTest::addColumn<QString>("chyba");
    // The input is a single space: blank text counts as no order given.
    QTest::newRow("empty") << u" "_s << u"Zadejte zakázku!"_s;
    QTest::newRow("missing order") << u"999"_s << u"Zadaná zakázka neexistuje!"_s;
    // Text that merely starts with digits must not be read as order 4; it gets the same message as
    // an order that does not exist.
    QTest::newRow("not a number") << u"4x"_s << u"Zadaná zakázka neexistuje!"_s;
    QTest::newRow("itself") << u"40"_s << u"Nelze kopírovat zakázku samu do sebe!"_s;
    QTest::newRow("another order") << u"41"_s << QString();
}

void TestKopiePolozek::targetChecks()
{
    QFETCH(QString, cil);
    QTEST(KontrolaCiloveZakazky(cil, 40), "chyba");
}

void TestKopiePolozek::numbering_data()
{
    using Pozice = std::tuple<int, int, int>;
    QTest::addColumn<QList<Pozice>>("oznacene");
    QTest::addColumn<QStringList>("cil");
    const QStringList puvodni{u"1/0/0 X"_s, u"3/0/0 Y"_s};
    // AK2S1 is not marked and therefore missing from the result, although its component AK2 is
    // copied.
    QTest::newRow("products continue after the target's last, components restart")
        << QList<Pozice>{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 2, 0}, {2, 0, 0}, {2, 1, 0}}
        << puvodni + QStringList{u"4/0/0 A"_s, u"4/1/0 AK1"_s, u"4/1/1 AK1S1"_s, u"4/2/0 AK2"_s, u"5/0/0 B"_s,
                                 u"5/1/0 BK1"_s};
    // AK2 was component 2 but is the first one copied, so it becomes 4/1/0 and its part follows it
    // to 4/1/1.
    QTest::newRow("a part stays under the component copied with it")
        << QList<Pozice>{{1, 0, 0}, {1, 2, 0}, {1, 2, 1}}
        << puvodni + QStringList{u"4/0/0 A"_s, u"4/1/0 AK2"_s, u"4/1/1 AK2S1"_s};
    QTest::newRow("a component without its product goes under the last copied")
        << QList<Pozice>{{1, 0, 0}, {2, 1, 0}} << puvodni + QStringList{u"4/0/0 A"_s, u"4/1/0 BK1"_s};
    // Nothing has been copied yet, so BK1 joins Y at position 3 and, as Y has no components, gets
    // number 1.
    QTest::newRow("a component before any product goes under the target's last")
        << QList<Pozice>{{2, 1, 0}} << puvodni + QStringList{u"3/1/0 BK1"_s};
}

void TestKopiePolozek::numbering()
{
    using Pozice = std::tuple<int, int, int>;
    QFETCH(QList<Pozice>, oznacene);
    PolozkyZakazky polozky;
    nacti(polozky, 40);
    for (const auto &[p, k, s] : oznacene)
        oznac(polozky, {{p, k, s}});
    // The window's sort does not change the order of the copy.
    polozky.Trideni = ItemSort::Name;
    // The marks are set before this call and the copy still needs them afterwards.
    polozky.ProvedSQLs();
    KopirujPolozky(polozky, 41);
    QTEST(strom(41), "cil");
    // The source is left as it was.
    QCOMPARE(strom(40).size(), qsizetype(7));
}

void TestKopiePolozek::quantitiesFollowProduct_data()
{
    QTest::addColumn<double>("ulozeno");
    QTest::addColumn<double>("vPameti");
    QTest::addColumn<QString>("komponenta");
    QTest::addColumn<QString>("soucastka");
    QTest::addColumn<QString>("vyrobek");
    QTest::newRow("unchanged") << 2.0 << 2.0 << u"4 40.0000"_s << u"6 30.0000"_s << u"2 200.0000"_s;
    // 4 / 2 * 3 = 6 at 10,00; 6 / 2 * 3 = 9 at 5,00; the product takes its memory values.
    QTest::newRow("product changed in memory") << 2.0 << 3.0 << u"6 60.0000"_s << u"9 45.0000"_s
                                               << u"3 300.0000"_s;
    // No ratio can be formed from a stored quantity of 0, so component and part come out as 0
    // while the product keeps its 3 pieces.
    QTest::newRow("stored product quantity 0") << 0.0 << 3.0 << u"0 0.0000"_s << u"0 0.0000"_s << u"3 300.0000"_s;
}

void TestKopiePolozek::quantitiesFollowProduct()
{
    QFETCH(double, ulozeno);
    QFETCH(double, vPameti);
    // Must precede nacti(): the tree is loaded with the stored quantity, and the later change in
    // memory makes the two differ.
    Sql::exec(db(), u"update polozky set mnoz = ? where zakazka = 40 and cvyr = 'A'"_s, {ulozeno});
    PolozkyZakazky polozky;
    nacti(polozky, 40);
    TPolozkaMD &a = radekNa(polozky, 1, 0, 0);
    a.MNOZ = vPameti;
    // The copy takes the product's total from memory, so it has to be set along with the quantity:
    // 100 x 3 = 300.
    a.CENA_CELK = a.CENA.timesRounded(vPameti, 2);
    oznac(polozky, {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}});
    KopirujPolozky(polozky, 41);
    QTEST(hodnoty(4, 1, 0), "komponenta");
    QTEST(hodnoty(4, 1, 1), "soucastka");
    QTEST(hodnoty(4, 0, 0), "vyrobek");
}

void TestKopiePolozek::targetValuesRecomputed()
{
    // Cards: A at 12,345 per piece (2 pieces: 24,69), X at 1,005 (1 piece: 1,00 half to even), Y none.
    for (const auto &[kod, cena] : {std::pair{"A", "12.345"}, std::pair{"X", "1.005"}})
        Sql::exec(db(), u"insert into sklad (stredisko, cvyr, ucet_zasob, mnoz, cena) values (1, ?, 132, 5, ?)"_s,
                  {QString::fromLatin1(kod), kc(cena).toSql()});
    // An actual row of the target counts neither way.
    Radek skutecny{41, 5, 0, 0, u"S"_s, 1, u"1000"_s};
    skutecny.puvod = u"S"_s;
    radek(skutecny);
    PolozkyZakazky polozky;
    nacti(polozky, 40);
    oznac(polozky, {{1, 0, 0}, {1, 1, 0}});
    KopirujPolozky(polozky, 41);
    QSqlQuery dotaz = Sql::exec(db(), u"select kc_sklad, kc_prodej from zakazky where zakazka = 41"_s);
    QVERIFY(dotaz.next());
    // 24,69 (A: 12,345 x 2 to cents, half to even) + 1,00 (X: 1,005) ; sales 30 + 20 + 200.
    QCOMPARE(Money::fromSql(dotaz.value(0)).toDecimalText(), u"25.6900"_s);
    // The copied component AK1 is worth 40 itself, yet adds nothing to the product's 200.
    QCOMPARE(Money::fromSql(dotaz.value(1)).toDecimalText(), u"250.0000"_s);
}

void TestKopiePolozek::lockedTargetChangesNothing()
{
    PolozkyZakazky polozky;
    nacti(polozky, 40);
    oznac(polozky, {{1, 0, 0}});
    CiziZamek zamek(m_database.settings(), u"zakazky"_s, idZakazky(41));
    try {
        KopirujPolozky(polozky, 41);
        QFAIL("the copy ran into a locked order");
    } catch (const VelorError &chyba) {
        // The code tells a locked row from any other database failure.
        QCOMPARE(chyba.kod(), ChybaZamceneVety);
    }
    QCOMPARE(strom(41), (QStringList{u"1/0/0 X"_s, u"3/0/0 Y"_s}));
}

void TestKopiePolozek::failureLeavesTargetUnchanged()
{
    PolozkyZakazky polozky;
    nacti(polozky, 40);
    oznac(polozky, {{1, 0, 0}, {1, 1, 0}});
    // Read before the failing copy, to prove afterwards that the sales value did not move.
    const Money pred = kcProdejZakazky(41);
    {
        // The items are written, the order row refuses the new values.
        ChybaZapisu chyba(u"zakazky"_s, u"update"_s);
        // The error is active inside this block only, so the checks below run against normal
        // tables. They show that item rows written before the failure were taken back as well.
        QVERIFY_THROWS_EXCEPTION(VelorError, KopirujPolozky(polozky, 41));
    }
    QCOMPARE(strom(41), (QStringList{u"1/0/0 X"_s, u"3/0/0 Y"_s}));
    QCOMPARE(kcProdejZakazky(41), pred);
}

void TestKopiePolozek::windowChecksAndCopies()
{
    PolozkyZakazky polozky;
    nacti(polozky, 40);
    oznac(polozky, {{2, 0, 0}, {2, 1, 0}});
    TQZ_F_ZAK03 okno(nullptr);
    okno.ZakazkaPuvodni = 40;
    okno.konec = true;
    okno.EditZAKAZKA->setText(u"40"_s);
    okno.Kopie();
    QCOMPARE(okno.StatusBar->TextChyba(), u"Nelze kopírovat zakázku samu do sebe!"_s);
    // A refused target leaves konec untouched; an accepted one clears it.
    QVERIFY(okno.konec);
    okno.EditZAKAZKA->setText(u"41"_s);
    okno.Kopie();
    QVERIFY(!okno.konec);
    // Kopie() only checks the target. The copying happens here, which is why order 41 gains B
    // once.
    QVERIFY(okno.ProvedKopii(polozky));
    QCOMPARE(strom(41), (QStringList{u"1/0/0 X"_s, u"3/0/0 Y"_s, u"4/0/0 B"_s, u"4/1/0 BK1"_s}));
}

void TestKopiePolozek::windowReportsFailures()
{
    PolozkyZakazky polozky;
    nacti(polozky, 40);
    oznac(polozky, {{2, 0, 0}});
    TQZ_F_ZAK03 okno(nullptr);
    okno.EditZAKAZKA->setText(u"41"_s);
    ScriptedMessages zpravy;
    {
        // The lock ends with its block, so the second attempt fails on the insert and not on the
        // locked order.
        CiziZamek zamek(m_database.settings(), u"zakazky"_s, idZakazky(41));
        QVERIFY(!okno.ProvedKopii(polozky));
    }
    {
        ChybaZapisu chyba(u"polozky"_s, u"insert"_s);
        QVERIFY(!okno.ProvedKopii(polozky));
    }
    // One message for each failed attempt, in the order of the attempts.
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().at(0).text, ZamcenaVeta);
    QVERIFY(zpravy.shown().at(1).text.contains(u"Nepodařilo se zkopírovat položky k zakázce!"_s));
    QCOMPARE(strom(41), (QStringList{u"1/0/0 X"_s, u"3/0/0 Y"_s}));
}

QTEST_MAIN(TestKopiePolozek)
#include "tst_kopiepolozek.moc"
