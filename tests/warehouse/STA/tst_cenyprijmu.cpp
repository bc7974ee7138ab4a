/*
 * Checks the price arithmetic of a receipt line without a database or window. Each table row fills
 * a ReceiptLinePrices, calls one of three functions and compares the resulting prices as text.
 * NovaPrumernaCena() returns an average, while PoOpusteniPole() and DoplnZCeniku() rewrite the
 * line in place, so their tests also check fields that must keep their value.
 */
#include "tests/support/TestMoney.h"
#include "warehouse/logic/ReceiptLinePrices.h"

#include <QTest>

// Makes the enum known to the meta-type system through which addColumn and QFETCH pass table
// values.
Q_DECLARE_METATYPE(ReceiptPriceField)

// The prices a receipt line proposes: the average after the receipt, the
// recomputations on leaving each field and the prices taken from the item.
namespace
{
// Gives four decimals, so 7.50 reads "7.5000"; comparing texts also exposes a result rounded to
// the wrong place.
QString t(Money value)
{
    return value.toDecimalText();
}
} // namespace

class TestCenyPrijmu : public QObject
{
    Q_OBJECT
private slots:
    void novaPrumernaCena_data();
    void novaPrumernaCena();
    void poOpusteniPole_data();
    void poOpusteniPole();
    void zCeniku_data();
    void zCeniku();
};

void TestCenyPrijmu::novaPrumernaCena_data()
{
    QTest::addColumn<double>("mnozS");
    QTest::addColumn<QString>("kcSkladS");
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("celkem");
    QTest::addColumn<QString>("prumer");

    QTest::newRow("empty card, 10 at 25.00") << 0.0 << "0" << 10.0 << "250.00" << "25.0000";
    // The plain case: (100.00 + 120.00) / (10 + 10) = 11.
    QTest::newRow("card 10 / 100.00 and 10 / 120.00") << 10.0 << "100.00" << 10.0 << "120.00" << "11.0000";
    // 10.00 / 3 is cut to 3.333, and the fourth decimal of the text is therefore 0.
    QTest::newRow("rounded to 3 decimals") << 0.0 << "0" << 3.0 << "10.00" << "3.3330";
    QTest::newRow("no card, no quantity: the production price") << 0.0 << "0" << 0.0 << "0" << "7.5000";
    // Counting the 10 pieces would halve the average to 7.50; the card's own 150.00 / 10 stands
    // instead.
    QTest::newRow("a line without total is left out") << 10.0 << "150.00" << 10.0 << "0" << "15.0000";
    // Likewise 40.00 without pieces must not raise the average to 19.00.
    QTest::newRow("a line without quantity is left out") << 10.0 << "150.00" << 0.0 << "40.00" << "15.0000";
    // Quantity and total are both negative and both count: (150.00 - 50.00) / (10 - 2) = 12.50.
    QTest::newRow("negative quantity returns goods") << 10.0 << "150.00" << -2.0 << "-50.00" << "12.5000";
    // The quantities add up to 0, so there is nothing to divide by and the fallback of 7.50
    // applies.
    QTest::newRow("card emptied by the line: the production price") << 2.0 << "20.00" << -2.0 << "-20.00"
                                                                    << "7.5000";
    // Sold short at 7 900 before the receipt: not (52 000 - 19 750) / 7.5.
    QTest::newRow("card sold short: the receipt's own price") << -2.5 << "-19750.00" << 10.0 << "52000.00"
                                                              << "5200.0000";
    // The leftover 5.00 must not leak in: 1000.00 / 10 gives 100.00, not 100.50.
    QTest::newRow("card at 0 with value left: the receipt's own price") << 0.0 << "5.00" << 10.0 << "1000.00"
                                                                       << "100.0000";
}

void TestCenyPrijmu::novaPrumernaCena()
{
    QFETCH(double, mnozS);
    QFETCH(QString, kcSkladS);
    QFETCH(double, mnoz);
    QFETCH(QString, celkem);
    QFETCH(QString, prumer);
    ReceiptLinePrices radek;
    radek.mnozS = mnozS;
    // The parse result is dereferenced directly, so each money cell in the tables has to be a
    // valid decimal text.
    radek.kcSkladS = *Money::fromDecimalText(kcSkladS);
    radek.mnoz = mnoz;
    radek.cenaCelk = *Money::fromDecimalText(celkem);
    // The production price that the rows expect whenever no average can be formed.
    radek.kcVyrob = castka("7.50");
    QCOMPARE(t(NovaPrumernaCena(radek)), prumer);
}

void TestCenyPrijmu::poOpusteniPole_data()
{
    QTest::addColumn<int>("vc");
    QTest::addColumn<QString>("druh");
    // The line before: quantity, unit price, total, margin, sale price, Cu.
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("cena");
    QTest::addColumn<QString>("celkem");
    QTest::addColumn<double>("rabat");
    QTest::addColumn<QString>("prodejni");
    QTest::addColumn<QString>("cu");
    QTest::addColumn<ReceiptPriceField>("pole");
    // After: unit price, total, production price, Cu, margin, sale price.
    QTest::addColumn<QString>("cenaPo");
    QTest::addColumn<QString>("celkemPo");
    QTest::addColumn<QString>("vyrobniPo");
    QTest::addColumn<QString>("cuPo");
    QTest::addColumn<double>("rabatPo");
    QTest::addColumn<QString>("prodejniPo");

    using F = ReceiptPriceField;
    // Without a margin the item's sale price 90.00 stays the proposal.
    QTest::newRow("VC 3: 10 at 25.00 gives the production price 25.00")
        << 3 << "1" << 10.0 << "25.00" << "0" << 0.0 << "0" << "0" << F::Cena << "25.0000" << "250.0000"
        << "25.0000" << "25.0000" << 0.0 << "90.0000";
    // The margin is a percentage on top of Cu: 25.00 × 1.20 = 30.00.
    QTest::newRow("VC 3: margin 20 gives the sale price 30.00")
        << 3 << "1" << 10.0 << "25.00" << "250.00" << 20.0 << "25.00" << "25.00" << F::Marze << "25.0000"
        << "250.0000" << "25.0000" << "25.0000" << 20.0 << "30.0000";
    // The reverse calculation: 35.00 / 25.00 = 1.40, hence 40. The production price stays 0
    // because leaving the sale price does not recompute it.
    QTest::newRow("VC 3: sale price 35.00 gives the margin 40.00")
        << 3 << "1" << 10.0 << "25.00" << "250.00" << 20.0 << "35.00" << "25.00" << F::ProdejniCena
        << "25.0000" << "250.0000" << "0.0000" << "25.0000" << 40.0 << "35.0000";
    // The margin is a ratio to Cu, so a Cu of 0 has to be caught before the division; the old
    // margin of 20 is dropped.
    QTest::newRow("Cu 0: the margin is 0")
        << 2 << "1" << 10.0 << "25.00" << "250.00" << 20.0 << "35.00" << "0" << F::ProdejniCena << "25.0000"
        << "250.0000" << "0.0000" << "0.0000" << 0.0 << "35.0000";
    // Cu goes from 12.00 to the typed 30.00 and the sale price follows with 30.00 × 1.10 = 33.00;
    // no production price is computed for VC 2.
    QTest::newRow("VC 2: the typed unit price becomes Cu")
        << 2 << "1" << 4.0 << "30.00" << "0" << 10.0 << "0" << "12.00" << F::Cena << "30.0000" << "120.0000"
        << "0.0000" << "30.0000" << 10.0 << "33.0000";
    QTest::newRow("VC 3: the typed unit price leaves Cu to the average")
        << 3 << "1" << 4.0 << "30.00" << "0" << 0.0 << "0" << "12.00" << F::Cena << "30.0000" << "120.0000"
        << "30.0000" << "30.0000" << 0.0 << "90.0000";
    QTest::newRow("quantity: total and average follow")
        << 3 << "1" << 3.0 << "10.00" << "0" << 0.0 << "0" << "0" << F::Mnozstvi << "10.0000" << "30.0000"
        << "10.0000" << "10.0000" << 0.0 << "90.0000";
    // The two results round differently: 10.00 / 3 is 3.33 as unit price but 3.333 as average.
    QTest::newRow("total: the unit price follows")
        << 3 << "1" << 3.0 << "0" << "10.00" << 0.0 << "0" << "0" << F::Celkem << "3.3300" << "10.0000"
        << "3.3330" << "3.3330" << 0.0 << "90.0000";
    // The old unit price of 5.00 is cleared and not kept, and with no quantity the production
    // price falls back to 7.50.
    QTest::newRow("total with quantity 0: unit price 0")
        << 3 << "1" << 0.0 << "5.00" << "10.00" << 0.0 << "0" << "0" << F::Celkem << "0.0000" << "10.0000"
        << "7.5000" << "7.5000" << 0.0 << "90.0000";
    // The product is about 10 to the power of 16. The total becomes 0 instead of a wrapped number,
    // and a line without a total then yields the fallback of 7.50.
    QTest::newRow("quantity × price beyond what money holds: no total")
        << 3 << "1" << 99999999.999 << "99999999.99" << "0" << 0.0 << "0" << "0" << F::Mnozstvi
        << "99999999.9900" << "0.0000" << "7.5000" << "7.5000" << 0.0 << "90.0000";
    QTest::newRow("a margin: the sale price is the cost raised by it")
        << 3 << "1" << 10.0 << "25.00" << "0" << 10.0 << "0" << "0" << F::Cena << "25.0000" << "250.0000"
        << "25.0000" << "25.0000" << 10.0 << "27.5000";
    // A sale price of 0 counts as not entered; calculated literally, it would turn the margin of
    // 20 into -100.
    QTest::newRow("saved without a sale price: the margin stays")
        << 3 << "1" << 10.0 << "25.00" << "250.00" << 20.0 << "0" << "25.00" << F::ProdejniCena << "25.0000"
        << "250.0000" << "0.0000" << "25.0000" << 20.0 << "0.0000";
    // The new Cu is the base: 8.00 × 1.50 = 12.00, while unit price and total stay as they were.
    QTest::newRow("VC 2: a changed Cu gives a new sale price")
        << 2 << "1" << 1.0 << "10.00" << "10.00" << 50.0 << "0" << "8.00" << F::UpravenaVyrobniCena << "10.0000"
        << "10.0000" << "0.0000" << "8.0000" << 50.0 << "12.0000";
    // A margin of 10 on 40.00 would give 44.00, but for this kind the 55.00 must survive; the next
    // row shows that VC 2 does take the 44.00.
    QTest::newRow("kind 4, VC 3: a changed margin keeps the item's sale price")
        << 3 << "4" << 1.0 << "40.00" << "40.00" << 10.0 << "55.00" << "40.00" << F::Marze << "40.0000"
        << "40.0000" << "40.0000" << "40.0000" << 10.0 << "55.0000";
    QTest::newRow("kind 4, VC 2: the margin sets the sale price")
        << 2 << "4" << 1.0 << "40.00" << "40.00" << 10.0 << "55.00" << "40.00" << F::Marze << "40.0000"
        << "40.0000" << "0.0000" << "40.0000" << 10.0 << "44.0000";
}

void TestCenyPrijmu::poOpusteniPole()
{
    QFETCH(int, vc);
    QFETCH(QString, druh);
    QFETCH(double, mnoz);
    QFETCH(QString, cena);
    QFETCH(QString, celkem);
    QFETCH(double, rabat);
    QFETCH(QString, prodejni);
    QFETCH(QString, cu);
    QFETCH(ReceiptPriceField, pole);
    ReceiptLinePrices radek;
    radek.naskladVc = vc;
    radek.druhPrijmu = druh;
    // These two come from the item: 7.50 is the fallback without an average, and 90.00 the sale
    // price proposed when the margin is 0.
    radek.kcVyrob = castka("7.50");
    radek.kcProdej = castka("90.00");
    radek.mnoz = mnoz;
    radek.cena = *Money::fromDecimalText(cena);
    radek.cenaCelk = *Money::fromDecimalText(celkem);
    radek.rabat = rabat;
    radek.cenaCNova = *Money::fromDecimalText(prodejni);
    radek.cu = *Money::fromDecimalText(cu);
    // Works on the line itself; the field passed in decides which values count as typed and which
    // are derived from them.
    PoOpusteniPole(radek, pole);
    QTEST(t(radek.cena), "cenaPo");
    QTEST(t(radek.cenaCelk), "celkemPo");
    QTEST(t(radek.vyrobniCena), "vyrobniPo");
    QTEST(t(radek.cu), "cuPo");
    QTEST(radek.rabat, "rabatPo");
    QTEST(t(radek.cenaCNova), "prodejniPo");
}

void TestCenyPrijmu::zCeniku_data()
{
    QTest::addColumn<int>("vc");
    QTest::addColumn<QString>("druh");
    QTest::addColumn<double>("mnozS");
    QTest::addColumn<QString>("kcSkladS");
    // After: unit price, production price, Cu, sale price, margin.
    QTest::addColumn<QString>("cenaPo");
    QTest::addColumn<QString>("vyrobniPo");
    QTest::addColumn<QString>("prodejniPo");
    QTest::addColumn<double>("rabatPo");

    // The item offers 40.00, 55.00 and a margin of 15. Only the production price and the margin
    // are taken here; unit and sale price stay 0.
    QTest::newRow("new line without card: the item's production price")
        << 3 << "1" << 0.0 << "0" << "0.0000" << "40.0000" << "0.0000" << 15.0;
    // A card with stock takes precedence over the item's 40.00: 100.00 / 10 = 10.00.
    QTest::newRow("card 10 / 100.00: its average") << 3 << "1" << 10.0 << "100.00" << "0.0000" << "10.0000"
                                                   << "0.0000" << 15.0;
    // The same card as in the row before, but VC 2 ignores its average.
    QTest::newRow("VC 2: the item's production price") << 2 << "1" << 10.0 << "100.00" << "0.0000"
                                                        << "40.0000" << "0.0000" << 15.0;
    QTest::newRow("kind 2: priced at the production price") << 3 << "2" << 0.0 << "0" << "40.0000" << "40.0000"
                                                            << "0.0000" << 15.0;
    // The card's average of 10.00 is ignored for this kind, although the card has stock.
    QTest::newRow("kind 4, VC 1: price, production and sale price of the item")
        << 1 << "4" << 10.0 << "100.00" << "40.0000" << "40.0000" << "55.0000" << 15.0;
    QTest::newRow("kind 4, VC 3: price, production and sale price of the item")
        << 3 << "4" << 10.0 << "100.00" << "40.0000" << "40.0000" << "55.0000" << 15.0;
    QTest::newRow("kind 4, VC 2: the item's sale price is not taken")
        << 2 << "4" << 0.0 << "0" << "40.0000" << "40.0000" << "0.0000" << 15.0;
}

void TestCenyPrijmu::zCeniku()
{
    QFETCH(int, vc);
    QFETCH(QString, druh);
    QFETCH(double, mnozS);
    QFETCH(QString, kcSkladS);
    ReceiptLinePrices radek;
    radek.naskladVc = vc;
    radek.druhPrijmu = druh;
    ReceiptItemSource zdroj;
    zdroj.kcVyrob = castka("40.00");
    zdroj.kcProdej = castka("55.00");
    zdroj.rabat = 15;
    zdroj.mnozS = mnozS;
    zdroj.kcSkladS = *Money::fromDecimalText(kcSkladS);
    DoplnZCeniku(radek, zdroj);
    QTEST(t(radek.cena), "cenaPo");
    QTEST(t(radek.vyrobniCena), "vyrobniPo");
    // Cu has no column of its own, because it must equal the production price in every row.
    QCOMPARE(t(radek.cu), t(radek.vyrobniCena));
    QTEST(t(radek.cenaCNova), "prodejniPo");
    QTEST(radek.rabat, "rabatPo");
    // The card's quantity has to be carried over to the line, where NovaPrumernaCena() needs it
    // for later averages.
    QCOMPARE(radek.mnozS, mnozS);
}

// The prices need no widgets, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestCenyPrijmu)
#include "tst_cenyprijmu.moc"
