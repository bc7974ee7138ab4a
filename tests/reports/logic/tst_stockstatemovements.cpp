/*
 * Checks the report that lists a warehouse's cards with their movements in one period. Criteria go
 * into stockStateMovements, and the output is read back three ways: the movement on each row, the
 * card's own values and the totals in the parameters. The kind of movement chosen may change which
 * movements are listed and the title, but not the card values or totals, so kinds compares those
 * with one fixed expectation for its three data rows. The numbers are compared as formatted text
 * with a decimal comma.
 */
#include "core/NumberMask.h"
#include "core/VelorError.h"
#include "reports/logic/StockStateMovements.h"
#include "tests/support/StockReportFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_stockstatemovements
{
// Criteria for the fixture's warehouse without a card filter. The default period is an earlier one
// than the current period, so later movements have to be undone; currentPeriod passes the current
// one instead.
StockStateCriteria stav(StockMovementKind typ, const QString &obdobi = StockReportFixture::Obdobi)
{
    StockStateCriteria k;
    k.obdobi = obdobi;
    k.aktualniObdobi = StockReportFixture::AktualniObdobi;
    k.sklad = QString::number(StockReportFixture::Sklad);
    k.typ = typ;
    return k;
}

// Finds the cell by column name, so the tests don't depend on the order of the columns. Without a
// mask the value is formatted with an empty one.
QString field(const ReportTable &t, qsizetype i, const QString &sloupec, const QString &maska = {})
{
    return NumberMask::formatValue(t.row(i).at(t.columnIndex(sloupec)), maska, false);
}

// Each row as "card movement-document movement-price", empty parts for a card without movements.
QStringList stateRows(const VystupSestavy &vystup)
{
    // The parts are joined by single spaces even when empty, so a card without a listed movement
    // reads "B2" followed by two spaces.
    QStringList radky;
    const ReportTable &t = vystup.tabulky.value(StockStateTable);
    for (qsizetype i = 0; i < t.rowCount(); ++i)
        radky << QStringList{field(t, i, u"CVYR"_s), field(t, i, u"POH_Dokl"_s),
                             field(t, i, u"POH_Cena"_s, u"#0.00"_s)}
                     .join(u' ');
    return radky;
}

// The card values of every row: opening, receipts, issues, closing and the closing unit price.
QStringList cardValues(const VystupSestavy &vystup)
{
    QStringList hodnoty;
    const ReportTable &t = vystup.tabulky.value(StockStateTable);
    for (qsizetype i = 0; i < t.rowCount(); ++i) {
        QStringList karta{field(t, i, u"CVYR"_s)};
        // The order of these columns fixes the order of the numbers in the expected strings.
        for (const QString &sloupec : {u"A_Mnoz"_s, u"A_Cena"_s, u"P_MNOZ"_s, u"P_CENA"_s, u"V_MNOZ"_s,
                                       u"V_CENA"_s, u"K_MNOZ"_s, u"K_CENA"_s, u"Cena_KKus"_s})
            karta << field(t, i, sloupec, u"#0.000"_s);
        hodnoty << karta.join(u' ');
    }
    // A card with two movements has two rows that repeat its values, and these collapse into one
    // line here. Should the rows of one card ever disagree, both lines would remain and the
    // comparison would fail.
    hodnoty.removeDuplicates();
    return hodnoty;
}

QStringList totals(const VystupSestavy &vystup)
{
    QStringList soucty;
    // Quantity and value alternate, in the order opening, receipts, issues, closing.
    for (const QString &p : {u"SumA_mnoz"_s, u"SumA_cena"_s, u"SumP_mnoz"_s, u"SumP_cena"_s, u"SumV_mnoz"_s,
                             u"SumV_cena"_s, u"SumK_mnoz"_s, u"SumK_cena"_s})
        soucty << vystup.parametry.value(p);
    return soucty;
}
} // namespace tst_stockstatemovements

using namespace tst_stockstatemovements;

class TestStockStateMovements : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void kinds_data();
    void kinds();
    void currentPeriod();
    void storeNotANumber();

private:
    TestDatabase m_database;
};

void TestStockStateMovements::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    StockReportFixture::naplnSklad();
    // Gives the warehouse its name, which the report title is expected to show.
    radek("cis01", u"kod, obsah"_s, {StockReportFixture::Sklad, u"Sklad zboží"_s});
}

// Whichever movements are listed, each card keeps the sums of all of them,
// its states (later steps rounded to 2 decimals) and the totals.
void TestStockStateMovements::kinds_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<QStringList>("radky");
    QTest::addColumn<QString>("nazev");
    // C3's issue has quantity 0, so its document is listed with an empty price. The price of 701
    // is 8,00 although the card counts A1's issue as 1 for 10, so the listed price can't be
    // derived from the card values.
    QTest::newRow("all") << static_cast<int>(StockMovementKind::Vsechny)
                         << QStringList{u"A1 700/FD-1 10,00"_s, u"A1 701 8,00"_s, u"B2  "_s,
                                        u"C3 8801/4801 "_s,     u"D4  "_s,        u"E5 8802/ 5,00"_s}
                         << QString();
    // C3 and E5 have just an issue in this period. They must stay in the list with empty movement
    // parts instead of dropping out.
    QTest::newRow("receipts") << static_cast<int>(StockMovementKind::Prijem)
                              << QStringList{u"A1 700/FD-1 10,00"_s, u"B2  "_s, u"C3  "_s, u"D4  "_s,
                                             u"E5  "_s}
                              << u" - příjem"_s;
    QTest::newRow("issues") << static_cast<int>(StockMovementKind::Vydej)
                            << QStringList{u"A1 701 8,00"_s, u"B2  "_s, u"C3 8801/4801 "_s, u"D4  "_s,
                                           u"E5 8802/ 5,00"_s}
                            << u" - výdej"_s;
}

void TestStockStateMovements::kinds()
{
    QFETCH(int, typ);
    QFETCH(QStringList, radky);
    QFETCH(QString, nazev);
    const VystupSestavy vystup = stockStateMovements(db(), stav(static_cast<StockMovementKind>(typ)));
    QCOMPARE(stateRows(vystup), radky);
    // The last number is the closing unit price: 79,67 / 8 gives 9,96 for A1, quantity 0 gives 0
    // for B2, and −10 / −1 gives 10 for D4.
    QCOMPARE(cardValues(vystup),
             (QStringList{u"A1 5,000 49,670 4,000 40,000 1,000 10,000 8,000 79,670 9,960"_s,
                          u"B2 0,000 5,000 0,000 0,000 0,000 0,000 0,000 5,000 0,000"_s,
                          u"C3 2,000 0,000 0,000 0,000 0,000 0,000 2,000 0,000 0,000"_s,
                          u"D4 -1,000 -10,000 0,000 0,000 0,000 0,000 -1,000 -10,000 10,000"_s,
                          u"E5 3,000 15,000 0,000 0,000 1,000 5,000 2,000 10,000 5,000"_s}));
    // Each card counts once, however many rows it has. The closing quantity is 8 + 0 + 2 − 1 + 2 =
    // 11; adding A1 for both of its rows would give 19. The closing value is 79,67 + 5 + 0 − 10 +
    // 10 = 84,67.
    QCOMPARE(totals(vystup), (QStringList{u"9,000"_s, u"59,67"_s, u"4,000"_s, u"40,00"_s, u"2,000"_s,
                                          u"15,00"_s, u"11,000"_s, u"84,67"_s}));
    // The kind is named at the end of the title, and the list of all movements adds nothing there.
    QCOMPARE(vystup.NazSest, u"Stav a pohyb materiálu skladu 5001  Sklad zboží Období: 202603"_s + nazev);
}

// April is current: the card now, April's movements listed, May's not undone.
void TestStockStateMovements::currentPeriod()
{
    // Narrowed to one card, so the expected rows stay few.
    StockStateCriteria k = stav(StockMovementKind::Vsechny, StockReportFixture::AktualniObdobi);
    k.cvyr = u"A1"_s;
    const VystupSestavy vystup = stockStateMovements(db(), k);
    // The price of 710 agrees with April's receipts, 30.3333 / 3.004 = 10.10.
    QCOMPARE(stateRows(vystup), (QStringList{u"A1 711 0,00"_s, u"A1 710/ 10,10"_s}));
    // The opening stays 8,996, not 9,000, because nothing is undone and so no step is rounded.
    QCOMPARE(cardValues(vystup),
             QStringList{u"A1 8,996 89,667 3,004 30,333 2,000 20,000 10,000 100,000 10,000"_s});
}

void TestStockStateMovements::storeNotANumber()
{
    StockStateCriteria k = stav(StockMovementKind::Vsechny);
    // The warehouse is text in the criteria, so it can hold something that is no number. It must
    // raise an error and not be read as the leading 50.
    k.sklad = u"50x1"_s;
    QVERIFY_THROWS_EXCEPTION(VelorError, stockStateMovements(db(), k));
}

QTEST_GUILESS_MAIN(TestStockStateMovements)
#include "tst_stockstatemovements.moc"
