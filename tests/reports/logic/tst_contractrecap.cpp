/*
 * Checks how contractRecap sums contract items into a base and VAT per rate, and how rounding the
 * total feeds back into those rows. Items are built in memory, so no database is needed. recapRows
 * turns the result into text, which lets one comparison cover the values and the order of the
 * rates.
 */
#include "reports/logic/ContractRecap.h"
#include "tests/support/TestMoney.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace ContractRecapTest
{
// Sets just the fields these tests need. komponenta 0 is a product or a stand-alone item; other
// numbers are components of the product before them.
ContractItem recapService(int komponenta, double dph, const char *celkem)
{
    ContractItem p;
    p.komponenta = komponenta;
    p.dph = dph;
    p.cenaCelk = castka(celkem);
    return p;
}

// The rows as "rate:base:vat" with two decimals.
QStringList recapRows(const ContractRecap &rekap)
{
    QStringList radky;
    // Rounding to two decimals hides finer digits (210.0693 reads 210.0700), though the text still
    // shows four places.
    for (const RecapRow &r : rekap.sazby)
        radky << QStringLiteral("%1:%2:%3").arg(r.DPH).arg(r.CZK.rounded(2).toDecimalText(), r.DAN.rounded(2).toDecimalText());
    return radky;
}
} // namespace ContractRecapTest

using namespace ContractRecapTest;
using ContractItems = std::vector<ContractItem>;
using Rates = std::vector<double>;

class TestContractRecap : public QObject
{
    Q_OBJECT

private slots:
    void recap_data();
    void recap();
    void productsGiveWayToTheirComponents();
};

void TestContractRecap::recap_data()
{
    QTest::addColumn<ContractItems>("polozky");
    QTest::addColumn<Rates>("sazby");
    QTest::addColumn<QString>("zaokrouhleni");
    QTest::addColumn<QStringList>("radky");
    QTest::addColumn<QString>("rozdil");
    QTest::addColumn<QString>("celkem");

    const Rates ctyri{0, 5, 12, 21};
    QTest::newRow("every rate a row, in the code list's order")
        << ContractItems{recapService(0, 21, "100"), recapService(0, 5, "200")} << ctyri << u"0"_s
        << QStringList{u"0:0.0000:0.0000"_s, u"5:200.0000:10.0000"_s, u"12:0.0000:0.0000"_s, u"21:100.0000:21.0000"_s}
        << u"0.0000"_s << u"331.0000"_s;
    // 15 comes after 21 although it is smaller: unlisted rates go behind the code list and are not
    // sorted in.
    QTest::newRow("a rate missing from the code list appended")
        << ContractItems{recapService(0, 15, "100"), recapService(0, 21, "100")} << Rates{0, 21} << u"0"_s
        << QStringList{u"0:0.0000:0.0000"_s, u"21:100.0000:21.0000"_s, u"15:100.0000:15.0000"_s} << u"0.0000"_s
        << u"236.0000"_s;
    // 1000.33 + 210.07 = 1210.40 rounds to 1210, a difference of -0.40. The 21 % row is then
    // recomputed from the rounded total: 1210 * 21 / 121 = 210 VAT, 1000 base.
    QTest::newRow("100 rounds to crowns in the last rate")
        << ContractItems{recapService(0, 21, "1000.33")} << ctyri << u"100"_s
        << QStringList{u"0:0.0000:0.0000"_s, u"5:0.0000:0.0000"_s, u"12:0.0000:0.0000"_s, u"21:1000.0000:210.0000"_s}
        << u"-0.4000"_s << u"1210.0000"_s;
    // 1000.25 + 210.05 = 1210.30 goes up to 1210.50. VAT is 1210.50 * 21 / 121 = 210.09 and the
    // base takes the remaining 1000.41.
    QTest::newRow("50 rounds to halves")
        << ContractItems{recapService(0, 21, "1000.25")} << Rates{21} << u"50"_s
        << QStringList{u"21:1000.4100:210.0900"_s} << u"0.2000"_s << u"1210.5000"_s;
    QTest::newRow("monthly payment under 100")
        << ContractItems{recapService(0, 21, "1200.30")} << Rates{0, 21} << u"100"_s
        << QStringList{u"0:0.0000:0.0000"_s, u"21:1200.0000:252.0000"_s} << u"-0.3600"_s << u"1452.0000"_s;
    // Rate 0 is not in the list, so it is appended and becomes the last row. It has no VAT to
    // recompute, and 1220.40 stays as the total.
    QTest::newRow("last rate 0 keeps the total unrounded")
        << ContractItems{recapService(0, 21, "1000.33"), recapService(0, 0, "10")} << Rates{21} << u"100"_s
        << QStringList{u"21:1000.3300:210.0700"_s, u"0:10.0000:0.0000"_s} << u"-0.4000"_s << u"1220.4000"_s;
    QTest::newRow("no rounding asked") << ContractItems{recapService(0, 21, "1000.33")} << Rates{21} << u"0"_s
                                       << QStringList{u"21:1000.3300:210.0700"_s} << u"0.0000"_s << u"1210.4000"_s;
}

void TestContractRecap::recap()
{
    QFETCH(ContractItems, polozky);
    QFETCH(Rates, sazby);
    QFETCH(QString, zaokrouhleni);
    QFETCH(QStringList, radky);
    QFETCH(QString, rozdil);
    QFETCH(QString, celkem);
    const ContractRecap rekap = contractRecap(polozky, sazby, zaokrouhleni);
    QCOMPARE(recapRows(rekap), radky);
    // Difference and total are compared without rounding first, so a stray third decimal fails
    // here even where recapRows would hide it.
    QCOMPARE(rekap.zaokrouhleni.toDecimalText(), rozdil);
    QCOMPARE(rekap.celkem.toDecimalText(), celkem);
}

void TestContractRecap::productsGiveWayToTheirComponents()
{
    // A product with two components, then a product without any.
    const ContractItems polozky{recapService(0, 21, "999"), recapService(1, 21, "100"), recapService(2, 21, "50"),
                                recapService(0, 21, "30")};
    const ContractRecap rekap = contractRecap(polozky, {21}, u"0"_s);
    // The 999 of the product is left out because its components follow; 100 + 50 + 30 = 180 is the
    // base. The extra parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    QCOMPARE(rekap.pocitane, (std::vector<bool>{false, true, true, true}));
    QCOMPARE(rekap.zaklad.toDecimalText(), u"180.0000"_s);
    QCOMPARE(recapRows(rekap), QStringList{u"21:180.0000:37.8000"_s});
}

QTEST_MAIN(TestContractRecap)
#include "tst_contractrecap.moc"
