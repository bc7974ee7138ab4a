/*
 * Checks the issue and the sales recapitulation against one set of stock movements by comparing
 * the whole table as lines of text. initTestCase() fills the database once and the rows of
 * lines_data() all read it, so one change in the fixture can shift the sums of several rows. Qt
 * Test calls lines() once per row, where the flag prodej picks the function under test. A row that
 * lists no lines expects no report at all; the others also check the title, the report name and
 * the firm header.
 */
#include "reports/logic/IssueRecapitulations.h"
#include "tests/support/ReportTableText.h"
#include "tests/support/SalesReportFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestIssueRecapitulations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lines_data();
    void lines();

private:
    TestDatabase m_database;
};

void TestIssueRecapitulations::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // The firm header compared at the end of lines() holds the firm's IČO and name, so both have
    // to be stored before a report is built.
    parametr(u"ICO"_s, ReportFixture::Ico);
    parametr(u"NAZEV1"_s, ReportFixture::Firma);
    SalesReportFixture::naplnCiselniky();
    SalesReportFixture::naplnRekapitulace();
}

// Lines: pohyb|npoh|name|sumkc|key|typ|sumVyk|sumTJ. No lines: no report.
void TestIssueRecapitulations::lines_data()
{
    QTest::addColumn<bool>("prodej");
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QString>("stredisko");
    QTest::addColumn<bool>("pila");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QStringList>("radky");

    const QString sluzby1 = u"60|Prodej|Montáž|0|montaz|V|20|0"_s;
    // The movement (40) and the sawn-timber invoice (60) under one code.
    const QString sluzby2 = u"60|Prodej|Doprava|0|SLUZ|V|100|0"_s;
    // The component is in: the issue recapitulation does not leave it out.
    const QString kalkA = u"60|Prodej|Kalk A|1149|00000001||0|12"_s;
    // The same key as kalkA but a line of its own; it is the line that goes when the sawmill is
    // off.
    const QString rezivoA = u"60|Prodej|Kalk A|300|00000001||0|1.5"_s;
    QTest::newRow("issues: every store, sawmill on")
        << false << u"202605"_s << QString() << true << u"Rekapitulace výdeje         Období: 202605"_s
        << QStringList{kalkA, rezivoA, u"60|Prodej|Kalk B|41|00000002||0|2"_s, sluzby1, sluzby2};
    // The service SLUZ stays at 100 here, although 60 of it comes from the sawn-timber invoice.
    QTest::newRow("issues: sawmill off") << false << u"202605"_s << QString() << false
                                         << u"Rekapitulace výdeje         Období: 202605"_s
                                         << QStringList{kalkA, u"60|Prodej|Kalk B|41|00000002||0|2"_s, sluzby1, sluzby2};
    QTest::newRow("issues: centre 5000 takes 5001 and 5002")
        << false << u"202605"_s << u"5000"_s << true
        << u"Rekapitulace výdeje  středisko: 5000 Středisko Pět       Období: 202605"_s
        << QStringList{kalkA, rezivoA, sluzby1, sluzby2};
    // Over every store Kalk B has 41 for a quantity of 2; this centre gets 11 for 1. The title
    // shows the centre as 000, not as the 500 passed in.
    QTest::newRow("issues: a three-digit centre takes three-digit stores")
        << false << u"202605"_s << u"500"_s << true
        << u"Rekapitulace výdeje  středisko: 000 Malé středisko       Období: 202605"_s
        << QStringList{u"60|Prodej|Kalk B|11|00000002||0|1"_s};
    QTest::newRow("issues: only items without a calculation, services not looked at")
        << false << u"202606"_s << QString() << true << QString() << QStringList{};
    QTest::newRow("issues: nothing issued") << false << u"202612"_s << QString() << true << QString() << QStringList{};

    QTest::newRow("sales: every store, sawmill on")
        << true << u"202605"_s << QString() << true << u"Rekapitulace prodeje         Období: 202605"_s
        << QStringList{u"60|Prodej|Materiál|150|311||0|3"_s, u"60|Prodej|Materiál - pilařská výroba|300|311||0|1.5"_s,
                       u"60|Prodej|Zboží|48|312||0|3"_s, sluzby1, sluzby2};
    // Against the row above, goods fall from 48 to 7 and the 300 of sawmill production goes, while
    // both service lines stay.
    QTest::newRow("sales: centre 5000, sawmill off")
        << true << u"202605"_s << u"5000"_s << false
        << u"Rekapitulace prodeje  středisko: 5000 Středisko Pět       Období: 202605"_s
        << QStringList{u"60|Prodej|Materiál|150|311||0|3"_s, u"60|Prodej|Zboží|7|312||0|1"_s, sluzby1, sluzby2};
    // The period that gives no issue report above does give a sales one.
    QTest::newRow("sales: items without a calculation count")
        << true << u"202606"_s << QString() << true << u"Rekapitulace prodeje         Období: 202606"_s
        << QStringList{u"60|Prodej|Zboží|7|312||0|1"_s, u"60|Prodej|Doprava|0|SLUZ|V|40|0"_s};
}

void TestIssueRecapitulations::lines()
{
    QFETCH(bool, prodej);
    QFETCH(QString, obdobi);
    QFETCH(QString, stredisko);
    QFETCH(bool, pila);
    QFETCH(QString, titulek);
    QFETCH(QStringList, radky);
    RecapitulationCriteria kriteria;
    kriteria.obdobi = obdobi;
    kriteria.stredisko = stredisko;
    // An empty centre gets the second name too; the titles expected without a centre show that it
    // is not printed then.
    kriteria.nazevStrediska = stredisko == u"5000"_s ? u"Středisko Pět"_s : u"Malé středisko"_s;
    kriteria.pila = pila;
    const std::optional<VystupSestavy> vystup =
        prodej ? salesRecapitulation(db(), kriteria) : issueRecapitulation(db(), kriteria);
    // Without the return the checks below would read an optional that holds nothing.
    if (radky.isEmpty()) {
        QVERIFY(!vystup);
        return;
    }
    QVERIFY(vystup);
    QCOMPARE(ReportTableText::radky(vystup->tabulky.value(RecapitulationTable)), radky);
    QCOMPARE(vystup->NazSest, titulek);
    QCOMPARE(vystup->JmSest, prodej ? SalesRecapitulationReport : IssueRecapitulationReport);
    QCOMPARE(vystup->Zahlsest, u"VELOR              IČO 12345678             Pila Dubina s.r.o."_s);
}

QTEST_GUILESS_MAIN(TestIssueRecapitulations)
#include "tst_issuerecapitulations.moc"
