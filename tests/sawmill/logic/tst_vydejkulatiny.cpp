/*
 * Each test starts from two fresh log-stock rows and the period 202603, while codes and names are
 * entered once for the run. The selected rows go through UlozVydejKulatiny(), and the tests then
 * read the movements in porezpol, the remaining stock or the slip built by VydejkaKulatiny() from
 * the returned document number. Refused and failed issues are checked by showing that both the
 * movements and the stock are as before.
 */
#include "db/Session.h"
#include "db/Sql.h"
#include "core/VelorError.h"
#include "sawmill/logic/LogIssue.h"
#include "sawmill/logic/LogStockRows.h"
#include "sawmill/logic/LogStockSelection.h"
#include "tests/sawmill/LogStockFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestMoney.h"
#include "tests/support/TestRows.h"

#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

// The log issue: one document of positive movements that lowers the log
// stock, all or nothing; the codes it accepts; the slip it prints.

namespace tst_vydejkulatiny
{
// Two log-stock rows of centre 100, diameters 20 and 30, cut to 4 pieces of
// the first (1.0 m3, 400.00) and all 10 of the second when picked.
std::vector<TRec_PorezPol> vybraneRadky()
{
    return LogStockFixture::vydavaneRadky(4);
}

int pocet(const QString &tabulka)
{
    return Sql::value(db(), u"select count(*) from "_s + tabulka).toInt();
}
} // namespace tst_vydejkulatiny

class TestVydejKulatiny : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void issueWritesOneDocumentAndLowersTheStock();
    void failureOnTheSecondRowWritesNothing();
    void codesOutsideTheIssueCodesAreRefused_data();
    void codesOutsideTheIssueCodesAreRefused();
    void periodIsTheCurrentPeriod();
    void slipCutsNamesAndTakesTheParameters();
    void documentWithoutIssueRowsHasNoSlip();

private:
    TestDatabase m_database;
};

void TestVydejKulatiny::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    Relace().AktualniUzivatel = u"tester"_s;
    // Entered once, while init() empties the fixture before each test; the later tests rely on
    // these codes and the names below still being there.
    LogStockFixture::kodyVydeje();
    radek("cis01", u"kod, obsah"_s, {100, u"Pila"_s});
    // This name is longer than the slip's column and the next one is shorter, so cutting and
    // leaving alone are both covered.
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"KUL20"_s, u"Smrková kulatina výřez I. třídy"_s, u""_s});
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"KUL30"_s, u"Krátký název"_s, u""_s});
    // A supplier item repeating an own code does not double the stock rows.
    radek("cenik", u"cvyr, nvyr, skupina"_s, {u"KUL20"_s, u"Dodavatelská"_s, u"D"_s});
}

void TestVydejKulatiny::init()
{
    LogStockFixture::vyprazdni();
    // Set anew for each test, because the movements take their period from the session.
    Relace().AktualniObdobi = u"202603"_s;
    LogStockFixture::radekKulatiny(100, 20, u"KUL20"_s);
    LogStockFixture::radekKulatiny(100, 30, u"KUL30"_s);
}

void TestVydejKulatiny::issueWritesOneDocumentAndLowersTheStock()
{
    // Code 71 is one of the two issue codes that logIssueCodes() offers.
    const int doklad = UlozVydejKulatiny(tst_vydejkulatiny::vybraneRadky(), 71, QDate(2026, 3, 12));
    QVERIFY(doklad > 0);
    // Sorting by diameter puts the row of diameter 20 first, whatever order the rows were written
    // in.
    QSqlQuery q = Sql::exec(db(), u"select doklad, pohyb, kusy, kubiky, kc_celk, kc_prodej, dat_poh, stredisko, "
                                  "cvyr from porezpol order by prumer"_s);
    QStringList radky;
    while (q.next()) {
        // Both movements carry the one number that the save returned.
        QCOMPARE(q.value(0).toInt(), doklad);
        QCOMPARE(q.value(1).toInt(), 71);
        // The sale value of an issue equals its total value.
        QCOMPARE(Money::fromSql(q.value(5)), Money::fromSql(q.value(4)));
        QCOMPARE(q.value(6).toDateTime().date(), QDate(2026, 3, 12));
        QCOMPARE(q.value(7).toInt(), 100);
        radky << u"%1 %2 %3 %4"_s.arg(q.value(8).toString())
                     .arg(q.value(2).toInt())
                     .arg(q.value(3).toDouble(), 0, 'f', 3)
                     .arg(Money::fromSql(q.value(4)).toDouble(), 0, 'f', 2);
    }
    // Of 10 pieces with 2.5 m3 and 1000.00, four take 4/10: 1.000 m3 and 400.00. The six left in
    // stock have 1.500 m3 and 600.00.
    QCOMPARE(radky, (QStringList{u"KUL20 4 1.000 400.00"_s, u"KUL30 10 2.500 1000.00"_s}));
    // The second row issued whole leaves the stock.
    QCOMPARE(LogStockFixture::sklad(), QStringList{u"20: 6 ks 1.500 m3 600.00"_s});
}

void TestVydejKulatiny::failureOnTheSecondRowWritesNothing()
{
    const QStringList predtim = LogStockFixture::sklad();
    int zapsano = 0;
    // The callback throws at its second call, when the first row has already been handled, so an
    // issue without a rollback would leave half a document behind.
    QVERIFY_THROWS_EXCEPTION(VelorError, UlozVydejKulatiny(tst_vydejkulatiny::vybraneRadky(), 71, QDate(2026, 3, 12), [&zapsano] {
                                 if (++zapsano == 2)
                                     throw VelorError(u"zápis odmítnut"_s);
                             }));
    // Shows that the failure really came at the second row and not before any work was done.
    QCOMPARE(zapsano, 2);
    QCOMPARE(tst_vydejkulatiny::pocet(u"porezpol"_s), 0);
    QCOMPARE(LogStockFixture::sklad(), predtim);
}

void TestVydejKulatiny::codesOutsideTheIssueCodesAreRefused_data()
{
    QTest::addColumn<int>("pohyb");
    // The four cases fail for different reasons: a code below 50, two codes kept out of the
    // offered list, and one the list does not know.
    QTest::newRow("below 50") << 45;
    QTest::newRow("VYDEJ 1") << 72;
    QTest::newRow("VYDEJ 2") << 73;
    QTest::newRow("not in the code list") << 99;
}

void TestVydejKulatiny::codesOutsideTheIssueCodesAreRefused()
{
    QFETCH(int, pohyb);
    QList<int> nabizene;
    for (const LogIssueCode &k : logIssueCodes())
        nabizene << k.kod;
    // The offered list and the save must agree: a code that is not offered is also refused when
    // passed directly.
    QCOMPARE(nabizene, (QList<int>{71, 74}));
    try {
        UlozVydejKulatiny(tst_vydejkulatiny::vybraneRadky(), pohyb, QDate(2026, 3, 12));
        QFAIL("the code was taken");
    } catch (const VelorError &chyba) {
        // Comparing the message makes sure the refusal is about the code and not some other error
        // of the save.
        QCOMPARE(chyba.zprava(), SpatnyPohybVydeje);
    }
    QCOMPARE(tst_vydejkulatiny::pocet(u"porezpol"_s), 0);
    // Both stock rows are still present, including the second, which a successful issue would
    // remove whole.
    QCOMPARE(LogStockFixture::sklad().size(), 2);
}

void TestVydejKulatiny::periodIsTheCurrentPeriod()
{
    // The date lies in another month than the current period.
    const int doklad = UlozVydejKulatiny(tst_vydejkulatiny::vybraneRadky(), 71, QDate(2026, 5, 2));
    QSqlQuery q = Sql::exec(db(), u"select distinct obdobi from porezpol where doklad = ?"_s, {doklad});
    QVERIFY(q.next());
    // The May date does not move the document to 202605; the session's period 202603 is stored.
    QCOMPARE(q.value(0).toInt(), 202603);
    // A second distinct value would mean that the rows of one document fell into different
    // periods.
    QVERIFY(!q.next());
}

void TestVydejKulatiny::slipCutsNamesAndTakesTheParameters()
{
    const int doklad = UlozVydejKulatiny(tst_vydejkulatiny::vybraneRadky(), 71, QDate(2026, 3, 12));
    const std::optional<VystupSestavy> vydejka = VydejkaKulatiny(doklad);
    QVERIFY(vydejka);
    QCOMPARE(vydejka->JmSest, u"R_FAM07"_s);
    // The heading joins the centre number with its name from cis01.
    QCOMPARE(vydejka->NazSest, u"Výdejka kulatiny ze skladu 100  Pila"_s);
    const QHash<QString, QString> &p = vydejka->parametry;
    QCOMPARE(p.value(u"Firma"_s), u"VELOR     IČO 12345678    Pila Dubina"_s);
    QCOMPARE(p.value(u"pohyb"_s), u"71  Výdej do spotřeby"_s);
    QCOMPARE(p.value(u"vydstred"_s), u"100"_s);
    QCOMPARE(p.value(u"obdobi"_s), u"202603"_s);
    // Day and month are printed without leading zeros.
    QCOMPARE(p.value(u"datum"_s), u"12.3.2026"_s);
    QCOMPARE(p.value(u"doklad"_s), QString::number(doklad));
    const ReportTable &radky = vydejka->tabulky.value(u"MD_Radky"_s);
    QCOMPARE(radky.rowCount(), 2);
    // Columns are found by name, so the checks below do not depend on their order in the table.
    const qsizetype nvyr = radky.columns().indexOf(u"nvyr"_s);
    const qsizetype kusy = radky.columns().indexOf(u"kusy"_s);
    // The name is cut after 20 characters, spaces included, even in the middle of a word.
    QCOMPARE(radky.row(0).at(nvyr).toString(), u"Smrková kulatina výř"_s);
    QCOMPARE(radky.row(1).at(nvyr).toString(), u"Krátký název"_s);
    QCOMPARE(radky.row(0).at(kusy).toString(), u"4"_s);
}

void TestVydejKulatiny::documentWithoutIssueRowsHasNoSlip()
{
    // A receipt row (code below 50) under the number is no issue row.
    radek("porezpol", u"doklad, pohyb, kusy"_s, {777, 10, 3});
    QVERIFY(!VydejkaKulatiny(777));
}

QTEST_GUILESS_MAIN(TestVydejKulatiny)
#include "tst_vydejkulatiny.moc"
