/*
 * Tests how delivery notes are stored, searched and cancelled, against a real database. init()
 * empties the tables before each test and each data row, so tests can count rows or read the only
 * one there. The cancellation test books movements through zauctuj(), which moves the cards as
 * well, then compares snapshots from stavKaret() to see that cancelling one note restores its
 * stock and leaves another note alone.
 */
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "records/TDodlist.h"
#include "records/TPohyby.h"
#include "db/Tabulky.h"
#include "services/stock/SkladZbozi.h"
#include "tests/records/RoundTrip.h"
#include "tests/services/stock/StockFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>
#include <cmath>
#include <map>

using namespace StockFixture;

namespace
{
using KlicKarty = std::tuple<int, QString, int>;

// Keyed by centre, item and account, so comparing two snapshots also reveals a card that was added
// or lost, not just changed figures.
std::map<KlicKarty, std::pair<double, Money>> stavKaret()
{
    std::map<KlicKarty, std::pair<double, Money>> stav;
    QSqlQuery q = Sql::exec(db(), QStringLiteral("select stredisko, cvyr, ucet_zasob, mnoz, kc_sklad from sklad"));
    while (q.next())
        stav[{q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt()}] = {q.value(3).toDouble(),
                                                                                 Money::fromSql(q.value(4))};
    return stav;
}

// A stock-goods movement of delivery note dodlist as invoice booking writes
// it: the card changes first and the movement takes the value it gave.
void zauctuj(int dodlist, const QString &cvyr, int ucet, double mnoz, const char *hodnota, int zakazka = 0,
             const QString &polozka = QStringLiteral("S"))
{
    // A positive mnoz is an issue and a negative one a receipt. The movement stores the absolute
    // quantity, with the direction in druh, while its amounts keep the sign: -2 pieces at "-8.00"
    // raise the card by 2 and 8.00 and leave kc_nakup at -8.00.
    TPohyby pohyb;
    pohyb.dodlist = dodlist;
    pohyb.druh = mnoz < 0 ? QStringLiteral("P") : QStringLiteral("V");
    pohyb.polozka = polozka;
    pohyb.stredisko = 1000;
    pohyb.cvyr = cvyr;
    pohyb.ucet_zasob = ucet;
    pohyb.zakazka = zakazka;
    pohyb.mnoz = std::abs(mnoz);
    // The card's change has the opposite sign to the movement's value. AktualizaceSkladu may
    // correct it, so kc_nakup must be set after that call: issuing the last 2 pieces of B for
    // 10.00 takes 10.01.
    Money zmena = -castka(hodnota);
    if (polozka == QLatin1String("S"))
        AktualizaceSkladu(1000, cvyr, ucet, -mnoz, zmena, QDateTime());
    pohyb.kc_nakup = -zmena;
    pohyb.kc_prodej = pohyb.kc_nakup + castka("3.00");
    pohyb.kc_rozdil = pohyb.kc_prodej - pohyb.kc_nakup;
    pohyb.Zapis(AkceNew);
}

int pocet(const QString &tabulka, int dodlist)
{
    // A table name cannot be bound as a parameter, so it is joined into the text; the note number
    // is bound.
    return Sql::value(db(), QStringLiteral("select count(*) from ") + tabulka + QStringLiteral(" where dodlist = ?"),
                      {dodlist})
        .toInt();
}
} // namespace

// The register of delivery notes and the cancellation of a note.
class TestDodlist : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void zaznamProjdeBezZmeny();
    void stredisko_data();
    void stredisko();
    void radekBezNovychSloupcu();
    void najdi();
    void vymazVratiSklad();

private:
    TestDatabase m_database;
};

void TestDodlist::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // The session values are expected later: the user in uziv after an update, and the period
    // 202612 in a record that was not found.
    Relace().AktualniUzivatel = QStringLiteral("tester");
    Relace().AktualniStredisko = 1000;
    Relace().AktualniObdobi = QStringLiteral("202612");
}

void TestDodlist::init()
{
    for (const QString &table : {Tab_faktury, Tab_sklad, Tab_pohyby, Tab_polozky, Tab_faktzahlavi, Tab_faktpolozky,
                                 Tab_dokumenty, Tab_zaklparam})
        Sql::exec(db(), QStringLiteral("delete from ") + table);
}

void TestDodlist::zaznamProjdeBezZmeny()
{
    // With this parameter set, centre numbers are stored in full; otherwise those above 999 would
    // be cut to thousands and the comparison could fail.
    parametr(QStringLiteral("STREDSKLAD"), QStringLiteral("ano"));
    TDodlist zapsany;
    RoundTrip::fill(zapsany.pole(), Tab_faktury);
    zapsany.Zapis(AkceImportDat);
    TDodlist precteny;
    precteny.Nacti(zapsany.id);
    QCOMPARE(RoundTrip::texts(precteny.pole()), RoundTrip::texts(zapsany.pole()));

    precteny.pozn = QStringLiteral("Storno: vráceno zboží");
    precteny.znak = QStringLiteral("!");
    precteny.Zapis(AkceUpdate);
    QCOMPARE(precteny.uziv, QStringLiteral("tester"));
    TDodlist opraveny;
    opraveny.Nacti(zapsany.id);
    QCOMPARE(opraveny.pozn, precteny.pozn);
    QCOMPARE(opraveny.znak, QStringLiteral("!"));
    // The update must have changed the existing row, not added a second one.
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from faktury")).toInt(), 1);

    // Loading an id that does not exist must clear what the object held: ico goes from 5 back to
    // 0, and obdobi takes the session's period.
    TDodlist zadny;
    zadny.ico = 5;
    zadny.Nacti(zapsany.id + 100);
    QCOMPARE(zadny.ico, 0);
    QCOMPARE(zadny.obdobi, 202612);
}

void TestDodlist::stredisko_data()
{
    QTest::addColumn<QString>("stredsklad");
    QTest::addColumn<int>("zadane");
    QTest::addColumn<int>("ulozene");
    // Without "ano" the last three digits are zeroed for numbers above 999, so 4321 becomes 4000
    // while 321 stays. The "Ano" row shows that letter case does not matter.
    QTest::newRow("parameter empty, four digits") << "" << 4321 << 4000;
    QTest::newRow("parameter empty, three digits") << "" << 321 << 321;
    QTest::newRow("parameter ne") << "ne" << 12345 << 12000;
    QTest::newRow("parameter Ano") << "Ano" << 4321 << 4321;
}

void TestDodlist::stredisko()
{
    QFETCH(QString, stredsklad);
    QFETCH(int, zadane);
    parametr(QStringLiteral("STREDSKLAD"), stredsklad);
    TDodlist dodlist;
    dodlist.dodlist = 1;
    dodlist.stredisko = zadane;
    dodlist.stredisko_prijem = zadane;
    dodlist.Zapis(AkceNew);
    QSqlQuery q = Sql::exec(db(), QStringLiteral("select stredisko, stredisko_prijem from faktury"));
    QVERIFY(q.next());
    QTEST(q.value(0).toInt(), "ulozene");
    QTEST(q.value(1).toInt(), "ulozene");
}

void TestDodlist::radekBezNovychSloupcu()
{
    Sql::exec(db(), QStringLiteral("insert into faktury (dodlist, stredisko_prijem, mena, ico) values (3, 9, 'CZK', 44)"));
    QSqlQuery q = Sql::exec(db(), QStringLiteral("select * from faktury"));
    QVERIFY(q.next());
    QSqlRecord starsi = q.record();
    // Removing the columns from the fetched record imitates a table that lacks them. The members
    // must then keep 77 and EUR, not the 9 and CZK in the row, while ico is still read.
    starsi.remove(starsi.indexOf(QStringLiteral("stredisko_prijem")));
    starsi.remove(starsi.indexOf(QStringLiteral("mena")));
    TDodlist dodlist;
    dodlist.stredisko_prijem = 77;
    dodlist.mena = QStringLiteral("EUR");
    dodlist.NactiPole(starsi);
    QCOMPARE(dodlist.ico, 44);
    QCOMPARE(dodlist.stredisko_prijem, 77);
    QCOMPARE(dodlist.mena, QStringLiteral("EUR"));
}

void TestDodlist::najdi()
{
    // Inserted out of order, so the results below depend on the order clause.
    for (int cislo : {12, 5, 8})
        Sql::exec(db(), QStringLiteral("insert into faktury (dodlist, prijemce) values (?, ?)"),
                  {cislo, QStringLiteral("Odběratel %1").arg(cislo)});
    // The second condition is appended to this one, which is why it starts with "and". From 7 up
    // the first note is 8; from 20 up there is none, and the search falls back to the first note
    // of the whole selection, 5.
    const SqlPodminka vse{QStringLiteral(" where dodlist > ?"), {0}};
    TDodlistKlic klic;
    klic.Najdi(vse, {QStringLiteral(" and dodlist >= ?"), {7}}, QStringLiteral(" order by DODLIST"));
    QCOMPARE(klic.dodlist, 8);
    QCOMPARE(klic.prijemce, QStringLiteral("Odběratel 8"));
    klic.Najdi(vse, {QStringLiteral(" and dodlist >= ?"), {20}}, QStringLiteral(" order by DODLIST"));
    QCOMPARE(klic.dodlist, 5);
}

void TestDodlist::vymazVratiSklad()
{
    parametr(QStringLiteral("VYRNASKLAD"), QStringLiteral("139"));
    novaKarta(1000, QStringLiteral("A"), 131, 10, castka("50.00"), castka("5.00"));
    novaKarta(1000, QStringLiteral("B"), 131, 2, castka("10.01"), castka("5.01"));
    novaKarta(1000, QStringLiteral("C"), 139, 1, castka("4.00"), castka("4.00"));
    novaKarta(1000, QStringLiteral("D"), 139, 5, castka("25.00"), castka("5.00"));
    // Taken before any booking; B's value of 10.01 here is what the cancellation has to bring
    // back, not the 10.00 asked for at the issue.
    const auto pred = stavKaret();
    {
        Transakce transakce;
        zauctuj(300, QStringLiteral("A"), 131, 3, "15.00");
        zauctuj(300, QStringLiteral("A"), 131, 2, "10.00");
        zauctuj(300, QStringLiteral("B"), 131, 2, "10.00"); // empties the card: the movement takes 10.01
        zauctuj(300, QStringLiteral("C"), 139, -2, "-8.00", 55); // goods made for order 55 come in...
        zauctuj(300, QStringLiteral("C"), 139, 2, "8.00", 55);   // ...and go out at once
        zauctuj(300, QStringLiteral("D"), 139, 1, "5.00");
        // Not a stock item, so no card is touched, and cancelling the note must not create one for
        // it.
        zauctuj(300, QStringLiteral("SLUZBA"), 0, 1, "100.00", 0, QStringLiteral("V"));
        // A second note on the same card: A goes from 10 to 5 pieces through note 300 and to 4
        // through this one.
        zauctuj(301, QStringLiteral("A"), 131, 1, "5.00");
        for (const QString &tabulka : {Tab_polozky, Tab_faktzahlavi, Tab_faktpolozky, Tab_dokumenty})
            for (int dodlist : {300, 301})
                Sql::exec(db(), QStringLiteral("insert into ") + tabulka + QStringLiteral(" (dodlist) values (?)"),
                          {dodlist});
        for (int dodlist : {300, 301})
            Sql::exec(db(), QStringLiteral("insert into faktury (dodlist) values (?)"), {dodlist});
        transakce.commit();
    }
    QCOMPARE(karta(1000, QStringLiteral("B"), 131)->kcSklad, Money());

    // The other note's issue of one A at 5.00 stays on the card.
    auto ocekavane = pred;
    // Note 300 returns 5 pieces and 25.00 to the 4 pieces and 20.00 left, giving 9 and 45.00; B, C
    // and D must match the first snapshot.
    ocekavane[{1000, QStringLiteral("A"), 131}] = {9.0, castka("45.00")};
    Transakce transakce;
    TDodlistKlic klic;
    // The note number is all that is filled in before Vymaz(), which runs inside the caller's
    // transaction.
    klic.dodlist = 300;
    klic.Vymaz();
    transakce.commit();

    QCOMPARE(stavKaret(), ocekavane);
    for (const QString &tabulka : {Tab_pohyby, Tab_polozky, Tab_faktzahlavi, Tab_faktpolozky, Tab_dokumenty}) {
        QCOMPARE(pocet(tabulka, 300), 0);
        QCOMPARE(pocet(tabulka, 301), 1);
    }
    // The note's own row in the register stays after the cancellation; only its dependent rows are
    // gone.
    QCOMPARE(pocet(Tab_faktury, 300), 1);
}

QTEST_GUILESS_MAIN(TestDodlist)
#include "tst_dodlist.moc"
