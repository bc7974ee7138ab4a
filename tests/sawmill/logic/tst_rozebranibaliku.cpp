/*
 * Tests the moving of sawn pieces from one bundle to another against a real test database. Each
 * test puts rows into rsklad, turns them into selection rows with fewer pieces and a target
 * bundle, and passes these to ZapisRozebrani. The results are then read back from rsklad and
 * rpohyby as text and compared as whole tables. Further tests cover the user's right, the undoing
 * of a half-finished run and the choice of the target bundle. Since the tests share one database
 * and one session, both tables are emptied and the user is logged in again before each test.
 */
#include "core/VelorError.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/logic/BundleDismantling.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"
#include "tests/support/UzivatelTestu.h"

#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_rozebranibaliku
{
const int Stredisko = 1100;
const int Pretrideni = 16;

// A stock row of 40 pieces 25 x 125 mm x 4 m in the bundle; returns its id.
int skladovyRadek(int balik, const QString &cvyr = u"1000010591211"_s, int ucet = 124, double prodej = 0)
{
    // The volume matches the dimensions: 0.025 x 0.125 x 4 m is 0.0125 per piece, so 40 pieces
    // make 0.5. With a purchase value of 400, one piece is worth 10, which the expected values
    // below rely on.
    radek("rsklad",
          u"stredisko, balik, ucet_zasob, drevina, jakost, druhr, bos, omit, rozmtlo, rozmsir, rozmdel, kusy, "
          u"kubiky, cvyr, kc_nakup, kc_prodej"_s,
          {Stredisko, balik, ucet, 5, 1, 9, u"S"_s, u"O"_s, 25.0, 125.0, 4.0, 40.0, 0.5, cvyr,
           castka("400").toDouble(), prodej});
    // The highest id is that of the row just inserted, as long as ids grow and nothing else writes
    // to the table.
    return Sql::value(db(), u"select max(id) from rsklad"_s).toInt();
}

// The selection row of that stock row with its pieces lowered and a target bundle.
SawnSelectionRow presun(int id, int zBaliku, int doBaliku, double kusy)
{
    TRec_Rsklad sklad;
    // The id must belong to a stored row. The bundle at index 0 is not read, as the source bundle
    // comes from zBaliku, so the caller has to pass the number the row was stored with.
    QSqlQuery q = Sql::exec(db(), u"select balik, ucet_zasob, cvyr, kusy, kubiky, kc_nakup from rsklad where id = ?"_s,
                            {id});
    q.next();
    sklad.id = id;
    sklad.stredisko = Stredisko;
    sklad.balik = zBaliku;
    sklad.ucet_zasob = q.value(1).toInt();
    sklad.drevina = 5;
    sklad.jakost = 1;
    sklad.druhr = 9;
    sklad.BOS = u"S"_s;
    sklad.omit = u"O"_s;
    sklad.rozmtlo = 25;
    sklad.rozmsir = 125;
    sklad.rozmdel = 4;
    sklad.cvyr = q.value(2).toString();
    sklad.kusy = q.value(3).toDouble();
    sklad.kubiky = q.value(4).toDouble();
    sklad.kc_nakup = Money::fromSql(q.value(5));
    SawnSelectionRow r = SawnSelectionRow::zeSkladu(sklad, u"Prkno"_s, 21, 1);
    // The selection row is first built from the full stock row and only then lowered, so it knows
    // both amounts. The pieces must be set before the recalculation: 10 of 40 pieces should give
    // 0.125 of the volume 0.5.
    r.kusy = kusy;
    r.prepoctiHodnoty();
    r.balik = doBaliku;
    return r;
}

// "bundle|pieces|volume|value" of the rows in id order.
QStringList radky(const QString &tabulka, const QString &podminka = {})
{
    QStringList vysledek;
    // The condition is appended directly to the table name, so it has to bring its own leading
    // space and "where". Ordering by id makes the order of writing part of what is compared.
    QSqlQuery q = Sql::exec(db(), u"select balik, kusy, kubiky, kc_nakup from "_s + tabulka + podminka +
                                      u" order by id"_s);
    while (q.next())
        vysledek << u"%1|%2|%3|%4"_s.arg(q.value(0).toInt())
                        .arg(q.value(1).toDouble())
                        .arg(q.value(2).toDouble())
                        .arg(Money::fromSql(q.value(3)).toDecimalText());
    return vysledek;
}

class TestRozebraniBaliku : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void presunDesetiKusu();
    void nicSeNepresouva();
    void chybaPoPrvniDvojici();
    void bezPravaN_data();
    void bezPravaN();
    void cilovyBalik_data();
    void cilovyBalik();

private:
    // One database serves the whole run, so rows left by one test would be seen by the next if
    // init did not delete them.
    TestDatabase m_database;
};

void TestRozebraniBaliku::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // The two users differ only in the second letter of their right for STP01, and bezPravaN
    // expects only the one with PN to get through.
    dejUzivateliPrava(u"prohlizi"_s, {{u"STP01"_s, u"PA"_s}});
    dejUzivateliPrava(u"zaklada"_s, {{u"STP01"_s, u"PN"_s}});
    // The movements are expected to carry this period, see the obdobi condition in
    // presunDesetiKusu.
    Relace().AktualniObdobi = u"202612"_s;
}

void TestRozebraniBaliku::init()
{
    for (const char *tabulka : {"rpohyby", "rsklad"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    // bezPravaN logs in other users, so the login is renewed here and does not depend on the order
    // of the tests.
    prihlas(u"spravce"_s, true);
}

void TestRozebraniBaliku::presunDesetiKusu()
{
    const int id = skladovyRadek(7);
    const VysledekRozebrani v = ZapisRozebrani({presun(id, 7, 30, 10)}, Pretrideni);
    QVERIFY(v.doklad > 0);
    QCOMPARE(v.kubiky, 0.125);
    // A receipt into the new bundle, then the issue from the old one, under one document.
    QCOMPARE(radky(u"rpohyby"_s), (QStringList{u"30|10|0.125|100.0000"_s, u"7|-10|-0.125|-100.0000"_s}));
    // Both movements must share the returned document number and carry the user and period of the
    // session, with no sale price and an empty druh.
    QCOMPARE(Sql::value(db(), u"select count(*) from rpohyby where doklad = ? and pohyb = ? and kc_prodej = 0 "
                              u"and uziv = 'spravce' and obdobi = 202612 and coalesce(druh, '') = ''"_s,
                        {v.doklad, Pretrideni})
                 .toInt(),
             2);
    // The old row keeps its id and so comes first, with 40 - 10 = 30 pieces, 0.5 - 0.125 = 0.375
    // and 400 - 100 = 300. The moved part is a new row in bundle 30.
    QCOMPARE(radky(u"rsklad"_s), (QStringList{u"7|30|0.375|300.0000"_s, u"30|10|0.125|100.0000"_s}));
}

void TestRozebraniBaliku::nicSeNepresouva()
{
    const int id = skladovyRadek(7);
    // Pieces lowered but the bundle kept: the row stays where it is.
    const VysledekRozebrani v = ZapisRozebrani({presun(id, 7, 7, 10)}, Pretrideni);
    // Document 0 is how the caller learns that nothing was written.
    QCOMPARE(v.doklad, 0);
    QCOMPARE(v.kubiky, 0.0);
    QCOMPARE(Sql::value(db(), u"select count(*) from rpohyby"_s).toInt(), 0);
    QCOMPARE(radky(u"rsklad"_s), QStringList{u"7|40|0.5|400.0000"_s});
}

void TestRozebraniBaliku::chybaPoPrvniDvojici()
{
    const int prvni = skladovyRadek(7);
    const int druhy = skladovyRadek(7, u"1000010591311"_s);
    const QStringList predSklad = radky(u"rsklad"_s);
    int dvojic = 0;
    QVERIFY_THROWS_EXCEPTION(VelorError,
                             ZapisRozebrani({presun(prvni, 7, 30, 10), presun(druhy, 7, 31, 5)}, Pretrideni, [&dvojic] {
                                 // The callback runs after a pair of movements has been written.
                                 // Throwing on its first call breaks off the work while the second
                                 // row is still waiting, and the exception must reach the caller.
                                 if (++dvojic == 1)
                                     throw VelorError(u"přerušeno"_s);
                             }));
    QCOMPARE(dvojic, 1);
    // The first pair was already written when the exception came, so an unchanged stock and no
    // movements show that the whole run is one transaction.
    QCOMPARE(radky(u"rsklad"_s), predSklad);
    QCOMPARE(Sql::value(db(), u"select count(*) from rpohyby"_s).toInt(), 0);
}

void TestRozebraniBaliku::bezPravaN_data()
{
    QTest::addColumn<QString>("uzivatel");
    QTest::addColumn<bool>("povoleno");
    QTest::newRow("view and update only") << u"prohlizi"_s << false;
    QTest::newRow("new") << u"zaklada"_s << true;
}

void TestRozebraniBaliku::bezPravaN()
{
    QFETCH(QString, uzivatel);
    QFETCH(bool, povoleno);
    prihlas(uzivatel, false);
    const int id = skladovyRadek(7);
    if (povoleno) {
        QVERIFY(ZapisRozebrani({presun(id, 7, 30, 10)}, Pretrideni).doklad > 0);
        QCOMPARE(Sql::value(db(), u"select count(*) from rpohyby"_s).toInt(), 2);
    } else {
        try {
            ZapisRozebrani({presun(id, 7, 30, 10)}, Pretrideni);
            QFAIL("the dismantling went through without the right");
        } catch (const VelorError &chyba) {
            // Comparing the code tells the missing right from other errors that also arrive as a
            // VelorError.
            QCOMPARE(chyba.kod(), ChybaPravaRozebrani);
        }
        QCOMPARE(Sql::value(db(), u"select count(*) from rpohyby"_s).toInt(), 0);
        QCOMPARE(radky(u"rsklad"_s), QStringList{u"7|40|0.5|400.0000"_s});
    }
}

// The first column names what is put into bundle 30 beforehand. An empty reason means that the
// bundle is accepted as a target.
void TestRozebraniBaliku::cilovyBalik_data()
{
    QTest::addColumn<QString>("pripravit");
    QTest::addColumn<bool>("prodejniCena");
    QTest::addColumn<bool>("existuje");
    QTest::addColumn<QString>("duvod");

    QTest::newRow("new bundle") << u""_s << false << false << QString();
    QTest::newRow("same product in stock") << u"stock"_s << false << true << QString();
    // A sale price is only reported in prodejniCena and gives no reason for refusal here.
    QTest::newRow("sale price in stock") << u"price"_s << true << true << QString();
    QTest::newRow("only in the movements") << u"movement"_s << false << true << QString();
    // The product code differs in its sixth digit and is refused, while the accepted code of the
    // "stock" case differs only in its last four digits.
    QTest::newRow("other species") << u"species"_s << false << true
                                   << u"Toto číslo balíku nelze použít - liší se výrobek, nebo dřevina"_s;
    QTest::newRow("other stock account") << u"account"_s << false << true
                                         << u"Toto číslo balíku nelze použít - liší se účet zásob"_s;
}

void TestRozebraniBaliku::cilovyBalik()
{
    QFETCH(QString, pripravit);
    QFETCH(bool, prodejniCena);
    QFETCH(bool, existuje);
    QFETCH(QString, duvod);
    const int id = skladovyRadek(7);
    if (pripravit == u"stock")
        skladovyRadek(30, u"1000010599999"_s);
    else if (pripravit == u"price")
        skladovyRadek(30, u"1000010591211"_s, 124, 5000);
    else if (pripravit == u"species")
        skladovyRadek(30, u"1000020591211"_s);
    else if (pripravit == u"account")
        skladovyRadek(30, u"1000010591211"_s, 125);
    else if (pripravit == u"movement")
        radek("rpohyby", u"stredisko, balik, ucet_zasob, cvyr, pohyb, doklad"_s,
              {Stredisko, 30, 124, u"1000010591211"_s, 10, 1});
    // A bundle of that number in another store does not count.
    radek("rsklad", u"stredisko, balik, ucet_zasob, cvyr, kusy, kc_prodej"_s,
          {Stredisko + 1, 30, 999, u"9999"_s, 1.0, 10.0});

    // The row of the other store has a sale price and account 999. If the store were ignored, the
    // "new bundle" case would find a price and existing content.
    const CilRozebrani cil = NajdiCilRozebrani(Stredisko, 30);
    QCOMPARE(cil.prodejniCena, prodejniCena);
    QCOMPARE(cil.obsah.has_value(), existuje);
    QCOMPARE(DuvodOdmitnutiCile(cil, presun(id, 7, 30, 10)), duvod);
}

} // namespace tst_rozebranibaliku

using tst_rozebranibaliku::TestRozebraniBaliku;
QTEST_MAIN(TestRozebraniBaliku)
#include "tst_rozebranibaliku.moc"
