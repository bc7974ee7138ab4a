/*
 * Tests the report of stock receipts and issues: which movements each kind and date range selects,
 * how a row's reference, names and prices are printed, and which dates are offered for a period.
 * The stock data is filled once and there is no reset between tests, so a test that changed rows
 * would affect those after it. One helper builds the criteria, and another reduces the returned
 * table to short text lines that the data rows can state in full.
 */
#include "core/NumberMask.h"
#include "core/VelorError.h"
#include "reports/logic/ReceiptsAndIssues.h"
#include "tests/support/StockReportFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_receiptsandissues
{
// The criteria hold two date ranges, one for receipts and one for issues. For an issue, od and
// doDne go into the second range and the first is set to a day in 2030, so a report that used the
// wrong range would come out empty and fail the test. Vsechny is treated like a receipt here.
ReceiptsAndIssuesCriteria pohyby(StockMovementKind typ, QDate od, QDate doDne, const QString &cvyr = {})
{
    ReceiptsAndIssuesCriteria k;
    k.obdobi = StockReportFixture::Obdobi;
    k.cvyr = cvyr;
    k.typ = typ;
    // Each kind its own range: the other one is left where nothing falls in.
    const bool prijem = typ != StockMovementKind::Vydej;
    k.dokladOd = prijem ? od : QDate(2030, 1, 1);
    k.dokladDo = prijem ? doDne : QDate(2030, 1, 1);
    k.dodlistOd = prijem ? QDate(2030, 1, 1) : od;
    k.dodlistDo = prijem ? QDate(2030, 1, 1) : doDne;
    return k;
}

// Each row as "reference movement code unit-price", the price as printed.
QStringList receiptRows(const VystupSestavy &vystup)
{
    QStringList radky;
    // Columns are looked up by name, so a changed column order does not disturb this helper;
    // rowFields is the test that fixes the order.
    const ReportTable &t = vystup.tabulky.value(ReceiptsAndIssuesTable);
    for (qsizetype i = 0; i < t.rowCount(); ++i) {
        const QVariantList &r = t.row(i);
        radky << QStringList{r.at(t.columnIndex(u"dokl_id"_s)).toString(),
                             r.at(t.columnIndex(u"cvyr"_s)).toString(),
                             NumberMask::formatValue(r.at(t.columnIndex(u"cena"_s)), u"#0.00"_s, false)}
                     .join(u' ');
    }
    return radky;
}
} // namespace tst_receiptsandissues

using namespace tst_receiptsandissues;

class TestReceiptsAndIssues : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void movements_data();
    void movements();
    void rowFields();
    void defaultDates_data();
    void defaultDates();

private:
    TestDatabase m_database;
};

// The data is filled after the connection is made, since it goes into the database that was just
// created.
void TestReceiptsAndIssues::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    StockReportFixture::naplnSklad();
}

// March: receipt 700 (A1, 5th, supplier's FD-1), receipt 704 (Z9, 10th),
// issue 701 (A1, 20th 15:30, no delivery note), issue 702 (C3, 25th,
// quantity 0, note 8801 of invoice 4801), issue 703 (E5, 26th, note 8802
// without an invoice); a non-stock movement is never listed.
void TestReceiptsAndIssues::movements_data()
{
    QTest::addColumn<ReceiptsAndIssuesCriteria>("kriteria");
    QTest::addColumn<QStringList>("radky");
    QTest::addColumn<QString>("nazev");
    // These lines show the forms of the reference. A receipt is its number, a slash and the
    // supplier's document, and the slash stays when there is none, as in "704/". An issue with a
    // delivery note is the note and its invoice, "8801/4801" or "8802/", and one without a note is
    // the movement number alone, "701". Issue 702 has quantity 0, and its unit price is listed as
    // 0,00.
    const QStringList vsechny{u"700/FD-1 A1 10,00"_s, u"704/ Z9 1,00"_s, u"701 A1 8,00"_s,
                              u"8801/4801 C3 0,00"_s, u"8802/ E5 5,00"_s};
    // Both ranges lie in 2030, where no movement falls, yet all five rows are expected: with
    // Vsechny the dates are ignored.
    QTest::newRow("all whatever the dates")
        << pohyby(StockMovementKind::Vsechny, QDate(2030, 1, 1), QDate(2030, 1, 1)) << vsechny
        << u"Příjemky / výdejky 202603"_s;
    QTest::newRow("receipts from the 6th")
        << pohyby(StockMovementKind::Prijem, QDate(2026, 3, 6), QDate(2026, 12, 31))
        << QStringList{u"704/ Z9 1,00"_s} << u"Příjemky / výdejky 202603 - příjem"_s;
    QTest::newRow("receipts: both ends count")
        << pohyby(StockMovementKind::Prijem, QDate(2026, 3, 5), QDate(2026, 3, 10))
        << QStringList{u"700/FD-1 A1 10,00"_s, u"704/ Z9 1,00"_s} << u"Příjemky / výdejky 202603 - příjem"_s;
    // Issue 701 has the time 15:30 on the last day of the range, so comparing it with midnight of
    // 20 March would lose it. The next data row starts on the 21st and must not contain it.
    QTest::newRow("issues: the whole last day counts")
        << pohyby(StockMovementKind::Vydej, QDate(2026, 3, 1), QDate(2026, 3, 20))
        << QStringList{u"701 A1 8,00"_s} << u"Příjemky / výdejky 202603 - výdej"_s;
    QTest::newRow("issues to the year's end")
        << pohyby(StockMovementKind::Vydej, QDate(2026, 3, 21), QDate(2026, 12, 31))
        << QStringList{u"8801/4801 C3 0,00"_s, u"8802/ E5 5,00"_s} << u"Příjemky / výdejky 202603 - výdej"_s;
    // Null dates are accepted with Vsechny, and the item code narrows the list to the receipt and
    // the issue of A1.
    QTest::newRow("one item") << pohyby(StockMovementKind::Vsechny, QDate(), QDate(), u"A1"_s)
                              << QStringList{u"700/FD-1 A1 10,00"_s, u"701 A1 8,00"_s}
                              << u"Příjemky / výdejky 202603"_s;
}

void TestReceiptsAndIssues::movements()
{
    QFETCH(ReceiptsAndIssuesCriteria, kriteria);
    QFETCH(QStringList, radky);
    QFETCH(QString, nazev);
    const VystupSestavy vystup = receiptsAndIssues(db(), kriteria);
    QCOMPARE(receiptRows(vystup), radky);
    QCOMPARE(vystup.NazSest, nazev);
    QCOMPARE(vystup.JmSest, ReceiptsAndIssuesReport);
}

// The issue on note 8801: the item's own name (not its supplier row), the
// code's name, the warehouses, the receiving one only for an issue.
void TestReceiptsAndIssues::rowFields()
{
    const VystupSestavy vystup =
        receiptsAndIssues(db(), pohyby(StockMovementKind::Vsechny, QDate(), QDate(), u"C3"_s));
    const ReportTable &t = vystup.tabulky.value(ReceiptsAndIssuesTable);
    QCOMPARE(t.rowCount(), 1);
    QStringList radek;
    // Amounts, whether double or Money, are printed with three decimals so that rounding to two
    // cannot hide a difference. Other values get an empty mask and appear in their default form,
    // the date as 25.3.2026.
    for (const QVariant &hodnota : t.row(0))
        radek << (hodnota.typeId() == QMetaType::Double ||
                          hodnota.typeId() == QMetaType::fromType<Money>().id()
                      ? NumberMask::formatValue(hodnota, u"#0.000"_s, false)
                      : NumberMask::formatValue(hodnota, QString(), false));
    QCOMPARE(radek,
             (QStringList{u"702"_s, u"8801/4801"_s, u"25.3.2026"_s, u"61 - Výdej na zakázku"_s, u"C3"_s,
                          u"Modré"_s, u"0,000"_s, u"0,000"_s, u"3,000"_s, u"1"_s, u"5001"_s, u"5002"_s}));
    // The range up to 5 March leaves receipt 700 alone. Its receiving warehouse must be empty,
    // while the issue above has 5002 in the last column.
    const VystupSestavy prijem =
        receiptsAndIssues(db(), pohyby(StockMovementKind::Prijem, QDate(2026, 3, 1), QDate(2026, 3, 5)));
    const ReportTable &p = prijem.tabulky.value(ReceiptsAndIssuesTable);
    QCOMPARE(p.rowCount(), 1);
    QCOMPARE(p.row(0).at(p.columnIndex(u"stred_prij"_s)).toString(), QString());
    QCOMPARE(p.row(0).at(p.columnIndex(u"pohyb"_s)).toString(), u"10 - Příjem"_s);
}

// The start is the first day of the period's month and the end is the last day of its year, so
// 202603 gives 1 March to 31 December 2026. For December, the end of the month and the end of the
// year coincide.
void TestReceiptsAndIssues::defaultDates_data()
{
    QTest::addColumn<QString>("obdobi");
    QTest::addColumn<QDate>("od");
    QTest::addColumn<QDate>("doDne");
    QTest::newRow("to 31 December, not the period's end")
        << u"202603"_s << QDate(2026, 3, 1) << QDate(2026, 12, 31);
    QTest::newRow("December") << u"202512"_s << QDate(2025, 12, 1) << QDate(2025, 12, 31);
}

void TestReceiptsAndIssues::defaultDates()
{
    QFETCH(QString, obdobi);
    QFETCH(QDate, od);
    QFETCH(QDate, doDne);
    QCOMPARE(receiptsAndIssuesDates(obdobi), std::pair(od, doDne));
}

QTEST_GUILESS_MAIN(TestReceiptsAndIssues)
#include "tst_receiptsandissues.moc"
