/*
 * Exercises the items of an invoice in memory, without a database: discounts computed from the
 * items of a tax rate, finding and deleting discount rows, and placing or rewriting an item. The
 * invoice data hold the rows and the index of the current one. TFakturaDetail edits a single item
 * and writes it back into the list, while TFakturaKlic reads the current item and handles the
 * discount rows. Deleting and inserting must keep the index on a sensible row, which most of the
 * later checks depend on.
 */
#include "core/VelorError.h"
#include "db/Session.h"
#include "records/TFakturaDetail.h"
#include "records/TFakturaKlic.h"

#include <QTest>

// The items of an invoice being entered: their placement and numbering, the
// discount rows and the computation of a discount from its rate's items.
class TestInvoiceItems : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void discountAmountFromRateItems_data();
    void discountAmountFromRateItems();
    void discountPercentageFromRateItems_data();
    void discountPercentageFromRateItems();
    void discountRowExists_data();
    void discountRowExists();
    void discountRowsDeleted();
    void newItemPlacement_data();
    void newItemPlacement();
    void updateRewritesItsItem();
};

namespace
{
// The total is given in whole currency units; fields not set here keep the defaults of a new row.
TFakturaPolozka item(int poradi, const QString &druh, double dph, qint64 celkem)
{
    TFakturaPolozka r;
    r.PORADI = poradi;
    r.DRUH = druh;
    r.DPH = dph;
    r.CENA_CELK = Money::fromWhole(celkem);
    return r;
}

// Goods of 21 % worth 1000 and 500, a service of 15 % worth 200, and rows
// that never enter a base: a text, a "K" and a "%" row of 21 %.
TFakturaData rateItems()
{
    // The base is 1000 + 500 = 1500 for 21 % and 200 for 15 %. An empty kind counts as goods. The
    // closing 2 is a zero-based index, so the item numbered 3 is current.
    return {{item(1, QStringLiteral("S"), 21, 1000), item(2, QStringLiteral("T"), 21, 7000),
             item(3, QStringLiteral("V"), 15, 200), item(4, QStringLiteral("K"), 21, -300),
             item(5, QString(), 21, 500), item(6, QStringLiteral("%"), 21, -90)},
            2};
}

// Lists the item numbers in row order, so one comparison shows both where a row stands and which
// number it has.
QList<int> order(const TFakturaData &data)
{
    QList<int> result;
    for (const TFakturaPolozka &r : data.radky)
        result << r.PORADI;
    return result;
}
} // namespace

void TestInvoiceItems::initTestCase()
{
    // New and missing items are expected to take this centre.
    Relace().AktualniStredisko = 2001;
}

void TestInvoiceItems::discountAmountFromRateItems_data()
{
    QTest::addColumn<double>("sazba");
    QTest::addColumn<double>("procento");
    QTest::addColumn<QString>("castka");
    QTest::newRow("amount of a percentage") << 21.0 << -10.0 << "-150.00";
    QTest::newRow("surcharge") << 21.0 << 2.5 << "37.50";
    // 0.0625 % of 200 is exactly 0.125, which goes to the even neighbour 0.12; ordinary rounding
    // would give 0.13. The negative row shows that the sign makes no difference.
    QTest::newRow("half to even") << 15.0 << 0.0625 << "0.12";
    QTest::newRow("negative half to even") << 15.0 << -0.0625 << "-0.12";
    QTest::newRow("other rate only") << 15.0 << -10.0 << "-20.00";
    QTest::newRow("no value") << 21.0 << 0.0 << "0";
    // No item has the rate 10 %, so the base is zero and so is the discount.
    QTest::newRow("rate without items") << 10.0 << -10.0 << "0";
}

void TestInvoiceItems::discountAmountFromRateItems()
{
    QFETCH(double, sazba);
    QFETCH(double, procento);
    QFETCH(QString, castka);
    // The expected text is parsed and dereferenced unchecked, so the data rows must hold valid
    // decimal numbers.
    QCOMPARE(TFakturaDetail::DopocitejPolozku(rateItems(), sazba, procento), *Money::fromDecimalText(castka));
    QCOMPARE(TFakturaDetail::DopocitejPolozku(TFakturaData(), sazba, procento), Money());
}

void TestInvoiceItems::discountPercentageFromRateItems_data()
{
    QTest::addColumn<double>("sazba");
    QTest::addColumn<QString>("castka");
    QTest::addColumn<double>("procento");
    QTest::newRow("percentage of an amount") << 21.0 << "-150.00" << -10.0;
    // 100 of 1500 is 6.666... %, rounded to 6.67.
    QTest::newRow("rounded to two decimals") << 21.0 << "-100.00" << -6.67;
    QTest::newRow("no amount") << 21.0 << "0" << 0.0;
    // With a zero base the percentage is undefined; the result must be 0, not a division by zero.
    QTest::newRow("rate without items") << 10.0 << "-150.00" << 0.0;
}

void TestInvoiceItems::discountPercentageFromRateItems()
{
    QFETCH(double, sazba);
    QFETCH(QString, castka);
    QFETCH(double, procento);
    const Money hodnota = *Money::fromDecimalText(castka);
    // QCOMPARE on doubles allows a tiny relative difference, but an expected 0.0 matches nothing
    // but zero.
    QCOMPARE(TFakturaDetail::DopocitejProcento(rateItems(), sazba, hodnota), procento);
    QCOMPARE(TFakturaDetail::DopocitejProcento(TFakturaData(), sazba, hodnota), 0.0);
}

// An empty test accepts any discount row. "DAN" asks for one of the given rate, and rate 0 lifts
// that limit. The sample has discounts at 21 % only, so 15 % finds none although a service has
// that rate.
void TestInvoiceItems::discountRowExists_data()
{
    QTest::addColumn<QString>("typfce");
    QTest::addColumn<double>("dan");
    QTest::addColumn<bool>("existuje");
    QTest::newRow("any") << QString() << 0.0 << true;
    QTest::newRow("of the rate") << QStringLiteral("DAN") << 21.0 << true;
    QTest::newRow("not of another rate") << QStringLiteral("DAN") << 15.0 << false;
    QTest::newRow("rate 0 means any") << QStringLiteral("DAN") << 0.0 << true;
    QTest::newRow("unknown test") << QStringLiteral("X") << 21.0 << false;
}

void TestInvoiceItems::discountRowExists()
{
    QFETCH(QString, typfce);
    QFETCH(double, dan);
    QFETCH(bool, existuje);
    const TFakturaData data = rateItems();
    QCOMPARE(TFakturaKlic::SlevaExistuje(typfce, data, dan), existuje);
    // Searching must not move the current item.
    QCOMPARE(data.aktualni, 2);
    // Works on a copy, as the deletion changes the rows and the sample above is const.
    TFakturaData withoutDiscounts = data;
    TFakturaKlic::SlevaVymaz(withoutDiscounts);
    QVERIFY(!TFakturaKlic::SlevaExistuje(typfce, withoutDiscounts, dan));
    QVERIFY(!TFakturaKlic::SlevaExistuje(typfce, TFakturaData(), dan));
}

void TestInvoiceItems::discountRowsDeleted()
{
    // The last three items a "K" row, a "%" row and a text line.
    TFakturaData data{{item(1, QStringLiteral("S"), 21, 100), item(2, QStringLiteral("K"), 21, -5),
                       item(3, QStringLiteral("%"), 15, -1), item(4, QStringLiteral("T"), 0, 0)},
                      3};
    // Two rows above the current one disappear, so the index has to go from 3 to 1 to stay on the
    // text line. The remaining items keep their numbers 1 and 4.
    TFakturaKlic::SlevaVymaz(data);
    QCOMPARE(order(data), (QList<int>{1, 4}));
    TFakturaKlic klic;
    klic.Nacti(data);
    QCOMPARE(klic.poradi, 4); // still on the text line

    // Standing on a deleted row: the item that took its place.
    TFakturaData onDiscount{{item(1, QStringLiteral("K"), 21, -5), item(2, QStringLiteral("S"), 21, 100),
                             item(3, QStringLiteral("%"), 21, -1), item(4, QStringLiteral("V"), 21, 50)},
                            2};
    // One deleted row lies above the current one and the current one goes too, so index 2 becomes
    // 1, where item 4 now stands.
    TFakturaKlic::SlevaVymaz(onDiscount);
    QCOMPARE(order(onDiscount), (QList<int>{2, 4}));
    klic.Nacti(onDiscount);
    QCOMPARE(klic.poradi, 4);
}

void TestInvoiceItems::newItemPlacement_data()
{
    QTest::addColumn<QString>("druh");
    // The index of the current row, not an item number: 2 stands on item 9. The new item gets
    // number 10 wherever it is placed, since rows are not renumbered. Goods and services go below
    // the current row, texts above it.
    QTest::addColumn<qsizetype>("aktualni");
    QTest::addColumn<QList<int>>("poradi");
    // Items 7, 8, 9 on the form; the counter stands at 9.
    QTest::newRow("goods on the last item: appended")
        << QStringLiteral("S") << qsizetype(2) << QList<int>{7, 8, 9, 10};
    QTest::newRow("text on the last item: above it")
        << QStringLiteral("T") << qsizetype(2) << QList<int>{7, 8, 10, 9};
    QTest::newRow("service in the middle: after it")
        << QStringLiteral("V") << qsizetype(0) << QList<int>{7, 10, 8, 9};
    QTest::newRow("text on the first item: first")
        << QStringLiteral("T") << qsizetype(0) << QList<int>{10, 7, 8, 9};
}

void TestInvoiceItems::newItemPlacement()
{
    QFETCH(QString, druh);
    QFETCH(qsizetype, aktualni);
    QFETCH(QList<int>, poradi);
    TFakturaData data{{item(7, QStringLiteral("S"), 21, 1), item(8, QStringLiteral("S"), 21, 2),
                       item(9, QStringLiteral("S"), 21, 3)},
                      aktualni};
    // Passed by reference: inserting raises it and uses the new value as the item's number.
    int poc = 9;
    TFakturaDetail detail;
    detail.Init();
    detail.druh = druh;
    detail.cvyr = QStringLiteral("NOVA");
    detail.Zapis(data, AkceNew, poc);
    QCOMPARE(poc, 10);
    QCOMPARE(detail.poradi, 10);
    QCOMPARE(order(data), poradi);
    TFakturaKlic klic;
    klic.Nacti(data);
    QCOMPARE(klic.poradi, 10); // the new item is current
    QCOMPARE(klic.cvyr, QStringLiteral("NOVA"));
    QCOMPARE(data.radky[static_cast<size_t>(data.aktualni)].stredisko, 2001);

    TFakturaData empty;
    int fromFour = 4;
    // The detail still holds number 10 from the save before, but a new item takes its number from
    // the counter: 4 gives 5.
    detail.Zapis(empty, AkceNew, fromFour);
    QCOMPARE(order(empty), QList<int>{5});
}

void TestInvoiceItems::updateRewritesItsItem()
{
    TFakturaData data = rateItems();
    // Set directly on the row, to check that the update leaves it in place.
    data.radky[2].ZDROJ = QStringLiteral("Z");
    TFakturaDetail detail;
    // Looks the item up by its number: item 3 is the row at index 2.
    detail.Nacti(3, data);
    QCOMPARE(detail.druh, QStringLiteral("V"));
    QCOMPARE(detail.cena_celk, Money::fromWhole(200));
    detail.mnoz = 2;
    detail.cena_celk = Money::fromRaw(4000001); // kept unrounded
    int poc = 6;
    detail.Zapis(data, AkceUpdate, poc);
    // An update takes no new number, so the counter stays.
    QCOMPARE(poc, 6);
    QCOMPARE(order(data), (QList<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(data.radky[2].MNOZ, 2.0);
    QCOMPARE(data.radky[2].CENA_CELK, Money::fromRaw(4000001));
    QCOMPARE(data.radky[2].ZDROJ, QStringLiteral("Z"));

    // An unknown number gives an empty item numbered 0. Forcing 99 back into it and updating has
    // to raise and add no row.
    detail.Nacti(99, data);
    QCOMPARE(detail.poradi, 0);
    QCOMPARE(detail.stredisko, 2001);
    detail.poradi = 99;
    QVERIFY_THROWS_EXCEPTION(VelorError, detail.Zapis(data, AkceUpdate, poc));
    QCOMPARE(data.radky.size(), size_t(6));
}

QTEST_GUILESS_MAIN(TestInvoiceItems)
#include "tst_invoiceitems.moc"
