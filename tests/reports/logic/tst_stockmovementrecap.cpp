/*
 * Checks the recapitulation of stock movements, which works back from the current stock to the
 * opening state of a period, for goods, sawn timber and logs, and then its export to a workbook. A
 * data row carries only a case number and the expected lines; recap() inserts the matching stock
 * and movements, sets the criteria, asks recapCentres() for the centres and passes them to
 * stockMovementRecap(). init() empties and refills the tables before each data row, so a case
 * contains just what its branch inserts. The helpers stav() and pohyb() hide the differing columns
 * of the three kinds of stock.
 */
#include "core/NumberMask.h"
#include "reports/logic/StockMovementRecap.h"
#include "reports/logic/StockRecapXlsx.h"
#include "tests/frame/output/XlsxFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_stockmovementrecap
{
// The reported month and the one after it. Setting aktualniObdobi to the later one means that the
// stock tables already contain April's movements, which have to be undone to reach the end of
// March.
constexpr int Obdobi = 202603;
constexpr int Pozdeji = 202604;

// Inserts one movement into any of the three tables. Amounts are texts, so that values such as
// 10.0040 arrive with exactly the decimals written here.
void pohyb(const char *tabulka, int obdobi, int stredisko, int kod, const QString &cvyr, double mnoz,
           const QString &nakup, const QString &prodej = u"0"_s, const QString &rozdil = u"0"_s, int ucet = 1)
{
    // The log table takes no margin, discount or account, so rozdil and ucet are ignored for it.
    if (qstrcmp(tabulka, "porezpol") == 0) {
        radek(tabulka, u"obdobi, stredisko, pohyb, cvyr, kubiky, kc_celk, kc_prodej"_s,
              {obdobi, stredisko, kod, cvyr, mnoz, nakup, prodej});
        return;
    }
    // Goods are measured in mnoz and carry a polozka value, sawn timber in kubiky; the remaining
    // columns are the same. The two conditional parts must keep the same order, since values are
    // matched to columns by position.
    const bool zbozi = qstrcmp(tabulka, "pohyby") == 0;
    radek(tabulka,
          (zbozi ? u"mnoz, polozka, "_s : u"kubiky, "_s) +
              u"obdobi, stredisko, pohyb, cvyr, kc_nakup, kc_prodej, kc_rozdil, kc_sleva, ucet_zasob"_s,
          (zbozi ? QVariantList{mnoz, u"S"_s} : QVariantList{mnoz}) +
              QVariantList{obdobi, stredisko, kod, cvyr, nakup, prodej, rozdil, u"1"_s, ucet});
}

// The log table has no account column, so ucet is dropped there, and the log cases show account 0
// in their lines.
void stav(const char *tabulka, int stredisko, const QString &cvyr, double mnoz, const QString &kc, int ucet = 1)
{
    const QString t = QLatin1StringView(tabulka);
    if (t == u"sklad"_s)
        radek(tabulka, u"stredisko, ucet_zasob, cvyr, mnoz, kc_sklad"_s, {stredisko, ucet, cvyr, mnoz, kc});
    else if (t == u"rsklad"_s)
        radek(tabulka, u"stredisko, ucet_zasob, cvyr, kubiky, kc_nakup"_s, {stredisko, ucet, cvyr, mnoz, kc});
    else
        radek(tabulka, u"stredisko, cvyr, kubiky, kc_celk"_s, {stredisko, cvyr, mnoz, kc});
}

// Each line as "label|account|product|code|quantity|sale|margin|discount|stock|per unit".
QStringList lines(const VystupSestavy &vystup)
{
    QStringList radky;
    const ReportTable &t = vystup.tabulky.value(StockRecapTableName);
    // Columns are looked up by name, so their order in the table does not matter here. The mask
    // fixes the decimals, and the result uses a decimal comma, as in 14,0000.
    const auto pole = [&t](qsizetype i, const QString &sloupec, const QString &maska = {}) {
        return NumberMask::formatValue(t.row(i).at(t.columnIndex(sloupec)), maska, false);
    };
    for (qsizetype i = 0; i < t.rowCount(); ++i) {
        QStringList r{pole(i, u"StredNazev"_s), pole(i, u"ucet_zasob"_s), pole(i, u"vyrobek"_s), pole(i, u"POHYB"_s),
                      pole(i, u"MNOZ"_s, u"0.0000"_s)};
        for (const QString &s : {u"KC_PRODEJ"_s, u"KC_ROZDIL"_s, u"KC_SLEVA"_s, u"KC_SKLAD"_s, u"KC_Rabat"_s})
            r << pole(i, s, u"0.000"_s);
        radky << r.join(u'|');
    }
    return radky;
}

// Ties each data row to its branch in recap(). The two are linked by this value alone, so a new
// case needs an enumerator, a data row and a branch.
enum Pripad {
    OpeningFromClosing,
    EmptyGroupLeftOut,
    OpeningAndClosingCodes,
    UnitValueOfNothing,
    WarehousesUndoneOnce,
    CentresThenFirm,
    ByWarehouse,
    GoodsRoundedTimberNot,
    ByProduct,
    LogReceiptAndIssue,
    LogLaterMovements,
};
} // namespace tst_stockmovementrecap

using namespace tst_stockmovementrecap;

class TestStockMovementRecap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void recap_data();
    void recap();
    void workbook_data();
    void workbook();

private:
    TestDatabase m_database;
};

void TestStockMovementRecap::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
}

void TestStockMovementRecap::init()
{
    // The price list and code tables are emptied too, because the rows inserted below would
    // otherwise pile up with each data row.
    for (const char *t : {"sklad", "pohyby", "rsklad", "rpohyby", "msklad", "porezpol", "cenik", "kalkulace", "cis01"})
        Sql::exec(db(), u"delete from "_s + QLatin1StringView(t));
    const QString cis = u"kod, obsah"_s;
    radek("cis01", cis, {5000, u"Centrum"_s});
    radek("cis01", cis, {5001, u"Sklad A"_s});
    radek("cis01", cis, {5002, u"Sklad B"_s});
    radek("cis01", cis, {6000, u"Dílna"_s});
    radek("cis01", cis, {6001, u"Sklad D"_s});
    // The product shown in the by-product case is the kalk value, K1 or K2, and not the item code.
    // K2 has no row in kalkulace but is still expected to have its lines.
    radek("cenik", u"cvyr, nvyr, skupina, kalk"_s, {u"A"_s, u"Prkno"_s, u"V"_s, u"K1"_s});
    radek("cenik", u"cvyr, nvyr, skupina, kalk"_s, {u"B"_s, u"Lať"_s, u"V"_s, u"K2"_s});
    radek("kalkulace", u"kalkulace, nazev"_s, {u"K1"_s, u"Řezivo smrk"_s});
}

void TestStockMovementRecap::recap_data()
{
    QTest::addColumn<int>("pripad");
    QTest::addColumn<QStringList>("radky");
    // With stock in one centre only, there is a single block for the whole firm, labelled with
    // that centre's name. With two centres the name is left off, as in the case of each centre and
    // then the firm.
    const QString firma = u"Celý podnik   Centrum"_s;
    // opening = closing − receipts + issues; per unit: sale for issues, else stock.
    QTest::newRow("receipts 10, issues 4, closing 20: opening 14")
        << int(OpeningFromClosing)
        << QStringList{firma + u"|1||1|14,0000|0,000|0,000|0,000|140,000|10,000"_s,
                       firma + u"|1||10|10,0000|0,000|0,000|-1,000|100,000|10,000"_s,
                       firma + u"|1||60|4,0000|60,000|20,000|-1,000|40,000|15,000"_s,
                       firma + u"|1||99|20,0000|60,000|20,000|0,000|200,000|10,000"_s};
    QTest::newRow("a group without stock or movements is left out")
        << int(EmptyGroupLeftOut)
        << QStringList{firma + u"|1||1|5,0000|0,000|0,000|0,000|50,000|10,000"_s,
                       firma + u"|1||99|5,0000|0,000|0,000|0,000|50,000|10,000"_s};
    // The stock is 20 for 200. The 3 pieces of code 99 bring the closing quantity to 23, and their
    // sale less margin, 30 − 10 = 20, matches the step from 200 to 220. Neither code gets a line
    // of its own. The price per unit is rounded to two decimals: 220 / 23 = 9.565 gives 9.57.
    QTest::newRow("codes 1 and 99 fold into the opening and closing lines")
        << int(OpeningAndClosingCodes)
        << QStringList{firma + u"|1||1|23,0000|0,000|0,000|-1,000|220,000|9,570"_s,
                       firma + u"|1||99|23,0000|0,000|0,000|0,000|220,000|9,570"_s};
    // The quantity 0.0004 is 0 to three decimals, so the division is skipped; 5 / 0.0004 would
    // print a meaningless 12500.
    QTest::newRow("per unit 0 where the quantity rounds to 0")
        << int(UnitValueOfNothing)
        << QStringList{firma + u"|1||1|0,0004|0,000|0,000|0,000|5,000|0,000"_s,
                       firma + u"|1||99|0,0004|0,000|0,000|0,000|5,000|0,000"_s};
    // 10 + 5 − 3 = 12. Undoing the receipt once for each warehouse of the centre would give 9. The
    // April receipt in 6001 belongs to centre 6000 and must not matter here.
    QTest::newRow("two warehouses of a centre: a later receipt undone once")
        << int(WarehousesUndoneOnce)
        << QStringList{u"5000 Centrum|1||1|12,0000|0,000|0,000|0,000|120,000|10,000"_s,
                       u"5000 Centrum|1||99|12,0000|0,000|0,000|0,000|120,000|10,000"_s};
    // The firm's block adds up the centres: 15 + 2 = 17 pieces and 150 + 40 = 190. Its price per
    // unit is worked out anew from the totals, 190 / 17 = 11.18, and is not a mean of 10 and 20.
    QTest::newRow("each centre, then the whole firm, in one result")
        << int(CentresThenFirm)
        << QStringList{u"5000 Centrum|1||1|15,0000|0,000|0,000|0,000|150,000|10,000"_s,
                       u"5000 Centrum|1||99|15,0000|0,000|0,000|0,000|150,000|10,000"_s,
                       u"6000 Dílna|1||1|2,0000|0,000|0,000|0,000|40,000|20,000"_s,
                       u"6000 Dílna|1||99|2,0000|0,000|0,000|0,000|40,000|20,000"_s,
                       u"Celý podnik   |1||1|17,0000|0,000|0,000|0,000|190,000|11,180"_s,
                       u"Celý podnik   |1||99|17,0000|0,000|0,000|0,000|190,000|11,180"_s};
    QTest::newRow("a chosen warehouse alone")
        << int(ByWarehouse)
        << QStringList{u"5002 Sklad B|1||1|5,0000|0,000|0,000|0,000|50,000|10,000"_s,
                       u"5002 Sklad B|1||99|5,0000|0,000|0,000|0,000|50,000|10,000"_s};
    // Goods: 10 − 1,000 for 100 − 10,00; sawn timber: 10 − 1,0004 for 100 − 10,004.
    QTest::newRow("later goods movements rounded, sawn timber not")
        << int(GoodsRoundedTimberNot)
        << QStringList{firma + u"|1||1|17,9996|0,000|0,000|0,000|179,996|10,000"_s,
                       firma + u"|1||99|17,9996|0,000|0,000|0,000|179,996|10,000"_s};
    QTest::newRow("by product, later movements of the product only")
        << int(ByProduct)
        << QStringList{firma + u"|1|K1|1|8,0000|0,000|0,000|0,000|80,000|10,000"_s,
                       firma + u"|1|K1|99|8,0000|0,000|0,000|0,000|80,000|10,000"_s,
                       firma + u"|1|K2|1|4,0000|0,000|0,000|0,000|40,000|10,000"_s,
                       firma + u"|1|K2|99|4,0000|0,000|0,000|0,000|40,000|10,000"_s};
    // A receipt keeps margin 0 and its stock value; an issue's margin is
    // sale − stock to 2 decimals and its stock value sale − margin.
    QTest::newRow("log receipt and issue")
        << int(LogReceiptAndIssue)
        << QStringList{firma + u"|0||1|19,0000|0,000|0,000|0,000|1940,004|102,110"_s,
                       firma + u"|0||10|2,0000|999,000|0,000|0,000|100,000|50,000"_s,
                       firma + u"|0||60|1,0000|55,504|15,500|0,000|40,004|55,500"_s,
                       firma + u"|0||99|20,0000|-943,496|15,500|0,000|2000,000|100,000"_s};
    // 20 − 3 + 2 = 19 for 2000 − 300 + 200 = 1900. The April movements only shift the state and
    // get no lines of their own in March.
    QTest::newRow("log later receipt 3 lowers, later issue 2 raises")
        << int(LogLaterMovements)
        << QStringList{firma + u"|0||1|19,0000|0,000|0,000|0,000|1900,000|100,000"_s,
                       firma + u"|0||99|19,0000|0,000|0,000|0,000|1900,000|100,000"_s};
}

void TestStockMovementRecap::recap()
{
    QFETCH(int, pripad);
    QFETCH(QStringList, radky);
    StockRecapCriteria k;
    k.obdobi = Obdobi;
    k.obdobiText = QString::number(Obdobi);
    // By default the stock is that of the reported month itself, so there is nothing later to
    // undo; the cases with April movements override this.
    k.aktualniObdobi = Obdobi;
    k.dleVyr = false;
    switch (static_cast<Pripad>(pripad)) {
    case OpeningFromClosing:
        stav("sklad", 5001, u"A"_s, 20, u"200"_s);
        pohyb("pohyby", Obdobi, 5001, 10, u"A"_s, 10, u"100"_s);
        // The purchase value 30 differs on purpose from sale less margin, 60 − 20 = 40. The issue
        // is expected at 40, which makes the opening value 200 − 100 + 40 = 140 and not 130.
        pohyb("pohyby", Obdobi, 5001, 60, u"A"_s, 4, u"30"_s, u"60"_s, u"20"_s);
        break;
    case EmptyGroupLeftOut:
        stav("sklad", 5001, u"A"_s, 5, u"50"_s);
        // A card of zero quantity and value on account 2; no line for that account is expected.
        stav("sklad", 5001, u"B"_s, 0, u"0"_s, 2);
        break;
    case OpeningAndClosingCodes:
        stav("sklad", 5001, u"A"_s, 20, u"200"_s);
        pohyb("pohyby", Obdobi, 5001, 1, u"A"_s, 2, u"20"_s);
        pohyb("pohyby", Obdobi, 5001, 99, u"A"_s, 3, u"0"_s, u"30"_s, u"10"_s);
        break;
    case UnitValueOfNothing:
        stav("sklad", 5001, u"A"_s, 0.0004, u"5"_s);
        break;
    case WarehousesUndoneOnce:
    case CentresThenFirm:
    case ByWarehouse:
        stav("sklad", 5001, u"A"_s, 10, u"100"_s);
        stav("sklad", 5002, u"A"_s, 5, u"50"_s);
        stav("sklad", 6001, u"A"_s, 2, u"40"_s);
        // Three cases share this stock and differ in the criteria; the case of each centre and
        // then the firm takes neither branch and runs with no store chosen.
        if (pripad == WarehousesUndoneOnce) {
            k.aktualniObdobi = Pozdeji;
            k.stredisko = u"5000"_s;
            pohyb("pohyby", Pozdeji, 5001, 10, u"A"_s, 3, u"30"_s);
            pohyb("pohyby", Pozdeji, 6001, 10, u"A"_s, 1, u"20"_s);
        } else if (pripad == ByWarehouse) {
            k.zaSklad = true;
            k.stredisko = u"5002"_s;
        }
        break;
    case GoodsRoundedTimberNot:
        // Goods and sawn timber get identical figures, so the different rounding is the only
        // source of the odd decimals: 9 + 8.9996 = 17.9996 pieces and 90 + 89.996 = 179.996.
        k.rezivo = true;
        k.aktualniObdobi = Pozdeji;
        stav("sklad", 5001, u"A"_s, 10, u"100"_s);
        stav("rsklad", 5001, u"A"_s, 10, u"100"_s);
        pohyb("pohyby", Pozdeji, 5001, 10, u"A"_s, 1.0004, u"10.0040"_s);
        pohyb("rpohyby", Pozdeji, 5001, 10, u"A"_s, 1.0004, u"10.0040"_s);
        break;
    case ByProduct:
        k.dleVyr = true;
        k.aktualniObdobi = Pozdeji;
        stav("sklad", 5001, u"A"_s, 10, u"100"_s);
        stav("sklad", 5001, u"B"_s, 4, u"40"_s);
        pohyb("pohyby", Pozdeji, 5001, 10, u"A"_s, 2, u"20"_s);
        break;
    case LogReceiptAndIssue:
        k.druh = RecapKind::Logs;
        stav("msklad", 5001, u"A"_s, 20, u"2000"_s);
        // The sale of 999 on a receipt must not produce a margin, but it does lower the sale of
        // the closing line: 55.504 − 999 = −943.496.
        pohyb("porezpol", Obdobi, 5001, 10, u"A"_s, 2, u"100"_s, u"999"_s);
        // The margin is 55.504 − 40 = 15.504, rounded to 15.50, and the stock value becomes 55.504
        // − 15.50 = 40.004 instead of 40. The opening value carries this on: 2000 − 100 + 40.004 =
        // 1940.004.
        pohyb("porezpol", Obdobi, 5001, 60, u"A"_s, 1, u"40"_s, u"55.504"_s);
        break;
    case LogLaterMovements:
        k.druh = RecapKind::Logs;
        k.aktualniObdobi = Pozdeji;
        stav("msklad", 5001, u"A"_s, 20, u"2000"_s);
        pohyb("porezpol", Pozdeji, 5001, 10, u"A"_s, 3, u"300"_s);
        pohyb("porezpol", Pozdeji, 5001, 60, u"A"_s, 2, u"200"_s, u"250"_s);
        break;
    }
    // The centres are worked out from the same criteria first and handed in, so k must be complete
    // before this call.
    const QList<RecapCentre> strediska = recapCentres(db(), k);
    QCOMPARE(lines(stockMovementRecap(db(), k, strediska)), radky);
}

// The workbook read back: sheet, headings and widths in row 1, the code and
// the account as texts, the quantity to 3 decimals, amounts in crowns; an
// empty result leaves the headings alone.
void TestStockMovementRecap::workbook_data()
{
    // Without movements the case inserts nothing at all, not even stock, so no opening or closing
    // line arises either.
    QTest::addColumn<bool>("sPohyby");
    QTest::newRow("lines") << true;
    QTest::newRow("empty") << false;
}

void TestStockMovementRecap::workbook()
{
    QFETCH(bool, sPohyby);
    if (sPohyby) {
        stav("sklad", 5001, u"A"_s, 20, u"200"_s);
        pohyb("pohyby", Obdobi, 5001, 60, u"A"_s, 4, u"30"_s, u"60"_s, u"20"_s);
    }
    StockRecapCriteria k;
    k.obdobi = k.aktualniObdobi = Obdobi;
    k.dleVyr = false;
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(u"rekapitulace.xlsx"_s);
    writeStockRecapXlsx(stockMovementRecap(db(), k, recapCentres(db(), k)), cesta);

    QCOMPARE(XlsxFixture::sheetName(cesta), u"Rekapitulace pohybů"_s);
    const QByteArray list = XlsxFixture::part(cesta, u"xl/worksheets/sheet1.xml"_s);
    const auto bunky = XlsxFixture::cells(list);
    QStringList nadpisy;
    // Splitting by an empty separator yields the single letters plus an empty text at each end,
    // which SkipEmptyParts removes.
    for (const QString &sloupec : QString(u"ABCDEFGHIJKLMN"_s).split(QString(), Qt::SkipEmptyParts))
        nadpisy << bunky.value(sloupec + u'1').text;
    QCOMPARE(nadpisy, (QStringList{u"Středisko"_s, u"Název střediska"_s, u"Pohyb"_s, u"Název pohybu"_s,
                                   u"Účet zásob"_s, u"Název účtu zásob"_s, u"Výrobek"_s, u"Název výrobku"_s,
                                   u"Množství"_s, u"Prodej (Kč)"_s, u"Rozdíl (Kč)"_s, u"Sleva (Kč)"_s,
                                   u"Sklad (Kč)"_s, u"Rabat (Kč)"_s}));
    QCOMPARE(XlsxFixture::columnPixels(list),
             (QList<int>{70, 250, 50, 150, 80, 150, 80, 250, 70, 100, 100, 100, 100, 100}));
    if (!sPohyby) {
        // The headings and column widths have been checked by now; with no data the sheet must end
        // at row 1.
        QVERIFY(!bunky.contains(u"A2"_s));
        return;
    }
    // Opening, issue 60, closing.
    QCOMPARE(bunky.value(u"C2"_s).text, u"01"_s);
    QCOMPARE(bunky.value(u"C3"_s).text, u"60"_s);
    // A cell that has a type holds text, and a number has none. As a number the code 01 would lose
    // its leading zero.
    QVERIFY(!bunky.value(u"C2"_s).type.isEmpty());
    QCOMPARE(bunky.value(u"E3"_s).text, u"1"_s);
    QVERIFY(!bunky.value(u"E3"_s).type.isEmpty());
    QCOMPARE(bunky.value(u"I3"_s).text, u"4"_s);
    QCOMPARE(bunky.value(u"J3"_s).text, u"60"_s);
    QVERIFY(bunky.value(u"J3"_s).type.isEmpty());
    const QByteArray styly = XlsxFixture::part(cesta, u"xl/styles.xml"_s);
    // The format is resolved through the cell's own style, so the check covers what this cell
    // really shows and not merely that the format exists in the workbook.
    QCOMPARE(XlsxFixture::formatCode(styly, bunky.value(u"I3"_s).style), u"0.000"_s);
    for (const QString &bunka : {u"J3"_s, u"K3"_s, u"L3"_s, u"M3"_s, u"N3"_s})
        QCOMPARE(XlsxFixture::formatCode(styly, bunky.value(bunka).style), u"#,##0.00\\ \"Kč\""_s);
    // Three lines fill rows 2 to 4, so nothing, such as a total, may follow in row 5.
    QVERIFY(!bunky.contains(u"A5"_s));
}

QTEST_GUILESS_MAIN(TestStockMovementRecap)
#include "tst_stockmovementrecap.moc"
