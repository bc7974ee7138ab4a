/*
 * Checks the two recapitulations by calculation code, one of invoices and one of uninvoiced
 * services, by calling their functions directly on a seeded database. initTestCase stores the
 * company, price list, sales and services once for all slots. The data slots give the expected
 * table rows as joined text together with two differences, which compare the table by code with
 * the VAT table. The last slot changes the price list for good, so it has to stay behind the
 * others.
 */
#include "reports/logic/InvoiceCalculationRecap.h"
#include "reports/logic/UninvoicedServicesRecap.h"
#include "tests/support/ReportTableText.h"
#include "tests/support/ServiceRecapFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace CalculationRecapsTest
{
// The data columns hold plain numbers, so 0 stands for a bound left empty.
std::optional<qint64> recapOrder(qint64 cislo)
{
    return cislo == 0 ? std::nullopt : std::optional<qint64>(cislo);
}
} // namespace CalculationRecapsTest

class TestCalculationRecaps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void invoiceRecap_data();
    void invoiceRecap();
    void servicesRecap_data();
    void servicesRecap();
    // Last: takes the calculation codes off the price list.
    void withoutCalculationCodes();

private:
    TestDatabase m_database;
};

void TestCalculationRecaps::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    ServiceRecapFixture::firma();
    ServiceRecapFixture::naplnCenik();
    ServiceRecapFixture::naplnProdeje();
    ServiceRecapFixture::naplnSluzby();
}

// Rows of the calculation codes: KALK|NAZEV|DPH|DAN|CENA; of the VAT recap:
// TEXT1|TEXT2|TEXT3|DAN|ZAKLAD.
void TestCalculationRecaps::invoiceRecap_data()
{
    // The rows write their numbers with LL because Qt Test requires a value to have exactly the
    // type of its column.
    QTest::addColumn<qint64>("obdobi");
    QTest::addColumn<QStringList>("kalkulace");
    QTest::addColumn<QStringList>("dph");
    QTest::addColumn<QString>("rozdilCena");
    QTest::addColumn<QString>("rozdilDan");
    // 100.05 at 21 % keeps its VAT unrounded; a supplier row repeating a code
    // does not move its sales; components count nowhere; the cancelled
    // invoice is left out, the unmarked ones count.
    QTest::newRow("sales by code, rest unassigned")
        << 202601LL
        << QStringList{u"|nezařazené|||30"_s, u"K1|Servis|21|21.0105|100.05"_s, u"K2|Materiál|12|6|50"_s,
                       u"K3|Doprava|21|0|0"_s, u"K4|Školení|0|0|0"_s}
        << QStringList{u"Základ DPH z faktur|osvobozená|DPH|0|10"_s, u"|snížená daň|DPH|12|100"_s,
                       u"|základní daň|DPH|21.01|100.05"_s}
        << u"-30,00"_s << u"-6,00"_s;
    // Here the invoice side is empty, so the differences are the whole of K1: 87 and 21 % of it,
    // 18.27.
    QTest::newRow("every sale under a code")
        << 202602LL
        << QStringList{u"|nezařazené|||0"_s, u"K1|Servis|21|18.27|87"_s, u"K2|Materiál|12|0|0"_s,
                       u"K3|Doprava|21|0|0"_s, u"K4|Školení|0|0|0"_s}
        << QStringList{u"Základ DPH z faktur|osvobozená|DPH|0|0"_s, u"|snížená daň|DPH|0|0"_s,
                       u"|základní daň|DPH|0|0"_s}
        << u"87,00"_s << u"18,27"_s;
}

void TestCalculationRecaps::invoiceRecap()
{
    QFETCH(qint64, obdobi);
    QFETCH(QStringList, kalkulace);
    QFETCH(QStringList, dph);
    QFETCH(QString, rozdilCena);
    QFETCH(QString, rozdilDan);
    const VystupSestavy vystup = invoiceCalculationRecap(db(), obdobi);
    // Table values are compared with a decimal point, the parameters below as finished text with a
    // comma and two places.
    QCOMPARE(ReportTableText::radky(vystup.tabulky.value(InvoiceCalculationRecapItems)), kalkulace);
    QCOMPARE(ReportTableText::radky(vystup.tabulky.value(InvoiceCalculationRecapVat)), dph);
    QCOMPARE(vystup.parametry.value(u"Rozdil_cena"_s), rozdilCena);
    QCOMPARE(vystup.parametry.value(u"Rozdil_dan"_s), rozdilDan);
    QCOMPARE(vystup.NazSest,
             u"Rekapitulace faktur podle kalkulačních položek za období: "_s + QString::number(obdobi));
    QCOMPARE(vystup.JmSest, InvoiceCalculationRecapReport);
}

// Rows of the calculation codes: KALK|NAZEV|DPH|DAN|CENA; of the VAT recap:
// DPH|TEXT1|POPIS|TEXT2|DAN|ZAKLAD.
void TestCalculationRecaps::servicesRecap_data()
{
    QTest::addColumn<qint64>("od");
    QTest::addColumn<qint64>("doZakazky");
    QTest::addColumn<QStringList>("kalkulace");
    QTest::addColumn<QStringList>("dph");
    QTest::addColumn<QString>("rozdilCena");
    QTest::addColumn<QString>("rozdilDan");
    // 601: VAT per item 21.01 + 2.11 + 4.21 against 27.32 for the 21 % base
    // 130.10, whose total 207.42 rounds to 207 in the 21 % row (129.75 and
    // 27.25); its 0 % service counts under K4 and in the price difference but
    // not in the VAT rows. 602 has no sales price. 604 is at a rate the code
    // list lacks and its item outside the price list.
    const QStringList vsechny{u"|nezařazené||5.21|30.04"_s, u"K1|Servis|21|65.12|310.06"_s, u"K2|Materiál|12|0|0"_s,
                              u"K3|Doprava|21|0|0"_s, u"K4|Školení|0|0|50"_s};
    // The 21 % row adds order 603 to 601: 129.75 + 200 = 329.75 and 27.25 + 42 = 69.25. Rate 10
    // comes from 604 and has no texts, being unknown to the code list. The price difference is
    // 390.10 - 339.75 = 50.35: the 50 at 0 % and 0.35 from rounding. For VAT it is 70.33 - 70.25 =
    // 0.08.
    const QStringList vsechnyDph{u"0|Základ DPH z faktur     daň|Nulová sazba|DPH|0|0"_s, u"10||||1|10"_s,
                                 u"12||Snížená sazba||0|0"_s, u"21||Základní sazba||69.25|329.75"_s};
    QTest::newRow("all orders") << 0LL << 0LL << vsechny << vsechnyDph << u"50,35"_s << u"0,08"_s;
    // An upper bound alone does not limit the selection: 603 and 604 are still counted.
    QTest::newRow("only do: all orders") << 0LL << 601LL << vsechny << vsechnyDph << u"50,35"_s << u"0,08"_s;
    // The row for rate 10 disappears with order 604, while 12 % stays with zeros because the code
    // list has it. The differences remain as above, since they stem from 601.
    QTest::newRow("a range without sales price")
        << 601LL << 602LL
        << QStringList{u"|nezařazené||4.21|20.04"_s, u"K1|Servis|21|23.12|110.06"_s, u"K2|Materiál|12|0|0"_s,
                       u"K3|Doprava|21|0|0"_s, u"K4|Školení|0|0|50"_s}
        << QStringList{u"0|Základ DPH z faktur     daň|Nulová sazba|DPH|0|0"_s, u"12||Snížená sazba||0|0"_s,
                       u"21||Základní sazba||27.25|129.75"_s}
        << u"50,35"_s << u"0,08"_s;
    // A lower bound alone selects that one order: 200 and 42 are 603, and nothing of 604 appears
    // under unassigned.
    QTest::newRow("od alone")
        << 603LL << 0LL
        << QStringList{u"|nezařazené||0|0"_s, u"K1|Servis|21|42|200"_s, u"K2|Materiál|12|0|0"_s,
                       u"K3|Doprava|21|0|0"_s, u"K4|Školení|0|0|0"_s}
        << QStringList{u"0|Základ DPH z faktur     daň|Nulová sazba|DPH|0|0"_s, u"12||Snížená sazba||0|0"_s,
                       u"21||Základní sazba||42|200"_s}
        << u"0,00"_s << u"0,00"_s;
}

void TestCalculationRecaps::servicesRecap()
{
    QFETCH(qint64, od);
    QFETCH(qint64, doZakazky);
    QFETCH(QStringList, kalkulace);
    QFETCH(QStringList, dph);
    QFETCH(QString, rozdilCena);
    QFETCH(QString, rozdilDan);
    // The period given here is expected in the report title below.
    const UninvoicedServicesCriteria k{CalculationRecapsTest::recapOrder(od),
                                       CalculationRecapsTest::recapOrder(doZakazky), u"202603"_s};
    const VystupSestavy vystup = uninvoicedServicesRecap(db(), k);
    QCOMPARE(ReportTableText::radky(vystup.tabulky.value(UninvoicedServicesRecapItems)), kalkulace);
    QCOMPARE(ReportTableText::radky(vystup.tabulky.value(UninvoicedServicesRecapVat)), dph);
    QCOMPARE(vystup.parametry.value(u"RozdilCENA"_s), rozdilCena);
    QCOMPARE(vystup.parametry.value(u"RozdilDAN"_s), rozdilDan);
    QCOMPARE(vystup.NazSest, u"Rekapitulace nefakturovaných služeb  období:  202603"_s);
}

void TestCalculationRecaps::withoutCalculationCodes()
{
    Sql::exec(db(), u"update cenik set kalk = null"_s);
    const VystupSestavy prodeje = invoiceCalculationRecap(db(), 202601);
    // All sales fall into the unassigned row: 30 + 100.05 + 50 = 180.05.
    QCOMPARE(ReportTableText::radky(prodeje.tabulky.value(InvoiceCalculationRecapItems)),
             QStringList{u"|nezařazené|||180.05"_s});
    QCOMPARE(prodeje.tabulky.value(InvoiceCalculationRecapVat).rowCount(), 3);
    // With no VAT left on the side of the codes, the difference is the full invoice VAT, 0 -
    // 33.01.
    QCOMPARE(prodeje.parametry.value(u"Rozdil_dan"_s), u"-33,01"_s);
    const VystupSestavy sluzby = uninvoicedServicesRecap(db(), {});
    // Unlike the invoices, the services get no unassigned row here, and the VAT rows are all zero
    // even though no bound limits the orders.
    QCOMPARE(sluzby.tabulky.value(UninvoicedServicesRecapItems).rowCount(), 0);
    QCOMPARE(ReportTableText::radky(sluzby.tabulky.value(UninvoicedServicesRecapVat)),
             (QStringList{u"0|Základ DPH z faktur     daň|Nulová sazba|DPH|0|0"_s, u"12||Snížená sazba||0|0"_s,
                          u"21||Základní sazba||0|0"_s}));
}

// No widgets are used, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestCalculationRecaps)
#include "tst_calculationrecaps.moc"
