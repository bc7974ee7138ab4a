/*
 * Checks the arithmetic behind an invoice line with table-driven tests that need neither a
 * database nor a window. Amounts enter as decimal text, become Money and are compared as text with
 * four decimals, so a row pins the exact rounding. The percent rows also need the other lines of
 * an invoice, which a shared fixture supplies. The last test chains two of the functions to show
 * that price and amount do not convert back exactly.
 */
#include "invoicing/logic/InvoiceItemAmounts.h"
#include "records/TCenik.h"
#include "records/TFakturaDetail.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The amount rules of an invoice line: the price level of the header's
// price group, what a line takes from its price-list item, the line amount
// after the quantity or price and the unit price after the amount.
class TestInvoiceItemAmounts : public QObject
{
    Q_OBJECT
private slots:
    void basePrice_data();
    void basePrice();
    void offered_data();
    void offered();
    void amount_data();
    void amount();
    void price_data();
    void price();
    void priceFromAmountThenAmountAgain();
};

namespace
{
// The parse result is dereferenced without a check, so the text must be a valid decimal number.
Money money(const char *text)
{
    return *Money::fromDecimalText(QString::fromLatin1(text));
}

// The quantity is 1, so the unit price and the line amount can share one value.
TFakturaPolozka line(const QString &druh, double dph, const char *celkem)
{
    TFakturaPolozka p;
    p.DRUH = druh;
    p.DPH = dph;
    p.MNOZ = 1;
    p.CENA = p.CENA_CELK = money(celkem);
    return p;
}

// Two 21 % lines of 100.00 (goods) and 300.00 (a service) with lines that
// form no base: a 12 % line, a text line and a money discount at 21 %.
TFakturaData discountFixture()
{
    TFakturaData data;
    // The base at 21 % is 100 + 300 = 400, so -5 % gives -20.00; with the money discount counted
    // in, it would be 350 and give -17.50. The 12 % line is the base of its own rate, where +10 %
    // gives 20.00.
    data.radky = {line(u"S"_s, 21, "100.00"), line(u"V"_s, 21, "300.00"), line(u"S"_s, 12, "200.00"),
                  line(u"T"_s, 21, "0"), line(u"K"_s, 21, "-50.00")};
    return data;
}
} // namespace

void TestInvoiceItemAmounts::basePrice_data()
{
    QTest::addColumn<QString>("typs");
    QTest::addColumn<double>("sleva");
    QTest::addColumn<QString>("cena");
    QTest::newRow("group 2 of -10 %") << u"S"_s << 2.0 << u"180.0000"_s;
    // The group number is cut, not rounded: 2.9 still means group 2 and its -10 %.
    QTest::newRow("whole part of the group") << u"S"_s << 2.9 << u"180.0000"_s;
    QTest::newRow("group 5 of +12.5 %") << u"S"_s << 5.0 << u"225.0000"_s;
    QTest::newRow("group 7 has no column") << u"S"_s << 7.0 << u"200.0000"_s;
    QTest::newRow("group 0") << u"S"_s << 0.0 << u"200.0000"_s;
    // The number 2 would name a filled group, but it counts as a group only with type S.
    QTest::newRow("percent discount is no group") << u"P"_s << 2.0 << u"200.0000"_s;
    QTest::newRow("no discount") << QString() << 2.0 << u"200.0000"_s;
}

void TestInvoiceItemAmounts::basePrice()
{
    QFETCH(QString, typs);
    QFETCH(double, sleva);
    QFETCH(QString, cena);
    TCenik polozka;
    polozka.kc_prodej = money("200");
    // The group columns hold percentages to add to the sale price, not prices: 200 with -10 gives
    // 180, with 12.5 it gives 225.
    polozka.cena2 = money("-10");
    polozka.cena5 = money("12.5");
    QCOMPARE(invoiceItemBasePrice(polozka, typs, sleva).toDecimalText(), cena);
}

void TestInvoiceItemAmounts::offered_data()
{
    QTest::addColumn<QString>("druh");
    QTest::addColumn<bool>("cenaSDph");
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("cena");
    QTest::addColumn<QString>("castka");
    // Base price 200.00, stock card's average 150.55.
    QTest::newRow("goods with VAT at the sale price")
        << u"S"_s << true << 0.0 << u"200.0000"_s << u"0.0000"_s;
    // The average replaces the sale price only for goods priced without VAT; the rows around it
    // change one condition at a time.
    QTest::newRow("goods without VAT at the average")
        << u"S"_s << false << 0.0 << u"150.5500"_s << u"0.0000"_s;
    QTest::newRow("service without VAT at the sale price")
        << u"V"_s << false << 0.0 << u"200.0000"_s << u"0.0000"_s;
    QTest::newRow("free line without VAT at the sale price")
        << QString() << false << 0.0 << u"200.0000"_s << u"0.0000"_s;
    // The base price of 200 is read here as a percentage and lands in the quantity, where
    // lineAmount() expects the percentage of such a line.
    QTest::newRow("percent discount as its percentage")
        << u"%"_s << false << 200.0 << u"0.0000"_s << u"0.0000"_s;
    QTest::newRow("money discount as its amount") << u"K"_s << true << 0.0 << u"0.0000"_s << u"200.0000"_s;
}

void TestInvoiceItemAmounts::offered()
{
    QFETCH(QString, druh);
    QFETCH(bool, cenaSDph);
    QFETCH(double, mnoz);
    QFETCH(QString, cena);
    QFETCH(QString, castka);
    const OfferedAmounts nabidka = offeredAmounts(druh, money("200"), cenaSDph, money("150.55"));
    QCOMPARE(nabidka.mnoz, mnoz);
    QCOMPARE(nabidka.cena.toDecimalText(), cena);
    QCOMPARE(nabidka.castka.toDecimalText(), castka);
}

void TestInvoiceItemAmounts::amount_data()
{
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QString>("cena");
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("castka");
    QTest::addColumn<double>("dph");
    QTest::addColumn<QString>("vysledek");
    QTest::newRow("price times quantity") << u"S"_s << u"33.33"_s << 3.0 << u"0"_s << 21.0 << u"99.9900"_s;
    // 1.99 * 1.255 is 2.49745, which rounds to 2.50.
    QTest::newRow("rounded to the cent") << u"V"_s << u"1.99"_s << 1.255 << u"0"_s << 21.0 << u"2.5000"_s;
    // A tie goes to the even cent: 0.125 becomes 0.12, where rounding halves up would give 0.13.
    QTest::newRow("half a cent to the even cent")
        << QString() << u"0.125"_s << 1.0 << u"0"_s << 0.0 << u"0.1200"_s;
    QTest::newRow("return") << u"S"_s << u"10.50"_s << -2.0 << u"0"_s << 21.0 << u"-21.0000"_s;
    // Price times quantity would be 15; the amount passed in comes back instead.
    QTest::newRow("money discount keeps its amount")
        << u"K"_s << u"5"_s << 3.0 << u"-100"_s << 21.0 << u"-100.0000"_s;
    QTest::newRow("-5 % of the 21 % lines") << u"%"_s << u"0"_s << -5.0 << u"0"_s << 21.0 << u"-20.0000"_s;
    QTest::newRow("+10 % of the 12 % line") << u"%"_s << u"0"_s << 10.0 << u"0"_s << 12.0 << u"20.0000"_s;
    QTest::newRow("percent of a rate without lines")
        << u"%"_s << u"0"_s << -5.0 << u"0"_s << 15.0 << u"0.0000"_s;
}

void TestInvoiceItemAmounts::amount()
{
    QFETCH(QString, druh);
    QFETCH(QString, cena);
    QFETCH(double, mnoz);
    QFETCH(QString, castka);
    QFETCH(double, dph);
    QFETCH(QString, vysledek);
    // The fixture goes in for every row, but just the percent rows depend on its lines.
    const Money spocteno = lineAmount(druh, *Money::fromDecimalText(cena), mnoz,
                                      *Money::fromDecimalText(castka), discountFixture(), dph);
    QCOMPARE(spocteno.toDecimalText(), vysledek);
}

void TestInvoiceItemAmounts::price_data()
{
    QTest::addColumn<QString>("druh");
    QTest::addColumn<QString>("castka");
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("cena");
    QTest::newRow("amount over quantity") << u"S"_s << u"100"_s << 3.0 << u"33.3300"_s;
    QTest::newRow("return") << u"V"_s << u"-100"_s << -3.0 << u"33.3300"_s;
    QTest::newRow("half a cent to the even cent") << QString() << u"1"_s << 8.0 << u"0.1200"_s;
    // A quantity of zero gives a price of zero instead of a division by zero.
    QTest::newRow("no quantity") << u"S"_s << u"100"_s << 0.0 << u"0.0000"_s;
    QTest::newRow("money discount keeps its price") << u"K"_s << u"-100"_s << 3.0 << u"7.0000"_s;
}

void TestInvoiceItemAmounts::price()
{
    QFETCH(QString, druh);
    QFETCH(QString, castka);
    QFETCH(double, mnoz);
    QFETCH(QString, cena);
    // The old price of 7 is a marker: it comes back only where the price must be kept.
    QCOMPARE(unitPrice(druh, money("7"), *Money::fromDecimalText(castka), mnoz).toDecimalText(), cena);
}

void TestInvoiceItemAmounts::priceFromAmountThenAmountAgain()
{
    // 100 / 3 is rounded to 33.33, and 33.33 * 3 is 99.99. Recomputing the amount from a price
    // derived this way would therefore change the amount entered by a cent.
    const Money cena = unitPrice(u"S"_s, Money(), money("100"), 3);
    QCOMPARE(cena.toDecimalText(), u"33.3300"_s);
    QCOMPARE(lineAmount(u"S"_s, cena, 3, money("100"), {}, 21).toDecimalText(), u"99.9900"_s);
}

QTEST_GUILESS_MAIN(TestInvoiceItemAmounts)
#include "tst_invoiceitemamounts.moc"
