/*
 * Checks the statistics of purchases by supplier and of sales by customer in three layouts: items
 * within documents, documents summed, and items regardless of documents. initTestCase() fills the
 * movements once, and each row carries a complete criteria object that lines() or
 * titleAndCaptions() hands to partnerStatistics(). The first of these compares the table as text,
 * the second the title and the captions passed as parameters. The layouts are run over the same
 * August movements, so their figures can be checked against one another.
 */
#include "reports/logic/PartnerStatistics.h"
#include "tests/support/ReportTableText.h"
#include "tests/support/SalesReportFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_partnerstatistics
{
using Layout = PartnerStatisticsLayout;

// Switches the sawmill on, so sawn timber is part of the expected lines unless a case sets pila to
// false. Left-out dates stay null, which leaves the selection to the period.
PartnerStatisticsCriteria kriteria(bool prodej, Layout rozlozeni, const QString &obdobi, QDate od = {},
                                   QDate doDne = {})
{
    PartnerStatisticsCriteria k;
    k.prodej = prodej;
    k.rozlozeni = rozlozeni;
    k.obdobi = obdobi;
    k.datumOd = od;
    k.datumDo = doDne;
    k.pila = true;
    return k;
}
} // namespace tst_partnerstatistics

// Lets Qt Test carry the whole criteria object as one column; it is declared at global scope,
// ahead of the first addColumn() that uses it.
Q_DECLARE_METATYPE(PartnerStatisticsCriteria)

class TestPartnerStatistics : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void lines_data();
    void lines();
    void titleAndCaptions_data();
    void titleAndCaptions();

private:
    TestDatabase m_database;
};

void TestPartnerStatistics::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    SalesReportFixture::naplnCiselniky();
    SalesReportFixture::naplnStatistiku();
}

// Lines: DodIco|DodNazev|DodTj|DodKc|Doklad|Datum|cvyr|nvyr|Tj|Kc|DoklTJ|DoklKc.
// No lines: no report.
void TestPartnerStatistics::lines_data()
{
    using namespace tst_partnerstatistics;
    QTest::addColumn<PartnerStatisticsCriteria>("k");
    QTest::addColumn<QStringList>("radky");

    // The month behind most of the rows. Supplier 111 shows how the totals nest: FA-1 has 2 + 1 =
    // 3 pieces for 80 + 20 = 100, FA-2 adds 1 for 40, and the supplier's 4 and 140 repeat on each
    // of its lines.
    const QString srpen = u"202608"_s;
    // Supplier 111 has two units and is counted once.
    QTest::newRow("purchases, items within documents")
        << kriteria(false, Layout::VyrobkyVDodlistech, srpen)
        << QStringList{u"111|Dodavatel A|4|140|FA-1|3.8.2026|ZB1|Zboží 1|2|80|3|100"_s,
                       u"111|Dodavatel A|4|140|FA-1|3.8.2026|ZB2|Zboží 2|1|20|3|100"_s,
                       u"111|Dodavatel A|4|140|FA-2|10.8.2026|ZB1|Zboží 1|1|40|1|40"_s,
                       u"222|Odběratel B|5|100|FB-9|20.8.2026|ZB2|Zboží 2|5|100|5|100"_s,
                       u"99999999|Dodavatel řeziva|1|250|8004|8.8.2026|00000001|Kalk A|1|250|1|250"_s};
    // A document is now one line: its totals move to Tj and Kc, the item columns are empty, and
    // DoklTJ and DoklKc are 0.
    QTest::newRow("purchases, documents summed")
        << kriteria(false, Layout::SouctovaneDodlisty, srpen)
        << QStringList{u"111|Dodavatel A|4|140|FA-1|3.8.2026|||3|100|0|0"_s,
                       u"111|Dodavatel A|4|140|FA-2|10.8.2026|||1|40|0|0"_s,
                       u"222|Odběratel B|5|100|FB-9|20.8.2026|||5|100|0|0"_s,
                       u"99999999|Dodavatel řeziva|1|250|8004|8.8.2026|||1|250|0|0"_s};
    // ZB1 from both documents is merged, 2 + 1 = 3 pieces for 80 + 40 = 120, and the document
    // number and date are empty.
    QTest::newRow("purchases, items regardless of documents")
        << kriteria(false, Layout::BezDodlistu, srpen)
        << QStringList{u"111|Dodavatel A|4|140|||ZB1|Zboží 1|3|120|0|0"_s,
                       u"111|Dodavatel A|4|140|||ZB2|Zboží 2|1|20|0|0"_s,
                       u"222|Odběratel B|5|100|||ZB2|Zboží 2|5|100|0|0"_s,
                       u"99999999|Dodavatel řeziva|1|250|||00000001|Kalk A|1|250|0|0"_s};
    // Customer 222 with goods and sawn timber: two groups, each its totals.
    QTest::newRow("sales, items within documents")
        << kriteria(true, Layout::VyrobkyVDodlistech, srpen)
        << QStringList{u"222|Odběratel B|4|350|9001 / 8001|5.8.2026|ZB1|Zboží 1|3|300|4|350"_s,
                       u"222|Odběratel B|4|350|9001 / 8001|5.8.2026|ZB2|Zboží 2|1|50|4|350"_s,
                       u"333|Odběratel C|1|90|8002|6.8.2026|ZB1|Zboží 1|1|90|1|90"_s,
                       u"222|Odběratel B|2|400|9003 / 8003|7.8.2026|00000001|Kalk A|2|400|2|400"_s};
    // The last day counts whole: FA-2 was taken in the afternoon.
    QTest::newRow("purchases between dates, no period")
        << kriteria(false, Layout::VyrobkyVDodlistech, QString(), QDate(2026, 8, 4), QDate(2026, 8, 10))
        << QStringList{u"111|Dodavatel A|1|40|FA-2|10.8.2026|ZB1|Zboží 1|1|40|1|40"_s,
                       u"99999999|Dodavatel řeziva|1|250|8004|8.8.2026|00000001|Kalk A|1|250|1|250"_s};
    // One object is changed step by step from here on. Each row keeps its own copy from the moment
    // of << k, so later changes do not reach it, but a field set for one case stays set until it
    // is cleared or k is built anew.
    PartnerStatisticsCriteria k = kriteria(false, Layout::BezDodlistu, srpen);
    k.ico = u"111"_s;
    QTest::newRow("purchases of one supplier take its sawn timber by invoice")
        << k
        << QStringList{u"111|Dodavatel A|4|140|||ZB1|Zboží 1|3|120|0|0"_s,
                       u"111|Dodavatel A|4|140|||ZB2|Zboží 2|1|20|0|0"_s,
                       u"99999999|Dodavatel řeziva|1|250|||00000001|Kalk A|1|250|0|0"_s};
    // Only ico changes. The line of supplier 99999999, found under 111 just before, must go.
    k.ico = u"222"_s;
    QTest::newRow("purchases of another supplier leave that sawn timber out")
        << k << QStringList{u"222|Odběratel B|5|100|||ZB2|Zboží 2|5|100|0|0"_s};
    // The quotes must not widen the selection: the text matches no supplier, and the outcome is no
    // report.
    k.ico = u"1' or '1' = '1"_s;
    QTest::newRow("an IČO that is no number finds nothing") << k << QStringList{};
    // Has to be cleared first, or the text above would still leave the next case without lines.
    k.ico.clear();
    // Partner totals follow the filter: supplier 111 falls from 4 pieces for 140 to 1 for 20, the
    // share of ZB2 alone.
    k.cvyr = u"zb2"_s;
    QTest::newRow("item prefix without regard to case")
        << k
        << QStringList{u"111|Dodavatel A|1|20|||ZB2|Zboží 2|1|20|0|0"_s,
                       u"222|Odběratel B|5|100|||ZB2|Zboží 2|5|100|0|0"_s};
    // Starts afresh, which also drops the item prefix of the purchases.
    k = kriteria(true, Layout::BezDodlistu, srpen);
    k.cvyr = u"0000"_s;
    QTest::newRow("item prefix on the calculation of sawn timber")
        << k << QStringList{u"222|Odběratel B|2|400|||00000001|Kalk A|2|400|0|0"_s};
    // With the sawmill off, the sawn-timber group of customer 222, 2 for 400, disappears, while
    // its goods group keeps 4 and 350.
    k = kriteria(true, Layout::SouctovaneDodlisty, srpen);
    k.pila = false;
    QTest::newRow("sales with the sawmill off")
        << k
        << QStringList{u"222|Odběratel B|4|350|9001 / 8001|5.8.2026|||4|350|0|0"_s,
                       u"333|Odběratel C|1|90|8002|6.8.2026|||1|90|0|0"_s};
    // July has no movements, so there is no report to compare.
    QTest::newRow("a period without movements") << kriteria(true, Layout::VyrobkyVDodlistech, u"202607"_s)
                                                << QStringList{};
}

void TestPartnerStatistics::lines()
{
    QFETCH(PartnerStatisticsCriteria, k);
    QFETCH(QStringList, radky);
    const std::optional<VystupSestavy> vystup = partnerStatistics(db(), k);
    // An empty list stands for no report at all. The return keeps the checks below from reading an
    // empty optional.
    if (radky.isEmpty()) {
        QVERIFY(!vystup);
        return;
    }
    QVERIFY(vystup);
    QCOMPARE(ReportTableText::radky(vystup->tabulky.value(PartnerStatisticsTable)), radky);
}

// The parameters as "name=value", in the order of their names.
void TestPartnerStatistics::titleAndCaptions_data()
{
    using namespace tst_partnerstatistics;
    QTest::addColumn<PartnerStatisticsCriteria>("k");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QStringList>("parametry");
    // The only layout in which celkDodl_text has a text, as documents here have several lines and
    // a total of their own. In the two others it is still passed, but empty.
    QTest::newRow("purchases of a period, items within documents")
        << kriteria(false, Layout::VyrobkyVDodlistech, u"202608"_s)
        << u"Statistika nákupu podle dodavatelů    -  za období 202608"_s
        << QStringList{u"celkDodl_text=Celkem dodací list"_s, u"celk_text=Celkem nákup"_s,
                       u"hl_cvyr=Výrobek"_s, u"hl_datum=Datum"_s, u"hl_dodavatel=Dodavatel - IČ a název"_s,
                       u"hl_dodlist=Dodací list"_s, u"hl_nvyr=Název výrobku"_s};
    // Without item columns the captions hl_cvyr and hl_nvyr are missing altogether, not empty.
    // Without a period the title prints both dates.
    QTest::newRow("sales between dates, documents summed")
        << kriteria(true, Layout::SouctovaneDodlisty, QString(), QDate(2026, 8, 1), QDate(2026, 8, 31))
        << u"Statistika prodeje podle odběratelů    -  za období 1.8.2026 - 31.8.2026"_s
        << QStringList{u"celkDodl_text="_s, u"celk_text=Celkem prodej"_s, u"hl_datum=Datum"_s,
                       u"hl_dodavatel=Odběratel - IČ a název"_s, u"hl_dodlist=Faktura / Dodací list"_s};
    // The reverse of the row above: the item captions are back, and those of the date and the
    // document are missing.
    QTest::newRow("sales of a period, items regardless of documents")
        << kriteria(true, Layout::BezDodlistu, u"202608"_s)
        << u"Statistika prodeje podle odběratelů    -  za období 202608"_s
        << QStringList{u"celkDodl_text="_s, u"celk_text=Celkem prodej"_s, u"hl_cvyr=Výrobek"_s,
                       u"hl_dodavatel=Odběratel - IČ a název"_s, u"hl_nvyr=Název výrobku"_s};
}

void TestPartnerStatistics::titleAndCaptions()
{
    QFETCH(PartnerStatisticsCriteria, k);
    QFETCH(QString, titulek);
    QFETCH(QStringList, parametry);
    const std::optional<VystupSestavy> vystup = partnerStatistics(db(), k);
    // The criteria of each row must find at least one movement; otherwise there is no report and
    // no title to check.
    QVERIFY(vystup);
    QCOMPARE(vystup->NazSest, titulek);
    QCOMPARE(vystup->JmSest, PartnerStatisticsReport);
    // Collects all the parameters, so a surplus caption fails the comparison just as a missing one
    // does.
    QStringList skutecne;
    for (auto it = vystup->parametry.cbegin(); it != vystup->parametry.cend(); ++it)
        skutecne << it.key() + u'=' + it.value();
    // Makes the comparison independent of the container's own order. The sort goes by character
    // code, which puts celkDodl_text before celk_text, because "D" comes before the underscore;
    // new expected entries have to follow that order.
    skutecne.sort();
    QCOMPARE(skutecne, parametry);
}

// Runs without a GUI application. The test class is declared in this source file, so the generated
// moc code has to be included after it.
QTEST_GUILESS_MAIN(TestPartnerStatistics)
#include "tst_partnerstatistics.moc"
