/*
 * Checks how the movements of one document change the stored stock of sawn timber (table rsklad)
 * and of logs (table msklad). A table row lists short movements, pohybReziva() or pohybKulatiny()
 * fills each into a full record, and the whole list is posted by one call inside a committed
 * transaction. The test then counts the rows left in the stock table and compares the first one
 * with the expected values. Tables are emptied before each test, since the counts cover a whole
 * table.
 */
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "services/stock/SkladPily.h"
#include "tests/services/stock/StockFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace StockFixture;

namespace
{
// One sawn-timber movement of bundle 5 in the dimensions given.
struct PohybReziva {
    // In the rows below, 10 is used for receipts and 60 for issues. An issue carries negative
    // pieces, volume and purchase value, so posting adds the numbers up as they are.
    int pohyb;
    double kusy, kubiky;
    const char *nakup, *prodej;
    // The last field has a default, so a row names the thickness just where it matters.
    double tloustka = 25;
};
using PohybyReziva = QList<PohybReziva>;

// Apart from the item code and the thickness, everything that describes the timber is constant.
// Two movements therefore meet in one stock row unless one of these two differs.
TRec_RPohyby pohybReziva(const PohybReziva &p, const QString &cvyr)
{
    TRec_RPohyby m;
    m.stredisko = 1000;
    m.balik = 5;
    m.ucet_zasob = 132;
    m.cvyr = cvyr;
    m.drevina = 1;
    m.jakost = 2;
    m.druhr = 3;
    m.BOS = QStringLiteral("B");
    m.omit = QStringLiteral("O");
    m.rozmtlo = p.tloustka;
    m.rozmsir = 100;
    m.rozmdel = 4000;
    m.pohyb = p.pohyb;
    m.kusy = p.kusy;
    m.kubiky = p.kubiky;
    m.kc_nakup = castka(p.nakup);
    m.kc_prodej = castka(p.prodej);
    m.zakazka = 77;
    m.datum = QDateTime(QDate(2026, 12, 2), QTime(8, 30));
    // Differs on purpose from the session user "tester": rezivo() expects the stock row to carry
    // the user of the movement.
    m.uziv = QStringLiteral("pila");
    return m;
}

struct PohybKulatiny {
    int kusy;
    double kubiky;
    const char *celkem;
    double prumer = 30.5;
};
using PohybyKulatiny = QList<PohybKulatiny>;

// Leaves the user unset; kulatina() expects the session user in the stock row. The other constants
// keep the movements in one row as long as the diameter is the same.
TRec_PorezPol pohybKulatiny(const PohybKulatiny &p)
{
    TRec_PorezPol m;
    m.stredisko = 1000;
    m.ucet_zasob = 133;
    m.drevina = 1;
    m.jakost = 2;
    m.druhkul = 3;
    m.prumer = p.prumer;
    m.delka = 4.5;
    m.cvyr = QStringLiteral("KUL-SM");
    m.kusy = p.kusy;
    m.kubiky = p.kubiky;
    m.kc_celk = castka(p.celkem);
    m.dat_poh = QDateTime(QDate(2026, 12, 3), QTime(0, 0));
    return m;
}
} // namespace

// Both list types are columns of test tables and so must be known to QVariant. The macro has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(PohybyReziva)
Q_DECLARE_METATYPE(PohybyKulatiny)

// The sawn-timber and log stocks.
class TestSkladPily : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void rezivo_data();
    void rezivo();
    void rozmerUlozenySViceDesetinami();
    void kulatina_data();
    void kulatina();
    void kulatinaBezSkladu();

private:
    TestDatabase m_database;
};

void TestSkladPily::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // kulatina() finds this name again in the uziv column of the log stock.
    Relace().AktualniUzivatel = QStringLiteral("tester");
}

void TestSkladPily::init()
{
    for (const char *table : {"rsklad", "msklad", "zaklparam"})
        Sql::exec(db(), QStringLiteral("delete from ") + QLatin1String(table));
}

void TestSkladPily::rezivo_data()
{
    QTest::addColumn<QString>("cvyr");
    QTest::addColumn<PohybyReziva>("pohyby");
    QTest::addColumn<int>("radku"); // rows left
    QTest::addColumn<double>("kusy");
    QTest::addColumn<double>("kubiky");
    QTest::addColumn<QString>("nakup");
    QTest::addColumn<QString>("prodej");

    QTest::newRow("receipt into a new bundle is taken unrounded")
        << "123" << PohybyReziva{{10, 4, 0.12345, "100.005", "150.00"}} << 1 << 4.0 << 0.12345 << "100.0050"
        << "150.0000";
    // 0.1 + 0.0504 = 0.1504 is stored as 0.15, with three decimals, and 100.00 + 50.004 as 150.00.
    // The sale value is not summed: 160.00 takes the place of 150.00.
    QTest::newRow("second receipt adds and replaces the sale value")
        << "123" << PohybyReziva{{10, 4, 0.1, "100.00", "150.00"}, {10, 2, 0.0504, "50.004", "160.00"}} << 1 << 6.0
        << 0.15 << "150.0000" << "160.0000";
    // The issue brings a sale value of 99.00, which is ignored; 150.00 from the receipt stays.
    QTest::newRow("an issue keeps the sale value")
        << "123" << PohybyReziva{{10, 4, 0.1, "100.00", "150.00"}, {60, -1, -0.025, "-25.00", "99.00"}} << 1 << 3.0
        << 0.075 << "75.0000" << "150.0000";
    QTest::newRow("issue of the whole bundle deletes it")
        << "123" << PohybyReziva{{10, 4, 0.1, "100.00", "150.00"}, {60, -4, -0.1, "-100.00", "0"}} << 0 << 0.0 << 0.0
        << "" << "";
    // 0.1 - 0.0996 = 0.0004 rounds to 0.000. With no pieces and no value left either, the row
    // goes.
    QTest::newRow("a volume rounding to zero deletes it")
        << "123" << PohybyReziva{{10, 4, 0.1, "100.00", "150.00"}, {60, -4, -0.0996, "-100.00", "0"}} << 0 << 0.0
        << 0.0 << "" << "";
    // Pieces and volume are both 0 here, but 100.00 - 99.99 leaves a cent, and deleting the row
    // would lose it.
    QTest::newRow("a value of 0.01 keeps it")
        << "123" << PohybyReziva{{10, 4, 0.1, "100.00", "150.00"}, {60, -4, -0.1, "-99.99", "0"}} << 1 << 0.0 << 0.0
        << "0.0100" << "150.0000";
    // The quote in the code would end a string literal if the code were pasted into the SQL text.
    QTest::newRow("an item code that is not a number")
        << "SM-25/100'x" << PohybyReziva{{10, 4, 0.1, "100.00", "1"}, {10, 1, 0.025, "25.00", "2"}} << 1 << 5.0
        << 0.125 << "125.0000" << "2.0000";
    // Two rows come out, and rezivo() looks at the one with the lower id, here that of thickness
    // 25.
    QTest::newRow("another thickness is another row")
        << "123" << PohybyReziva{{10, 4, 0.1, "100.00", "1"}, {10, 1, 0.025, "25.00", "2", 32}} << 2 << 4.0 << 0.1
        << "100.0000" << "1.0000";
    // Thickness 32 comes first and again third, with a row of thickness 25 in between. Its two
    // receipts still add up, 1 + 1 = 2 pieces and 25.00 + 25.00 = 50.00, and the last sale value,
    // 3.00, wins. The issue goes to thickness 25 and leaves 32 alone.
    QTest::newRow("a document's rows in any order") << "123"
                                                    << PohybyReziva{{10, 1, 0.025, "25.00", "2", 32},
                                                                    {10, 4, 0.1, "100.00", "1"},
                                                                    {10, 1, 0.025, "25.00", "3", 32},
                                                                    {60, -1, -0.025, "-25.00", "0"}}
                                                    << 2 << 2.0 << 0.05 << "50.0000"
                                                    << "3.0000";
}

void TestSkladPily::rezivo()
{
    QFETCH(QString, cvyr);
    QFETCH(PohybyReziva, pohyby);
    // The movements of one document, posted in their order.
    std::vector<TRec_RPohyby> doklad;
    for (const PohybReziva &p : pohyby)
        doklad.push_back(pohybReziva(p, cvyr));
    Transakce transakce;
    ZapisSkladuRezivaDokladu(doklad);
    transakce.commit();
    QTEST(Sql::value(db(), QStringLiteral("select count(*) from rsklad")).toInt(), "radku");
    QSqlQuery q = Sql::exec(db(), QStringLiteral("select * from rsklad where cvyr = ? order by id"), {cvyr});
    // When the bundle was deleted, the count above is the whole check, and the zeros and empty
    // texts of the table row are mere fillers.
    if (!q.next())
        return;
    QTEST(q.value(QStringLiteral("kusy")).toDouble(), "kusy");
    QTEST(q.value(QStringLiteral("kubiky")).toDouble(), "kubiky");
    QTEST(Money::fromSql(q.value(QStringLiteral("kc_nakup"))).toDecimalText(), "nakup");
    QTEST(Money::fromSql(q.value(QStringLiteral("kc_prodej"))).toDecimalText(), "prodej");
    QCOMPARE(q.value(QStringLiteral("zakazka")).toInt(), 77);
    QCOMPARE(q.value(QStringLiteral("bos")).toString(), QStringLiteral("B"));
    QCOMPARE(q.value(QStringLiteral("uziv")).toString(), QStringLiteral("pila"));
    QCOMPARE(Dialect::readDateTime(q.value(QStringLiteral("datum"))), QDateTime(QDate(2026, 12, 2), QTime(8, 30)));
}

void TestSkladPily::rozmerUlozenySViceDesetinami()
{
    // A row stored with a thickness of 12.345 is the row of that thickness.
    Transakce transakce;
    ZapisSkladuRezivaDokladu({pohybReziva({10, 4, 0.1, "100.00", "1", 12.345}, QStringLiteral("123")),
                              pohybReziva({10, 1, 0.025, "25.00", "1", 12.345}, QStringLiteral("123"))});
    transakce.commit();
    // Had the second movement failed to find the row of the first, there would be 2 rows, with 4
    // pieces and 1 piece.
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from rsklad")).toInt(), 1);
    QCOMPARE(Sql::value(db(), QStringLiteral("select kusy from rsklad")).toDouble(), 5.0);
}

void TestSkladPily::kulatina_data()
{
    QTest::addColumn<QString>("skladKul");
    QTest::addColumn<PohybyKulatiny>("pohyby");
    QTest::addColumn<int>("radku");
    QTest::addColumn<int>("kusy");
    QTest::addColumn<double>("kubiky");
    QTest::addColumn<QString>("celkem");
    QTest::addColumn<QString>("cena");

    QTest::newRow("a receipt creates the row, price per cubic metre")
        << "ANO" << PohybyKulatiny{{3, 2.5, "1000.00"}} << 1 << 3 << 2.5 << "1000.0000" << "400.0000";
    // 2.5 + 0.3334 = 2.8334 becomes 2.833, and 1000.00 + 100.005 goes to the even cent, 1100.00.
    // The price comes from the rounded figures: 1100.00 / 2.833 = 388.28.
    QTest::newRow("movements add up, rounded")
        << "ano" << PohybyKulatiny{{3, 2.5, "1000.00"}, {1, 0.3334, "100.005"}} << 1 << 4 << 2.833 << "1100.0000"
        << "388.28";
    // A volume of 0 cannot be divided by, so the price is 0 while pieces and value are still kept.
    QTest::newRow("no volume gives price 0") << "ano" << PohybyKulatiny{{3, 0, "10.00"}} << 1 << 3 << 0.0
                                             << "10.0000" << "0.0000";
    QTest::newRow("a receipt cancelled in full deletes the row")
        << "ano" << PohybyKulatiny{{3, 2.5, "1000.00"}, {-3, -2.5, "-1000.00"}} << 0 << 0 << 0.0 << "" << "";
    // The diameter 30.505 must match itself when looked up again; otherwise the second movement
    // would open a row of its own.
    QTest::newRow("the same diameter stored with more decimals")
        << "ano" << PohybyKulatiny{{3, 2.5, "1000.00", 30.505}, {1, 0.5, "200.00", 30.505}} << 1 << 4 << 3.0
        << "1200.0000" << "400.0000";
    QTest::newRow("log stock not kept") << "" << PohybyKulatiny{{3, 2.5, "1000.00"}} << 0 << 0 << 0.0 << "" << "";
}

void TestSkladPily::kulatina()
{
    QFETCH(QString, skladKul);
    QFETCH(PohybyKulatiny, pohyby);
    // The log stock is kept for "ano" in either case; an empty value, like "ne" further below,
    // turns it off.
    parametr(QStringLiteral("SKLAD_KUL"), skladKul);
    std::vector<TRec_PorezPol> doklad;
    for (const PohybKulatiny &p : pohyby)
        doklad.push_back(pohybKulatiny(p));
    Transakce transakce;
    ZapisSkladuKulatinyDokladu(doklad);
    transakce.commit();
    QTEST(Sql::value(db(), QStringLiteral("select count(*) from msklad")).toInt(), "radku");
    QSqlQuery q = Sql::exec(db(), QStringLiteral("select * from msklad"));
    if (!q.next())
        return;
    QTEST(q.value(QStringLiteral("kusy")).toInt(), "kusy");
    QTEST(q.value(QStringLiteral("kubiky")).toDouble(), "kubiky");
    QTEST(Money::fromSql(q.value(QStringLiteral("kc_celk"))).toDecimalText(), "celkem");
    // Fetched after the early return, because rows that leave no stock have an empty text here,
    // which is not an amount. Comparing as Money lets the table write 388.28 without the trailing
    // zeros.
    QFETCH(QString, cena);
    QCOMPARE(Money::fromSql(q.value(QStringLiteral("cena"))), *Money::fromDecimalText(cena));
    QCOMPARE(q.value(QStringLiteral("uziv")).toString(), QStringLiteral("tester"));
    QCOMPARE(q.value(QStringLiteral("ucet_zasob")).toInt(), 133);
    QCOMPARE(Dialect::readDateTime(q.value(QStringLiteral("datum"))), QDateTime(QDate(2026, 12, 3), QTime(0, 0)));
}

void TestSkladPily::kulatinaBezSkladu()
{
    // With the log stock off nothing is locked or written, also outside a transaction.
    parametr(QStringLiteral("SKLAD_KUL"), QStringLiteral("ne"));
    ZapisSkladuKulatinyDokladu({pohybKulatiny({3, 2.5, "1000.00"})});
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from msklad")).toInt(), 0);
}

QTEST_GUILESS_MAIN(TestSkladPily)
#include "tst_skladpily.moc"
