/*
 * Tests the sign lookup against a currency list set up once in initTestCase. The data-driven test
 * passes codes straight to ZnackaMeny; the other changes the MENA_AKT parameter and reads the sign
 * through ZnackaAktualniMeny.
 */
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "services/Meny.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The currency sign: from the currency list, the fallbacks, and the current
// currency of the basic parameters.
class TestMeny : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void znacka_data();
    void znacka();
    void aktualniMena();

private:
    QSqlDatabase db() const { return TQZ_F_DATA::instance().Connection(); }
    TestDatabase m_database;
};

void TestMeny::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // Seeded rows of list 70 go first, so the two rows below are the whole list and EUR and PLN
    // must take the fallbacks.
    Sql::exec(db(), u"delete from cis99 where ciselnik = 70"_s);
    Sql::exec(db(),
              u"insert into cis99 (ciselnik, kodcis, obsah) values (70, 'USD', '$'), (70, 'GBP', '')"_s);
}

void TestMeny::znacka_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("znacka");
    QTest::newRow("from the list") << u"USD"_s << u"$"_s;
    QTest::newRow("euro without a row") << u"EUR"_s << u"€"_s;
    QTest::newRow("empty sign in the list") << u"GBP"_s << u"Kč"_s;
    QTest::newRow("unknown code") << u"PLN"_s << u"Kč"_s;
    QTest::newRow("no code") << QString() << u"Kč"_s;
}

void TestMeny::znacka()
{
    QFETCH(QString, kod);
    QFETCH(QString, znacka);
    QCOMPARE(ZnackaMeny(kod), znacka);
}

void TestMeny::aktualniMena()
{
    Sql::exec(db(), u"update zaklparam set hodnota = 'USD' where kod = 'MENA_AKT'"_s);
    QCOMPARE(ZnackaAktualniMeny(), u"$"_s);
    // The second call must see the new value although the first has already read USD; an empty
    // code gives Kč.
    Sql::exec(db(), u"update zaklparam set hodnota = '' where kod = 'MENA_AKT'"_s);
    QCOMPARE(ZnackaAktualniMeny(), u"Kč"_s);
}

QTEST_GUILESS_MAIN(TestMeny)
#include "tst_meny.moc"
