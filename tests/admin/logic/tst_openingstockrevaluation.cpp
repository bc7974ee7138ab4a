/*
 * Runs PrecenPocatecniStavy against a test database and reads back with SQL what it left in stock
 * cards, movements and document numbers. The fixture is reloaded before each test, so the expected
 * figures follow from its rows and those a test adds itself. The third field of the argument
 * chooses between goods, held in sklad and pohyby, and sawn timber, held in rsklad and rpohyby.
 * Beyond the arithmetic, the tests hold the run to two rules: a failure leaves no partial result,
 * and stock rows are locked before document numbers are taken.
 */
#include "admin/logic/OpeningStockRevaluation.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "tests/services/stock/SawmillRowsHeld.h"
#include "tests/support/ChybaZapisu.h"
#include "tests/support/HelperProcess.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace RevaluationTest
{
// The card starts with a zero cena, so a non-zero price read back later shows that the run wrote
// it.
void goodsCard(int stredisko, const char *cvyr, double mnoz, const char *kcSklad)
{
    radek("sklad", u"stredisko, cvyr, ucet_zasob, mnoz, kc_sklad, cena"_s,
          {stredisko, QString::fromLatin1(cvyr), 1, mnoz, castka(kcSklad).toSql(), castka("0").toSql()});
}

void item(const char *cvyr, const char *kcVyrob, const char *skupina = "")
{
    radek("cenik", u"cvyr, nvyr, kc_vyrob, skupina"_s,
          {QString::fromLatin1(cvyr), u"Položka"_s, castka(kcVyrob).toSql(), QString::fromLatin1(skupina)});
}

// Goods: A1 3 units worth 100.00 at 40.00; B1 2 units at an average of
// 40.00 equal to its price; C1 no quantity; D1 no production price (only a
// supplier row has one); E1 5 units worth 10.00 at 3.00. A movement
// document 41 exists.
void revaluationFixture()
{
    // Old movements have to go along with the stock: the run numbers its documents after the
    // highest one present, so leftovers would shift the expected 42, 43 and 18.
    for (const char *tabulka : {"sklad", "rsklad", "pohyby", "rpohyby", "cenik"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    // E1 goes in ahead of A1, so the document order expected later can come only from the item
    // code, not from the order of entry.
    goodsCard(10, "E1", 5, "10");
    goodsCard(10, "A1", 3, "100");
    goodsCard(10, "B1", 2, "80");
    goodsCard(10, "C1", 0, "0");
    goodsCard(10, "D1", 4, "50");
    item("A1", "40");
    item("B1", "40");
    item("C1", "40");
    // D1 gets two price rows, 0 here and 99 in group D. A run that took the second would revalue
    // the card to 4 x 99 = 396 instead of leaving it at 50.
    item("D1", "0");
    item("D1", "99", "D");
    item("E1", "3");
    // Document 41 lies in period 202301 while the tests run 202303, so the expected 42 also shows
    // that numbering continues across periods.
    radek("pohyby", u"doklad, poradi, stredisko, cvyr, obdobi"_s, {41, 1, 10, u"X"_s, 202301});
    radek("rsklad", u"stredisko, balik, ucet_zasob, cvyr, kubiky, kusy, kc_nakup, rozmtlo, rozmsir, rozmdel, bos"_s,
          {10, 7, 1, u"R1"_s, 2.0, 10.0, castka("1000").toSql(), 25.0, 100.0, 4.0, u"S"_s});
    item("R1", "600");
    radek("rpohyby", u"doklad, stredisko, balik, cvyr, obdobi"_s, {17, 10, 7, u"R1"_s, 202301});
}

QStringList goodsCards()
{
    QStringList karty;
    QSqlQuery q = Sql::exec(db(), u"select cvyr, kc_sklad, cena from sklad order by cvyr"_s);
    while (q.next())
        karty << q.value(0).toString() + u' ' + Money::fromSql(q.value(1)).toDecimalText() + u' ' +
                     Money::fromSql(q.value(2)).toDecimalText();
    return karty;
}

QStringList goodsMovements()
{
    QStringList pohyby;
    // The limit of 41 leaves out the fixture's own document. Because of coalesce, a null mnoz and
    // a zero one read the same here.
    QSqlQuery q = Sql::exec(db(), u"select doklad, poradi, druh, polozka, pohyb, obdobi, cvyr, ucet_zasob, kc_nakup, "
                                  "coalesce(mnoz, 0), dat_poh, uziv from pohyby where doklad > 41 order by doklad"_s);
    while (q.next())
        pohyby << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                              q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                              q.value(6).toString(), q.value(7).toString(),
                              Money::fromSql(q.value(8)).toDecimalText(), QString::number(q.value(9).toDouble()),
                              Dialect::readDateTime(q.value(10)).date().toString(Qt::ISODate), q.value(11).toString()}
                      .join(u'|');
    return pohyby;
}
} // namespace RevaluationTest

using namespace RevaluationTest;

// QTest calls initTestCase once and init before each test slot. The tests share one database
// through m_database but none of each other's rows.
class TestOpeningStockRevaluation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void goodsRevalued();
    void sawnTimberRevalued();
    void failureChangesNothing();
    void sawnRowsLockedBeforeNumbers();

private:
    TestDatabase m_database;
};

void TestOpeningStockRevaluation::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // The goods and timber movements are still expected to carry the text PRECENENI with the date
    // in uziv, not this user name.
    Relace().AktualniUzivatel = u"spravce"_s;
}

void TestOpeningStockRevaluation::init()
{
    revaluationFixture();
}

void TestOpeningStockRevaluation::goodsRevalued()
{
    // The result counts revalued cards: A1 and E1. B1 already matches its price, C1 has no
    // quantity and D1 no usable price.
    QCOMPARE(PrecenPocatecniStavy({10, u"202303"_s, false}), 2);
    // A1 becomes 3 x 40 = 120 and E1 5 x 3 = 15, and both receive the price in cena. The skipped
    // cards keep even their zero cena, B1 included.
    QCOMPARE(goodsCards(), (QStringList{u"A1 120.0000 40.0000"_s, u"B1 80.0000 0.0000"_s, u"C1 0.0000 0.0000"_s,
                                       u"D1 50.0000 0.0000"_s, u"E1 15.0000 3.0000"_s}));
    // One document each, after the highest existing one, in item-code order.
    QCOMPARE(goodsMovements(),
             (QStringList{u"42|1|P|S|10|202303|A1|1|20.0000|0|2023-03-01|PRECENENI 01.03.2023"_s,
                          u"43|1|P|S|10|202303|E1|1|5.0000|0|2023-03-01|PRECENENI 01.03.2023"_s}));
    // The sawn timber is not touched by the goods run.
    QCOMPARE(Money::fromSql(Sql::value(db(), u"select kc_nakup from rsklad"_s)), castka("1000"));
}

void TestOpeningStockRevaluation::sawnTimberRevalued()
{
    // R1 is valued by volume, not by pieces: 2.0 x 600 = 1200 against the 1000 on the card, which
    // leaves 200 for the movement.
    QCOMPARE(PrecenPocatecniStavy({10, u"202303"_s, true}), 1);
    QSqlQuery karta = Sql::exec(db(), u"select kc_nakup, kubiky, kusy from rsklad"_s);
    QVERIFY(karta.next());
    QCOMPARE(Money::fromSql(karta.value(0)), castka("1200"));
    QCOMPARE(karta.value(1).toDouble(), 2.0);
    QCOMPARE(karta.value(2).toDouble(), 10.0);
    QSqlQuery pohyb = Sql::exec(db(), u"select doklad, druh, pohyb, balik, cvyr, kc_nakup, coalesce(kusy, 0), "
                                      "coalesce(kubiky, 0), rozmtlo, bos, uziv from rpohyby where doklad > 17"_s);
    QVERIFY(pohyb.next());
    QCOMPARE(pohyb.value(0).toInt(), 18);
    QCOMPARE(pohyb.value(1).toString(), u"S"_s);
    QCOMPARE(pohyb.value(2).toInt(), 10);
    QCOMPARE(pohyb.value(3).toInt(), 7);
    QCOMPARE(pohyb.value(4).toString(), u"R1"_s);
    QCOMPARE(Money::fromSql(pohyb.value(5)), castka("200"));
    // The movement corrects value alone. A quantity here would count the bundle's 10 pieces and
    // 2.0 of volume a second time.
    QCOMPARE(pohyb.value(6).toDouble(), 0.0);
    QCOMPARE(pohyb.value(7).toDouble(), 0.0);
    QCOMPARE(pohyb.value(8).toDouble(), 25.0);
    QCOMPARE(pohyb.value(9).toString(), u"S"_s);
    QCOMPARE(pohyb.value(10).toString(), u"PRECENENI 01.03.2023"_s);
    QVERIFY(!pohyb.next());
    QCOMPARE(goodsCards().first(), u"A1 100.0000 0.0000"_s);
}

void TestOpeningStockRevaluation::failureChangesNothing()
{
    // The cards are read before the run so that the comparison covers the whole table, not just
    // the card whose movement failed.
    const QStringList karty = goodsCards();
    {
        // The first movement's insert fails after its card was changed.
        ChybaZapisu chyba(u"pohyby"_s, u"insert"_s);
        QVERIFY_THROWS_EXCEPTION(VelorError, PrecenPocatecniStavy({10, u"202303"_s, false}));
    }
    QCOMPARE(goodsCards(), karty);
    QVERIFY(goodsMovements().isEmpty());
}

void TestOpeningStockRevaluation::sawnRowsLockedBeforeNumbers()
{
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        QSKIP("sessions wait for each other only on PostgreSQL");
    // Two bundle rows revalued before R1; another session (a sale in the
    // middle of its booking) holds the second one and takes the series of
    // sawn-timber documents next. The run must wait for that row before it
    // takes any number, not after the first row's.
    using namespace SawmillRowsHeld;
    // Each bundle has a volume of 1.0 worth 500. At the price of 600 entered below both need
    // revaluing, which with the fixture's R1 gives the expected count of 3.
    for (int balik : {7, 8}) {
        const TRec_RPohyby m = radekBaliku(balik);
        radek("rsklad",
              u"stredisko, balik, ucet_zasob, cvyr, kubiky, kusy, kc_nakup, rozmtlo, rozmsir, rozmdel, bos"_s,
              {m.stredisko, m.balik, m.ucet_zasob, m.cvyr, 1.0, 10.0, castka("500").toSql(), m.rozmtlo,
               m.rozmsir, m.rozmdel, m.BOS});
    }
    item("1101010250", "600");
    // The run has to wait for the helper's row. The limit turns an endless wait into an error, and
    // it is reset afterwards because the setting belongs to the session the tests share.
    Sql::exec(db(), u"set lock_timeout = '30s'"_s);
    HelperProcess druhy(
        QStringLiteral(VELOR_LOCKORDER_HELPER),
        {m_database.settings().database, u"reziva:%1:8"_s.arg(StrediskoReziva), u"DokladReziva"_s});
    // This line must arrive before the run starts; otherwise the helper might not hold the row yet
    // and the test would pass without any waiting.
    QCOMPARE(druhy.nextLine(), u"drzim"_s);
    // If the run took a number first, it would hold the series the helper wants while waiting for
    // the helper's row, and the two sessions would deadlock.
    QCOMPARE(PrecenPocatecniStavy({10, u"202303"_s, true}), 3);
    Sql::exec(db(), u"reset lock_timeout"_s);
    QCOMPARE(druhy.nextLine(), u"volne"_s);
}

QTEST_MAIN(TestOpeningStockRevaluation)
#include "tst_openingstockrevaluation.moc"
