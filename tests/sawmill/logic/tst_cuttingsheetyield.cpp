/*
 * Checks the yield recalculation against a real database: logs and received timber are written
 * into the tables, PrepocetVyteze runs on the sheet's row id, and both its return value and the
 * four header columns it stored are compared with one expected text. Volumes come as lists, one
 * database row per number, so the summing is tested as well. The seeded database is built once,
 * and init() clears the sheet, line and movement tables before each data row, so the same sheet
 * numbers can be used again.
 */
#include "core/VelorError.h"
#include "db/Sql.h"
#include "sawmill/logic/CuttingSheetYield.h"
#include "tests/support/LogSheetFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

// "Přepočet" of a cutting sheet: the log volume of its lines, the centre and
// side timber received from it under the cutting code, the yields, all
// written into its header.

namespace tst_cuttingsheetyield
{
constexpr int Porlist = 41;
const QDate Den(2026, 3, 5);

// The four figures of the header as "vyrobeno_s vyrobeno_b skutvytez_s skutvytez_b".
QString hlavicka(const char *sloupec, int cislo)
{
    // The column name is joined into the statement because a placeholder can stand for a value but
    // not for a name. One null column makes the whole || text null, which then fails the check for
    // four parts.
    return Sql::value(db(),
                      u"select vyrobeno_s || ' ' || vyrobeno_b || ' ' || skutvytez_s || ' ' || skutvytez_b from "
                      "porezlist where "_s +
                          QLatin1String(sloupec) + u" = ?"_s,
                      {cislo})
        .toString();
}

QString text(const VytezListu &v)
{
    // Volumes have three decimals and yields two, the form in which the data rows write the
    // expected result.
    return u"%1 %2 %3 %4"_s.arg(v.vyrobeno_s, 0, 'f', 3)
        .arg(v.vyrobeno_b, 0, 'f', 3)
        .arg(v.skutvytez_s, 0, 'f', 2)
        .arg(v.skutvytez_b, 0, 'f', 2);
}

// The recalculation takes the header's row id, not the sheet number, so the tests look it up here.
qint64 idListu(const char *sloupec, int cislo)
{
    return Sql::value(db(), u"select id from porezlist where "_s + QLatin1String(sloupec) + u" = ?"_s, {cislo})
        .toLongLong();
}
} // namespace tst_cuttingsheetyield

class TestCuttingSheetYield : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void yieldsOfTheReceivedTimber_data();
    void yieldsOfTheReceivedTimber();
    void handlingSheetHasNoYield();

private:
    TestDatabase m_database;
};

void TestCuttingSheetYield::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // Seeded codes of typ 9 go as well, so that after the two inserts KodZPorezu is the one code
    // with typ 9 and JinyPrijem, with typ 0, can serve as a receipt that must not count.
    Sql::exec(db(), u"delete from cis09 where kod in (?, ?) or typ = 9"_s,
              {LogSheetFixture::KodZPorezu, LogSheetFixture::JinyPrijem});
    radek("cis09", u"kod, obsah, typ"_s, {LogSheetFixture::KodZPorezu, u"Příjem z pořezu"_s, 9});
    radek("cis09", u"kod, obsah, typ"_s, {LogSheetFixture::JinyPrijem, u"Jiný příjem"_s, 0});
}

void TestCuttingSheetYield::init()
{
    // Runs before each data row too; the codes in cis09 stay, as they are written once in
    // initTestCase().
    for (const char *tabulka : {"porezlist", "porezpol", "rpohyby"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
}

void TestCuttingSheetYield::yieldsOfTheReceivedTimber_data()
{
    QTest::addColumn<QList<double>>("kulatina");
    QTest::addColumn<QList<double>>("stredove"); // bos "S"
    QTest::addColumn<QList<double>>("bocni");    // bos "B"
    QTest::addColumn<QString>("vysledek");

    // Logs 12 + 8 = 20, centre timber 6 + 3 = 9, side timber 3: 9 / 20 is 45 % and 3 / 20 is 15 %.
    QTest::newRow("20 m3 of logs, 9 centre and 3 side")
        << QList<double>{12, 8} << QList<double>{6, 3} << QList<double>{3} << u"9.000 3.000 45.00 15.00"_s;
    // A log volume of zero must not be divided by: the received volumes are still stored and both
    // yields are 0.
    QTest::newRow("no lines give no yield") << QList<double>{} << QList<double>{2} << QList<double>{1}
                                            << u"2.000 1.000 0.00 0.00"_s;
    // 1 / 3 and 2 / 3 of the logs, rounded up or down at the second decimal.
    QTest::newRow("yields to 2 decimals") << QList<double>{3} << QList<double>{1} << QList<double>{2}
                                          << u"1.000 2.000 33.33 66.67"_s;
    QTest::newRow("nothing received") << QList<double>{4} << QList<double>{} << QList<double>{}
                                      << u"0.000 0.000 0.00 0.00"_s;
}

void TestCuttingSheetYield::yieldsOfTheReceivedTimber()
{
    using namespace tst_cuttingsheetyield;
    QFETCH(QList<double>, kulatina);
    QFETCH(QList<double>, stredove);
    QFETCH(QList<double>, bocni);
    QFETCH(QString, vysledek);
    // Two sheets of the same centre and day, so that the sheet number alone tells them apart.
    LogSheetFixture::list("porlist", Porlist, 1000, Den);
    LogSheetFixture::list("porlist", Porlist + 1, 1000, Den);
    for (double kubiky : kulatina)
        LogSheetFixture::polozka("porlist", Porlist, 1000, Den, 1, 1, 4, 10, kubiky);
    for (double kubiky : stredove)
        LogSheetFixture::rezivo(Porlist, 1000, Den, 1, u"S"_s, u"PR1"_s, kubiky);
    for (double kubiky : bocni)
        LogSheetFixture::rezivo(Porlist, 1000, Den, 1, u"B"_s, u"PR2"_s, kubiky);
    // Neither timber of another movement nor another sheet's logs and timber count.
    LogSheetFixture::rezivo(Porlist, 1000, Den, 1, u"B"_s, u"PR2"_s, 5.0, LogSheetFixture::JinyPrijem);
    LogSheetFixture::polozka("porlist", Porlist + 1, 1000, Den, 1, 1, 4, 10, 7.0);
    LogSheetFixture::rezivo(Porlist + 1, 1000, Den, 1, u"S"_s, u"PR1"_s, 2.0);
    // The neighbour's header as it stands before the recalculation; comparing it at the end shows
    // an update that reached beyond its own row.
    const QString druhy = hlavicka("porlist", Porlist + 1);

    QCOMPARE(text(PrepocetVyteze(idListu("porlist", Porlist))), vysledek);
    const QStringList ulozeno = hlavicka("porlist", Porlist).split(u' ');
    QCOMPARE(ulozeno.size(), 4);
    const QStringList cekano = vysledek.split(u' ');
    // Compared as numbers, since the database may write a stored 45.00 with other trailing zeros
    // than the expected text.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(ulozeno.at(i).toDouble(), cekano.at(i).toDouble());
    QCOMPARE(hlavicka("porlist", Porlist + 1), druhy);
}

void TestCuttingSheetYield::handlingSheetHasNoYield()
{
    using namespace tst_cuttingsheetyield;
    // A handling sheet has cutting-sheet number 0, as its lines and cutting sheets' receipts may.
    LogSheetFixture::list("manlist", 9, 1000, Den);
    LogSheetFixture::polozka("manlist", 9, 1000, Den, 1, 1, 4, 10, 5.0);
    // With 5 m3 of logs on the sheet, these 2 m3 under number 0 would pass for a yield of 40 % if
    // the timber were simply looked up by cutting-sheet number.
    LogSheetFixture::rezivo(0, 1000, Den, 1, u"S"_s, u"PR1"_s, 2.0);
    const QString predtim = hlavicka("manlist", 9);
    QVERIFY_THROWS_EXCEPTION(VelorError, PrepocetVyteze(idListu("manlist", 9)));
    // The refusal has to come before anything is written into the header.
    QCOMPARE(hlavicka("manlist", 9), predtim);
}

QTEST_GUILESS_MAIN(TestCuttingSheetYield)
#include "tst_cuttingsheetyield.moc"
