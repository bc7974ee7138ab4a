/*
 * Builds short movement lists with prijem and vydej, passes them to the pricing functions and
 * compares the card state and the rewritten rows with values worked out by hand. Amounts travel
 * through the data columns as decimal text and become Money in the test bodies, while quantities
 * stay doubles. prepsane flattens the rewritten rows into one string, so a single comparison
 * covers which rows changed, in what order and in which columns. The tests share no state.
 */
#include "tests/support/TestMoney.h"
#include "core/VelorError.h"
#include "warehouse/logic/ProductionPriceRevaluation.h"
#include "warehouse/logic/ReceiptReplay.h"
#include "warehouse/logic/StockRepricing.h"

#include <QStringList>
#include <QTest>

#include <vector>

using Pohyby = std::vector<PrecenovanyPohyb>;
Q_DECLARE_METATYPE(Pohyby)

// The arithmetic of the stock revaluations on rows in memory: the repricing
// of a card's movements from a period's start, the revaluation at the
// production price and the replay after a receipt's value was changed.
namespace
{
// Movement code 10 marks a receipt. druh matters to PrecenPohyby: kind 1 keeps its value, kinds 2
// and 4 are recomputed. Sale price and difference stay default, as only vydej fills them.
PrecenovanyPohyb prijem(qint64 id, int druh, double mnoz, const char *kcNakup)
{
    return {id, 10, druh, mnoz, castka(kcNakup), Money(), Money()};
}

PrecenovanyPohyb vydej(qint64 id, double mnoz, const char *kcNakup, const char *kcProdej)
{
    const Money nakup = castka(kcNakup);
    const Money prodej = castka(kcProdej);
    return {id, 60, 0, mnoz, nakup, prodej, prodej - nakup};
}

// An empty optional means the column was not touched, which differs from a column rewritten with
// zero: that one prints as 0.0000.
QString text(const std::optional<Money> &kc)
{
    return kc ? kc->toDecimalText() : QStringLiteral("-");
}

// "id:KC_NAKUP:KC_JEDN:KC_ROZDIL" per rewritten row, "-" for a column left alone
QString prepsane(const std::vector<PrepsanyPohyb> &pohyby)
{
    QStringList radky;
    for (const PrepsanyPohyb &pohyb : pohyby)
        radky << QStringLiteral("%1:%2:%3:%4")
                     .arg(pohyb.id)
                     .arg(pohyb.kcNakup.toDecimalText(), text(pohyb.kcJedn), text(pohyb.kcRozdil));
    return radky.join(QLatin1Char(';'));
}
} // namespace

class TestPrecenovani : public QObject
{
    Q_OBJECT
private slots:
    void stavNaZacatku_data();
    void stavNaZacatku();
    void precenPohyby_data();
    void precenPohyby();
    void vyrobniCenaCeniku();
    void precenKartu_data();
    void precenKartu();
    void prehrajPohyby_data();
    void prehrajPohyby();
    void prehrajBezPrijmu();
};

void TestPrecenovani::stavNaZacatku_data()
{
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("kc");
    QTest::addColumn<Pohyby>("pohyby");
    QTest::addColumn<double>("zacMnoz");
    QTest::addColumn<QString>("zacKc");

    // The start is found backwards from the closing state, adding issues and subtracting receipts:
    // 6 + 4 - 10 = 0 pieces and 90.00 + 60.00 - 150.00 = 0.
    QTest::newRow("receipt and issue take the card back to empty")
        << 6.0 << "90.00" << Pohyby{prijem(1, 1, 10, "150.00"), vydej(2, 4, "60.00", "100.00")} << 0.0 << "0";
    QTest::newRow("issue given back at its cost, not at its price")
        << 7.0 << "70.00" << Pohyby{vydej(1, 3, "30.00", "45.00")} << 10.0 << "100.00";
    QTest::newRow("no card: the receipts come out negative")
        << 0.0 << "0" << Pohyby{prijem(1, 2, 5, "50.00")} << -5.0 << "-50.00";
    QTest::newRow("quantities at 3 decimals") << 0.3 << "3.00" << Pohyby{prijem(1, 1, 0.1, "1.00")} << 0.2 << "2.00";
}

void TestPrecenovani::stavNaZacatku()
{
    QFETCH(double, mnoz);
    QFETCH(QString, kc);
    QFETCH(Pohyby, pohyby);
    QFETCH(double, zacMnoz);
    QFETCH(QString, zacKc);

    const StavPreceneni zacatek = StavNaZacatkuObdobi({mnoz, *Money::fromDecimalText(kc)}, pohyby);
    QCOMPARE(zacatek.mnoz, zacMnoz);
    QCOMPARE(zacatek.kc, *Money::fromDecimalText(zacKc));
}

void TestPrecenovani::precenPohyby_data()
{
    QTest::addColumn<double>("zacMnoz");
    QTest::addColumn<QString>("zacKc");
    QTest::addColumn<Pohyby>("pohyby");
    QTest::addColumn<QString>("vyrobni");
    QTest::addColumn<bool>("zbozi");
    QTest::addColumn<double>("konMnoz");
    QTest::addColumn<QString>("konKc");
    QTest::addColumn<QString>("prepsane");

    // 10 pieces for 150.00 average 15.00, so the issue of 4 costs 60.00 instead of 40.00 and its
    // difference is 100.00 - 60.00 = 40.00. The production price 13.00 plays no part.
    QTest::newRow("kind-1 receipt kept, the later issue re-costed at the average")
        << 0.0 << "0" << Pohyby{prijem(1, 1, 10, "150.00"), vydej(2, 4, "40.00", "100.00")} << "13.00" << true
        << 6.0 << "90.00" << "2:60.0000:-:40.0000";
    QTest::newRow("kind-2 receipt at the production price after a kind-1 receipt")
        << 0.0 << "0" << Pohyby{prijem(1, 1, 5, "60.00"), prijem(2, 2, 5, "70.00")} << "13.00" << true << 10.0
        << "125.00" << "2:65.0000:13.0000:-";
    QTest::newRow("kind 4 of sawn timber gets no unit price")
        << 1.0 << "10.00" << Pohyby{prijem(7, 4, 0.5, "4.00")} << "12.00" << false << 1.5 << "16.00"
        << "7:6.0000:-:-";
    // After the receipt the card holds 4 pieces for 44.00, average 11.00, so the issue of 2
    // already costs 22.00. Rows whose values would not change are not reported.
    QTest::newRow("a receipt already at the price and an issue at the average stay")
        << 2.0 << "20.00" << Pohyby{prijem(1, 2, 2, "24.00"), vydej(2, 2, "22.00", "30.00")} << "12.00" << true
        << 2.0 << "22.00" << "";
    QTest::newRow("an issue from an empty card costs nothing and is left")
        << 0.0 << "0" << Pohyby{vydej(3, 2, "18.00", "30.00")} << "9.00" << true << -2.0 << "0" << "";
    // 10.00 / 3 rounds to 3.33, so 2 pieces cost 6.66 and 3.34 stays. Rounding only the product
    // would give 6.67.
    QTest::newRow("the average rounds to 2 decimals before the cost")
        << 3.0 << "10.00" << Pohyby{vydej(4, 2, "6.00", "8.00")} << "1.00" << true << 1.0 << "3.34"
        << "4:6.6600:-:1.3400";
    // 3 * 3.33 = 9.99 would strand 0.01 on a card with no pieces, so the cost becomes 10.00 and
    // the difference 12.00 - 10.00 = 2.00.
    QTest::newRow("an issue emptying the card takes the remainder")
        << 3.0 << "10.00" << Pohyby{vydej(5, 3, "9.00", "12.00")} << "1.00" << true << 0.0 << "0"
        << "5:10.0000:-:2.0000";
    // The average 3.3344 rounds to 3.33, and 1000 * 3.33 = 3330.00 is already the stored cost. The
    // 4.40 left over is too large to pass as a rounding residue, so it stays although the quantity
    // is 0.
    QTest::newRow("a remainder of one unit or more stays on the card")
        << 1000.0 << "3334.40" << Pohyby{vydej(6, 1000, "3330.00", "4000.00")} << "1.00" << true << 0.0 << "4.40"
        << "";
}

void TestPrecenovani::precenPohyby()
{
    QFETCH(double, zacMnoz);
    QFETCH(QString, zacKc);
    QFETCH(Pohyby, pohyby);
    QFETCH(QString, vyrobni);
    QFETCH(bool, zbozi);
    QFETCH(double, konMnoz);
    QFETCH(QString, konKc);
    QFETCH(QString, prepsane);

    const VysledekPreceneni vysledek = PrecenPohyby({zacMnoz, *Money::fromDecimalText(zacKc)}, pohyby,
                                                    *Money::fromDecimalText(vyrobni), zbozi);
    QCOMPARE(vysledek.konec.mnoz, konMnoz);
    QCOMPARE(vysledek.konec.kc, *Money::fromDecimalText(konKc));
    // The leading :: reaches the helper, because QFETCH has declared a local variable prepsane
    // that hides it.
    QCOMPARE(::prepsane(vysledek.prepsanePohyby), prepsane);
}

void TestPrecenovani::vyrobniCenaCeniku()
{
    QCOMPARE(VyrobniCenaCeniku(castka("13.00"), castka("11.00")), castka("13.00"));
    QCOMPARE(VyrobniCenaCeniku(Money(), castka("11.00")), castka("11.00"));
}

void TestPrecenovani::precenKartu_data()
{
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("kcSklad");
    QTest::addColumn<QString>("kcVyrob");
    QTest::addColumn<QString>("novaHodnota"); // empty: the card is left
    QTest::addColumn<QString>("rozdil");

    QTest::newRow("10 at 1000.00 to 120.00") << 10.0 << "1000.00" << "120.00" << "1200.00" << "200.00";
    QTest::newRow("negative quantity") << -2.0 << "0" << "10.00" << "-20.00" << "-20.00";
    QTest::newRow("lower price gives a negative difference") << 3.0 << "40.00" << "12.50" << "37.50" << "-2.50";
    QTest::newRow("value already fits") << 10.0 << "1200.00" << "120.00" << "" << "";
    // A zero price must not wipe out the stored 1000.00, so no result comes back at all.
    QTest::newRow("no production price") << 10.0 << "1000.00" << "0" << "" << "";
    QTest::newRow("value rounded to 2 decimals") << 0.333 << "1.00" << "10.00" << "3.33" << "2.33";
}

void TestPrecenovani::precenKartu()
{
    QFETCH(double, mnoz);
    QFETCH(QString, kcSklad);
    QFETCH(QString, kcVyrob);
    QFETCH(QString, novaHodnota);
    QFETCH(QString, rozdil);

    const std::optional<PreceneniKarty> preceneni =
        PrecenKartuVyrobniCenou(mnoz, *Money::fromDecimalText(kcSklad), *Money::fromDecimalText(kcVyrob));
    // This check comes first: a failing QCOMPARE leaves the function, so below it a result implies
    // filled expected texts and the empty ones are never parsed.
    QCOMPARE(preceneni.has_value(), !novaHodnota.isEmpty());
    if (preceneni) {
        QCOMPARE(preceneni->novaHodnota, *Money::fromDecimalText(novaHodnota));
        QCOMPARE(preceneni->rozdil, *Money::fromDecimalText(rozdil));
    }
}

void TestPrecenovani::prehrajPohyby_data()
{
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("kcSklad");
    QTest::addColumn<QString>("cena");
    QTest::addColumn<Pohyby>("pohyby");
    QTest::addColumn<qint64>("idPrijmu");
    QTest::addColumn<QString>("novaHodnota");
    QTest::addColumn<double>("konMnoz");
    QTest::addColumn<QString>("konKc");
    QTest::addColumn<QString>("prepsane");

    QTest::newRow("10 at 1000.00 revalued to 1200.00")
        << 10.0 << "1000.00" << "100.00" << Pohyby{prijem(1, 1, 10, "1000.00")} << qint64(1) << "1200.00" << 10.0
        << "1200.00" << "1:1200.0000:120.0000:-";
    // Taking both movements back from 6 pieces for 600.00 leaves an empty card. Replayed, the
    // average is 1200.00 / 10 = 120.00, the issue costs 480.00, its difference is 600.00 - 480.00
    // = 120.00 and 720.00 remains.
    QTest::newRow("a later issue of 4 costs 480.00")
        << 6.0 << "600.00" << "100.00" << Pohyby{prijem(1, 1, 10, "1000.00"), vydej(2, 4, "400.00", "600.00")}
        << qint64(1) << "1200.00" << 6.0 << "720.00" << "1:1200.0000:120.0000:-;2:480.0000:-:120.0000";
    // The first issue costs 2 * 52.00 = 104.00, above its sale price of 100.00, hence -4.00. The
    // receipt of 310.00 brings 3 pieces for 156.00 to 8 for 466.00, average 58.25, and the last
    // issue costs 6 * 58.25 = 349.50. The change passes through receipt 3 without rewriting its
    // row.
    QTest::newRow("two receipts each followed by an issue")
        << 2.0 << "107.50" << "53.75"
        << Pohyby{prijem(1, 1, 5, "200.00"), vydej(2, 2, "80.00", "100.00"), prijem(3, 1, 5, "310.00"),
                  vydej(4, 6, "322.50", "400.00")}
        << qint64(1) << "260.00" << 2.0 << "116.50"
        << "1:260.0000:52.0000:-;2:104.0000:-:-4.0000;4:349.5000:-:50.5000";
    // The remainder can be negative too: 10.01 / 3 rounds to 3.34, and 3 * 3.34 = 10.02 exceeds
    // the value, so the issue is set to 10.01.
    QTest::newRow("the issue emptying the card carries the remainder")
        << 0.0 << "0" << "3.33" << Pohyby{prijem(1, 1, 3, "10.00"), vydej(2, 3, "10.00", "12.00")} << qint64(1)
        << "10.01" << 0.0 << "0" << "1:10.0100:3.3400:-;2:10.0100:-:1.9900";
    QTest::newRow("a line of quantity 0 gets no unit price")
        << 3.0 << "30.00" << "10.00" << Pohyby{prijem(5, 1, 0, "0")} << qint64(5) << "50.00" << 3.0 << "80.00"
        << "5:50.0000:0.0000:-";
    // Taking both receipts back leaves 5 pieces for 100.00, stock from before the list. Forward
    // again that is 100.00 + 75.00 + 100.00 = 275.00.
    QTest::newRow("a later receipt keeps its value, an earlier one is not taken back")
        << 15.0 << "250.00" << "16.67" << Pohyby{prijem(4, 1, 5, "50.00"), prijem(6, 1, 5, "100.00")} << qint64(4)
        << "75.00" << 15.0 << "275.00" << "4:75.0000:15.0000:-";
}

void TestPrecenovani::prehrajPohyby()
{
    QFETCH(double, mnoz);
    QFETCH(QString, kcSklad);
    QFETCH(QString, cena);
    QFETCH(Pohyby, pohyby);
    QFETCH(qint64, idPrijmu);
    QFETCH(QString, novaHodnota);
    QFETCH(double, konMnoz);
    QFETCH(QString, konKc);
    QFETCH(QString, prepsane);

    const StavKarty karta{mnoz, *Money::fromDecimalText(kcSklad), *Money::fromDecimalText(cena)};
    const VysledekPrehrani vysledek =
        PrehrajPohybyKarty(karta, pohyby, idPrijmu, *Money::fromDecimalText(novaHodnota));
    QCOMPARE(vysledek.karta.mnoz, konMnoz);
    QCOMPARE(vysledek.karta.kcSklad, *Money::fromDecimalText(konKc));
    QCOMPARE(::prepsane(vysledek.prepsanePohyby), prepsane);
}

void TestPrecenovani::prehrajBezPrijmu()
{
    // Id 2 exists in the list but belongs to an issue, so there is no receipt to revalue and the
    // call must throw instead of rewriting the issue.
    const Pohyby pohyby{vydej(2, 1, "10.00", "12.00")};
    QVERIFY_THROWS_EXCEPTION(VelorError, PrehrajPohybyKarty({1, castka("10.00"), castka("10.00")}, pohyby, 2, castka("5.00")));
}

QTEST_GUILESS_MAIN(TestPrecenovani)
#include "tst_precenovani.moc"
