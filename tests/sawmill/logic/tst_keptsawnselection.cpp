/*
 * Tests the selection of sawn timber kept for a user: the text form of one row, its storage in
 * cis90, and the refresh that brings a kept selection into line with the present stock. Selected
 * rows are built in memory by vybrany(), stock rows in rsklad by skladovyRadek(). The refresh
 * finds the stock by id, so a test that needs it passes the id from the second helper to the
 * first. Both tables are emptied before each test.
 */
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/logic/KeptSawnSelection.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_keptsawnselection
{
// Writes a stock row and returns its id.
int skladovyRadek(int balik, double kusy, double kubiky, const char *hodnota)
{
    radek(
        "rsklad",
        u"stredisko, balik, bos, rozmtlo, rozmsir, rozmdel, kusy, kubiky, cvyr, kc_nakup, kc_prodej"_s,
        {5001, balik, u"S"_s, 25.0, 125.0, 4.0, kusy, kubiky, u"1101001"_s, castka(hodnota).toDouble(), 0.0});
    // The highest id belongs to the row just inserted as long as nothing else writes to rsklad
    // between the two statements, which holds in this test.
    return Sql::value(db(), u"select max(id) from rsklad"_s).toInt();
}

SawnSelectionRow vybrany(int id, int balik, double kusy, double kubiky, const char *hodnota)
{
    // This record is not written to the database; a test that needs the stock row itself calls
    // skladovyRadek() as well.
    TRec_Rsklad sklad;
    sklad.id = id;
    sklad.stredisko = 5001;
    sklad.balik = balik;
    sklad.BOS = u"S"_s;
    sklad.kusy = kusy;
    sklad.kubiky = kubiky;
    sklad.kc_nakup = castka(hodnota);
    return SawnSelectionRow::zeSkladu(sklad, u"Prkno"_s, 21, id);
}

int radkuUzivatele(const QString &uziv, const QString &prog)
{
    // Rows in cis90 are told apart by user and program, so the tests can count the kept selection
    // and window settings separately.
    return Sql::value(db(), u"select count(*) from cis90 where uziv = ? and prog = ?"_s, {uziv, prog})
        .toInt();
}
} // namespace tst_keptsawnselection

class TestKeptSawnSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void textRoundTrip();
    void textWithUnknownNamesAndBadNumbers_data();
    void textWithUnknownNamesAndBadNumbers();
    void keptRowsComeBackInTheirOrder();
    void refreshLowersAndDrops();
    void otherUsersRowsAreUntouched();

private:
    TestDatabase m_database;
};

void TestKeptSawnSelection::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniUzivatel = u"pilar"_s;
}

void TestKeptSawnSelection::init()
{
    Sql::exec(db(), u"delete from cis90"_s);
    Sql::exec(db(), u"delete from rsklad"_s);
}

void TestKeptSawnSelection::textRoundTrip()
{
    SawnSelectionRow r = tst_keptsawnselection::vybrany(12, 340, 7, 0.147, "661.50");
    r.nvyr = u"Řezivo smrk, hranolek"_s;
    // An empty field is left out of the text altogether, name included, and reads back as empty.
    r.OMIT.clear();
    // Set before prepoctiHodnoty(), which works out volume and value from the new count. 7 pieces
    // are 0.147 m3 and 661.50, so one is 0.021 m3 and 94.50, and three are 0.063 m3 and 283.50.
    // The price per m3 stays 283.50 / 0.063 = 4500.
    r.kusy = 3;
    r.prepoctiHodnoty();
    r.rozmdel = 4.25;
    r.kc_prodej = 1234.5;
    const QString text = KeptSawnSelection::zapisRadek(r);
    // The text is a chain of name;value; pairs in a fixed order, with a decimal comma and a
    // semicolon after the last value.
    QVERIFY(text.startsWith(u"id;12;stredisko;5001;balik;340;"_s));
    QVERIFY(text.contains(u";rozmdel;4,25;"_s));
    QVERIFY(text.contains(u";kubatura;0,021;"_s));
    QVERIFY(text.contains(u";kc_nakup;283,5000;"_s));
    QVERIFY(!text.contains(u"OMIT"_s));
    QVERIFY(text.endsWith(u";kc_prodej;1234,5;"_s));

    const SawnSelectionRow zpet = KeptSawnSelection::nactiRadek(text);
    // Writing the row read back must give the same text, which covers every field the text carries
    // in one comparison; the checks below look at single values.
    QCOMPARE(KeptSawnSelection::zapisRadek(zpet), text);
    QCOMPARE(zpet.nvyr, r.nvyr);
    QCOMPARE(zpet.kubiky, 0.063);
    QCOMPARE(zpet.kc_nakup, castka("283.50"));
    QCOMPARE(zpet.cena, 4500.0);
    // The count kept becomes the original count of the row read back: 3, though the stock row had
    // 7.
    QCOMPARE(zpet.kusyPuv, 3.0);
    QCOMPARE(zpet.OMIT, QString());
}

void TestKeptSawnSelection::textWithUnknownNamesAndBadNumbers_data()
{
    QTest::addColumn<QString>("pozn");
    QTest::addColumn<int>("balik");
    QTest::addColumn<double>("kusy");

    // The value goes with its unknown name; otherwise "ABC" would be taken for a name and the
    // pairs behind it would fall out of step.
    QTest::newRow("unknown name skipped") << u"vyrobce;ABC;balik;7;kusy;2,5;"_s << 7 << 2.5;
    // Unreadable numbers give 0 and no error, so a damaged text still yields a row.
    QTest::newRow("letters in a number") << u"balik;x7;kusy;dva;"_s << 0 << 0.0;
    // "1,5" is not cut to 1 in a whole-number field but becomes 0, and the pair after it is still
    // read.
    QTest::newRow("decimal in a whole number") << u"balik;1,5;kusy;3;"_s << 0 << 3.0;
    // The last name has no value, so its field keeps its initial 0.
    QTest::newRow("name without a value") << u"balik;4;kusy"_s << 4 << 0.0;
}

void TestKeptSawnSelection::textWithUnknownNamesAndBadNumbers()
{
    QFETCH(QString, pozn);
    QFETCH(int, balik);
    QFETCH(double, kusy);
    const SawnSelectionRow r = KeptSawnSelection::nactiRadek(pozn);
    QCOMPARE(r.balik, balik);
    QCOMPARE(r.kusy, kusy);
}

void TestKeptSawnSelection::keptRowsComeBackInTheirOrder()
{
    using namespace tst_keptsawnselection;
    // Neither the ids 5 and 3 nor the bundles 30 and 20 are ascending, so an order taken from them
    // instead of from poradi would show.
    KeptSawnSelection::uloz(u"pilar"_s,
                            {vybrany(5, 30, 7, 0.147, "661.50"), vybrany(3, 20, 2, 0.1, "50.00")});
    QVERIFY(KeptSawnSelection::existuje(u"pilar"_s));
    QSqlQuery dotaz = Sql::exec(db(), u"select kod, polozka, poradi from cis90 order by poradi"_s);
    QVERIFY(dotaz.next());
    // Each kept row has the code pozn_text, the bundle number as text in polozka, and a place
    // counted from 1.
    QCOMPARE(dotaz.value(0).toString(), u"pozn_text"_s);
    QCOMPARE(dotaz.value(1).toString(), u"30"_s);
    QCOMPARE(dotaz.value(2).toInt(), 1);
    const std::vector<SawnSelectionRow> radky = KeptSawnSelection::nacti(u"pilar"_s);
    QCOMPARE(radky.size(), size_t(2));
    QCOMPARE(radky.at(0).id, 5);
    QCOMPARE(radky.at(1).id, 3);

    // Keeping again replaces the earlier rows.
    KeptSawnSelection::uloz(u"pilar"_s, {vybrany(3, 20, 2, 0.1, "50.00")});
    // STP01_V is the program name that marks the kept selection; a count of 1 means the two
    // earlier rows are gone.
    QCOMPARE(radkuUzivatele(u"pilar"_s, u"STP01_V"_s), 1);
}

void TestKeptSawnSelection::refreshLowersAndDrops()
{
    using namespace tst_keptsawnselection;
    // One stock row for each outcome of the refresh: lowered, dropped and left as it is.
    const int zmenseny = skladovyRadek(10, 7, 0.147, "661.50");
    const int zmizely = skladovyRadek(11, 4, 0.08, "400.00");
    const int stejny = skladovyRadek(12, 5, 0.1, "500.00");
    SawnSelectionRow a = vybrany(zmenseny, 10, 7, 0.147, "661.50");
    // The user wants 6 of the 7 pieces, more than will be left after the sale below.
    a.kusy = 6;
    a.prepoctiHodnoty();
    const SawnSelectionRow b = vybrany(zmizely, 11, 4, 0.08, "400.00");
    SawnSelectionRow c = vybrany(stejny, 12, 5, 0.1, "500.00");
    // 2 of 5 pieces, which the stock still covers at the refresh.
    c.kusy = 2;
    c.prepoctiHodnoty();

    // Meanwhile the first row was sold down to 3 pieces and the second is gone.
    Sql::exec(db(), u"update rsklad set kusy = 3, kubiky = 0.063, kc_nakup = 283.5 where id = ?"_s,
              {zmenseny});
    Sql::exec(db(), u"delete from rsklad where id = ?"_s, {zmizely});

    const KeptSawnSelection::Obnoveni obnoveni = KeptSawnSelection::obnov({a, b, c});
    // The counts cover changed rows: the third, still covered by the stock, is in neither.
    QCOMPARE(obnoveni.snizenych, 1);
    QCOMPARE(obnoveni.vypustenych, 1);
    QCOMPARE(obnoveni.radky.size(), size_t(2));
    const SawnSelectionRow &snizeny = obnoveni.radky.at(0);
    QCOMPARE(snizeny.id, zmenseny);
    // 6 pieces were wanted and 3 are left, so the row falls to 3, with the volume and value of the
    // whole remaining stock row.
    QCOMPARE(snizeny.kusy, 3.0);
    QCOMPARE(snizeny.kusySklad, 3.0);
    QCOMPARE(snizeny.kubiky, 0.063);
    QCOMPARE(snizeny.kc_nakup, castka("283.50"));
    QCOMPARE(obnoveni.radky.at(1).kusy, 2.0);
    // 2 of the 5 pieces worth 500.00 are 200.00: the smaller count the user chose is not raised to
    // the stock.
    QCOMPARE(obnoveni.radky.at(1).kc_nakup, castka("200.00"));
}

void TestKeptSawnSelection::otherUsersRowsAreUntouched()
{
    using namespace tst_keptsawnselection;
    KeptSawnSelection::uloz(u"jiny"_s, {vybrany(1, 10, 7, 0.147, "661.50")});
    // Settings under other program names share the table with the kept selection; neither keeping
    // nor deleting a selection may touch them.
    radek("cis90", u"uziv, prog, kod, polozka"_s, {u"jiny"_s, u"STP01"_s, u"trideni"_s, u"bos"_s});
    radek("cis90", u"uziv, prog, kod, polozka"_s, {u"pilar"_s, u"STP01_G"_s, u"Grid"_s, u"kusy"_s});
    radek("cis90", u"uziv, prog, kod, polozka"_s, {u"pilar"_s, u"STA01"_s, u"trideni"_s, u"cvyr"_s});

    KeptSawnSelection::uloz(u"pilar"_s, {vybrany(2, 11, 2, 0.1, "50.00")});
    QCOMPARE(KeptSawnSelection::nacti(u"pilar"_s).size(), size_t(1));
    // Removes the user's STP01_V row; the other user's row under the same program name has to
    // stay.
    KeptSawnSelection::vymaz(u"pilar"_s);
    QVERIFY(!KeptSawnSelection::existuje(u"pilar"_s));
    QCOMPARE(radkuUzivatele(u"jiny"_s, u"STP01_V"_s), 1);

    // Clears the settings of this window, here STP01_G, for one user. STA01 belongs to another
    // program name and stays, as do both rows of the other user.
    KeptSawnSelection::vymazNastaveniOkna(u"pilar"_s);
    QCOMPARE(radkuUzivatele(u"pilar"_s, u"STP01_G"_s), 0);
    QCOMPARE(radkuUzivatele(u"pilar"_s, u"STA01"_s), 1);
    QCOMPARE(radkuUzivatele(u"jiny"_s, u"STP01_V"_s), 1);
    QCOMPARE(radkuUzivatele(u"jiny"_s, u"STP01"_s), 1);
}

QTEST_GUILESS_MAIN(TestKeptSawnSelection)
#include "tst_keptsawnselection.moc"
