/*
 * Posts invoices to accounts through map rows and checks the result in three shapes: the transfer,
 * a second layout and a report. A case adds its map rows to the fixture, runs Rozuctovani and
 * compares either the account rows, put into short texts by accountRows, or the bytes of the
 * written file. Since init lays the fixture before each data row, a case adds the map rows it
 * needs itself. The rounding of amounts and the default dates and file names are checked without
 * any map rows.
 */
#include "accounting/logic/InvoiceAllocation.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "output/TransferFile.h"
#include "tests/accounting/logic/AllocationFixture.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace InvoiceAllocationTest
{
using AllocationFixture::MapRow;

// The same range that the defaults give for period 201802, as defaultsOfAPeriod shows. The two
// values left out here are the invoice number and the partner.
const KriteriaRozuctovani Unor{u"201802"_s, QDate(2018, 2, 1), QDate(2018, 3, 15)};

// The account rows as "SU/AU M|D amount".
QStringList accountRows(TvarRozuctovani tvar, const KriteriaRozuctovani &kriteria = Unor)
{
    QStringList texty;
    // The side is chosen by whether the debit is zero, not by its sign, so a debit of -1310.4 is
    // still shown as M.
    for (const UcetRozuctovani &u : Rozuctovani(db(), tvar, kriteria).ucty)
        texty << QString::number(u.su) + u'/' + QString::number(u.au) +
                     (u.md.isZero() ? u" D "_s + u.dal.toDecimalText() : u" M "_s + u.md.toDecimalText());
    return texty;
}

QByteArray allocationFileBytes(const QString &path)
{
    // Gives an empty array when the file cannot be opened, which is why the caller checks the
    // expected bytes before comparing.
    QFile soubor(path);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}
} // namespace InvoiceAllocationTest

using namespace InvoiceAllocationTest;

class TestInvoiceAllocation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void accountRowsOfTheTransfer_data();
    void accountRowsOfTheTransfer();
    void secondLayoutTakesOwnCodeOnly_data();
    void secondLayoutTakesOwnCodeOnly();
    void secondLayoutSelection();
    void filesMatchTheExpectedBytes_data();
    void filesMatchTheExpectedBytes();
    void amountInHundredths_data();
    void amountInHundredths();
    void defaultsOfAPeriod();

private:
    TestDatabase m_database;
    QTemporaryDir m_slozka;
};

void TestInvoiceAllocation::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniUzivatel = u"ucetni"_s;
}

void TestInvoiceAllocation::init()
{
    AllocationFixture::allocationFixture();
}

void TestInvoiceAllocation::accountRowsOfTheTransfer_data()
{
    // A map row starts with the code, the stock account and the VAT rate. The fifth to seventh
    // values are the debit account in two parts and its sign, the last three the same for the
    // credit side.
    QTest::addColumn<QList<MapRow>>("mapa");
    QTest::addColumn<QStringList>("ucty");
    QTest::newRow("1: stock account below 2, component left out")
        << QList<MapRow>{{1, 1, 0, 3, 504, 1, "+", 0, 0, "+"}} << QStringList{u"504/1 M 670.0000"_s};
    QTest::newRow("2: stock account equal") << QList<MapRow>{{2, 2, 0, 3, 504, 2, "+", 0, 0, "+"}}
                                            << QStringList{u"504/2 M 200.0000"_s};
    // A stock account of 0 takes them all: 670 from the first case and 200 from the second make
    // 870.
    QTest::newRow("3: any stock account") << QList<MapRow>{{3, 0, 0, 3, 501, 0, "+", 0, 0, "+"}}
                                          << QStringList{u"501/0 M 870.0000"_s};
    QTest::newRow("4: the bases") << QList<MapRow>{{4, 0, 0, 2, 0, 0, "+", 604, 1, "+"}}
                                  << QStringList{u"604/1 D 1100.0000"_s};
    QTest::newRow("5: the rate's VAT") << QList<MapRow>{{5, 0, 21, 2, 0, 0, "+", 343, 21, "+"}}
                                       << QStringList{u"343/21 D 210.0000"_s};
    // A rate that no invoice line uses gives no row at all, not a row with zero.
    QTest::newRow("5: a rate of no base") << QList<MapRow>{{5, 0, 12, 2, 0, 0, "+", 343, 12, "+"}} << QStringList{};
    // The total joins the amounts of the other codes: bases 1100 + VAT 210 + rounding 0.40 =
    // 1310.40.
    QTest::newRow("6: the total") << QList<MapRow>{{6, 0, 0, 3, 311, 1, "+", 0, 0, "+"}}
                                  << QStringList{u"311/1 M 1310.4000"_s};
    QTest::newRow("7: debit rows stay apart") << QList<MapRow>{{7, 0, 0, 3, 604, 3, "+", 0, 0, "+"}}
                                              << QStringList{u"604/3 M 10.0000"_s, u"604/3 M 5.0000"_s,
                                                             u"604/3 M 3.0000"_s};
    // Credits on the same account that follow each other are added up, 10 + 5 + 3 = 18, whereas
    // the same amounts on the debit side keep a row each.
    QTest::newRow("7: three credit rows merged") << QList<MapRow>{{7, 0, 0, 2, 0, 0, "+", 604, 3, "+"}}
                                                 << QStringList{u"604/3 D 18.0000"_s};
    // All amounts of the first map row come before those of the second. Were the two rows taken in
    // turn for each amount, the debits would separate the credits and the 18 could not form.
    QTest::newRow("7: two map rows, six rows, credits merged")
        << QList<MapRow>{{7, 0, 0, 2, 0, 0, "+", 604, 3, "+"}, {7, 0, 0, 3, 605, 0, "+", 0, 0, "+"}}
        << QStringList{u"604/3 D 18.0000"_s, u"605/0 M 10.0000"_s, u"605/0 M 5.0000"_s, u"605/0 M 3.0000"_s};
    QTest::newRow("8: plus sign takes a positive rounding") << QList<MapRow>{{8, 0, 0, 2, 0, 0, "+", 648, 0, "+"}}
                                                            << QStringList{u"648/0 D 0.4000"_s};
    // For code 8 the sign also selects: the rounding here is +0.40, so a map row with a minus on
    // its credit side gives nothing.
    QTest::newRow("8: minus sign takes only a negative one") << QList<MapRow>{{8, 0, 0, 2, 0, 0, "+", 648, 0, "-"}}
                                                             << QStringList{};
    // The debit sign turns the amount for both sides, so the credit is negative too in spite of
    // its own plus.
    QTest::newRow("signs: debit minus, credit plus")
        << QList<MapRow>{{6, 0, 0, 3, 311, 0, "-", 324, 0, "+"}}
        << QStringList{u"311/0 M -1310.4000"_s, u"324/0 D -1310.4000"_s};
    // The credit sign works on the amount already turned by the debit sign, and two minuses give
    // +1310.40.
    QTest::newRow("signs: both minus") << QList<MapRow>{{6, 0, 0, 3, 311, 0, "-", 324, 0, "-"}}
                                       << QStringList{u"311/0 M -1310.4000"_s, u"324/0 D 1310.4000"_s};
    // All three rows use account 604/1, yet the credits 1310.40 and 210 stay apart because the
    // debit of 1100 lies between them. The rows also come out in the order the map rows were
    // added, 6, 4, 5, and not by code.
    QTest::newRow("merging interrupted by a debit row")
        << QList<MapRow>{{6, 0, 0, 2, 0, 0, "+", 604, 1, "+"}, {4, 0, 0, 3, 604, 1, "+", 0, 0, "+"},
                         {5, 0, 21, 2, 0, 0, "+", 604, 1, "+"}}
        << QStringList{u"604/1 D 1310.4000"_s, u"604/1 M 1100.0000"_s, u"604/1 D 210.0000"_s};
    // The first part of the account decides whether a side is posted. Here it is 0 on both sides,
    // so the second parts 5 and 7 have no effect.
    QTest::newRow("no account on either side") << QList<MapRow>{{6, 0, 0, 3, 0, 5, "+", 0, 7, "+"}} << QStringList{};
}

void TestInvoiceAllocation::accountRowsOfTheTransfer()
{
    QFETCH(QList<MapRow>, mapa);
    QFETCH(QStringList, ucty);
    // The map rows must be in the database before the calculation reads them.
    for (const MapRow &r : mapa)
        AllocationFixture::mapRow(r);
    QCOMPARE(accountRows(TvarRozuctovani::Prevod), ucty);
}

void TestInvoiceAllocation::secondLayoutTakesOwnCodeOnly_data()
{
    QTest::addColumn<MapRow>("radek");
    QTest::addColumn<QStringList>("ucty");
    // 600 instead of the 670 of the transfer. The same 70 is missing from code 3, with 800 against
    // 870, and code 7 gives 15 instead of 18.
    QTest::newRow("1") << MapRow{1, 1, 0, 3, 504, 1, "+", 0, 0, "+"} << QStringList{u"504/1 M 600.0000"_s};
    QTest::newRow("3") << MapRow{3, 0, 0, 3, 501, 0, "+", 0, 0, "+"} << QStringList{u"501/0 M 800.0000"_s};
    QTest::newRow("7") << MapRow{7, 0, 0, 2, 0, 0, "+", 604, 3, "+"} << QStringList{u"604/3 D 15.0000"_s};
}

void TestInvoiceAllocation::secondLayoutTakesOwnCodeOnly()
{
    QFETCH(MapRow, radek);
    QFETCH(QStringList, ucty);
    AllocationFixture::mapRow(radek);
    // Selected by invoice number alone, with an empty period and null dates.
    QCOMPARE(accountRows(TvarRozuctovani::DruhyTvar, {QString(), QDate(), QDate(), 180001, 0}), ucty);
}

void TestInvoiceAllocation::secondLayoutSelection()
{
    // One map row for the total, so an invoice that is found gives exactly one account row and the
    // size tells whether it was selected.
    AllocationFixture::mapRow({6, 0, 0, 3, 311, 1, "+", 0, 0, "+"});
    // By number the dates and the partner do not count.
    QCOMPARE(accountRows(TvarRozuctovani::DruhyTvar, {QString(), QDate(2020, 1, 1), QDate(2020, 1, 31), 180001, 1})
                 .size(),
             1);
    // By dates and partner, of any period.
    QCOMPARE(accountRows(TvarRozuctovani::DruhyTvar, {QString(), QDate(2018, 2, 10), QDate(2018, 2, 10), 0, 12345678})
                 .size(),
             1);
    // The same day as above with another partner, so the partner alone rules the invoice out.
    QVERIFY(accountRows(TvarRozuctovani::DruhyTvar, {QString(), QDate(2018, 2, 10), QDate(2018, 2, 10), 0, 1})
                .isEmpty());
    // The range starts on the day after the one that found the invoice, so its date now lies
    // outside.
    QVERIFY(accountRows(TvarRozuctovani::DruhyTvar, {QString(), QDate(2018, 2, 11), QDate(2018, 2, 28), 0, 0})
                .isEmpty());
}

void TestInvoiceAllocation::filesMatchTheExpectedBytes_data()
{
    QTest::addColumn<TvarRozuctovani>("tvar");
    QTest::addColumn<KriteriaRozuctovani>("kriteria");
    QTest::addColumn<QString>("soubor");
    QTest::newRow("transfer") << TvarRozuctovani::Prevod << Unor << u"rozuctovani_prevod.txt"_s;
    QTest::newRow("second layout") << TvarRozuctovani::DruhyTvar
                                   << KriteriaRozuctovani{QString(), QDate(2018, 2, 1), QDate(2018, 3, 15), 0, 0}
                                   << u"rozuctovani_druhy.txt"_s;
    QTest::newRow("report") << TvarRozuctovani::Sestava << Unor << u"rozuctovani_sestava.txt"_s;
}

void TestInvoiceAllocation::filesMatchTheExpectedBytes()
{
    QFETCH(TvarRozuctovani, tvar);
    QFETCH(KriteriaRozuctovani, kriteria);
    QFETCH(QString, soubor);
    // This test takes a whole map in place of single rows, since the files are compared in full.
    AllocationFixture::workedMap();
    const QString cesta = m_slozka.filePath(soubor);
    writeTransferFile(cesta, Rozuctovani(db(), tvar, kriteria).radky);
    const QByteArray expected = allocationFileBytes(QFINDTESTDATA(u"../../support/"_s + soubor));
    // Must come before the comparison, as two unreadable files would otherwise count as equal.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(allocationFileBytes(cesta), expected);
}

void TestInvoiceAllocation::amountInHundredths_data()
{
    QTest::addColumn<QString>("castka");
    QTest::addColumn<QString>("text");
    QTest::newRow("2.5") << u"2.5"_s << u"250"_s;
    // The sign stands before at least three digits, so 7 hundredths become -007.
    QTest::newRow("-0.07") << u"-0.07"_s << u"-007"_s;
    QTest::newRow("-12.3") << u"-12.3"_s << u"-1230"_s;
    // Rounded to hundredths, not cut: 299.9 becomes 300.
    QTest::newRow("2.999") << u"2.999"_s << u"300"_s;
    // Exact halves go to the even neighbour: 12.5 hundredths become 12 here, and 13.5 become 14 in
    // the next case.
    QTest::newRow("half to even down") << u"0.125"_s << u"012"_s;
    QTest::newRow("half to even up") << u"0.135"_s << u"014"_s;
}

void TestInvoiceAllocation::amountInHundredths()
{
    QFETCH(QString, castka);
    QFETCH(QString, text);
    QCOMPARE(allocationAmount(*Money::fromDecimalText(castka)), text);
}

void TestInvoiceAllocation::defaultsOfAPeriod()
{
    QCOMPARE(prvniDenRozuctovani(u"201802"_s), QDate(2018, 2, 1));
    // The last day is the 15th of the month after the period, not the end of the period.
    QCOMPARE(posledniDenRozuctovani(u"201802"_s), QDate(2018, 3, 15));
    QCOMPARE(vychoziSouborRozuctovani(u"/doc"_s, TvarRozuctovani::Prevod, u"202103"_s), u"/doc/HOLM0305.TXT"_s);
    QCOMPARE(vychoziSouborRozuctovani(u"/doc"_s, TvarRozuctovani::Sestava, u"202103"_s), u"/doc/HOLM0305.TXT"_s);
    // The transfer and the report share a default name, while the second layout has its own,
    // without an extension.
    QCOMPARE(vychoziSouborRozuctovani(u"/doc"_s, TvarRozuctovani::DruhyTvar, u"202103"_s), u"/doc/ZkouskaPrevodu"_s);
}

QTEST_MAIN(TestInvoiceAllocation)
#include "tst_invoiceallocation.moc"
