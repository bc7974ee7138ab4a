/*
 * Checks the list of delivery notes for a period: one row per note with its keys, firm, amounts
 * and quantity, and the heading of the report. The invoices and delivery notes are filled in once
 * by initTestCase, and each test then calls deliveryNoteList for a month. July 2026 has three rows
 * to compare; August has none and yields an empty optional.
 */
#include "core/Money.h"
#include "reports/logic/DeliveryNoteList.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestDeliveryNoteList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void notes_data();
    void notes();
    void titleAndFirm();
    void emptyPeriodGivesNothing();

private:
    TestDatabase m_database;
};

void TestDeliveryNoteList::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    ReportFixture::naplnFaktury();
    ReportFixture::naplnDodaciListy();
}

// The lines in the order centre, movement, note: stred, poh, cisfa, dodlist,
// and the sums kcvyr, kcost, kccel, sleva, mnozstvi.
void TestDeliveryNoteList::notes_data()
{
    // Row of the result to check, which ties each case to the sort order as well: centre 1 with
    // movements 60 and 62, then centre 2.
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariantList>("klic");
    QTest::addColumn<QStringList>("castky"); // kcvyr, kcost, kccel, sleva
    QTest::addColumn<double>("mnozstvi");
    QTest::newRow("note without movements") << 0 << QVariantList{1, 60, 1205, 5205}
                                            << QStringList{u"0"_s, u"70"_s, u"250"_s, u"0"_s} << 0.0;
    // The quantity is a volume here, 1.75, and not a number of pieces.
    QTest::newRow("sawn timber in cubic metres") << 1 << QVariantList{1, 62, 1202, 5202}
                                                 << QStringList{u"300"_s, u"0"_s, u"250"_s, u"0"_s} << 1.75;
    // Discounts -10 -4 -3: sleva 5 - 17, kcost 200 + 17.
    QTest::newRow("goods with discount lines") << 2 << QVariantList{2, 60, 1201, 5201}
                                               << QStringList{u"100"_s, u"217"_s, u"250"_s, u"-12"_s} << 5.0;
}

void TestDeliveryNoteList::notes()
{
    QFETCH(int, index);
    QFETCH(QVariantList, klic);
    QFETCH(QStringList, castky);
    QFETCH(double, mnozstvi);
    const std::optional<VystupSestavy> vystup = deliveryNoteList(db(), u"202607"_s);
    // Ends the test before the optional is dereferenced below.
    QVERIFY(vystup);
    const ReportTable &tabulka = vystup->tabulky.value(DeliveryNoteListTable);
    // The count also guards row(index), since the cases use 0 to 2.
    QCOMPARE(tabulka.rowCount(), 3); // cancelled 1203 and log sale 1204 left out
    const QVariantList radek = tabulka.row(index);
    // The columns lie in a fixed order: keys in 0 to 3, the firm in 4, the four amounts in 5 to 8
    // and the quantity in 9.
    for (int i = 0; i < klic.size(); ++i)
        QCOMPARE(radek.at(i).toLongLong(), klic.at(i).toLongLong());
    QCOMPARE(radek.at(4).toString(), u"Alfa"_s);
    // The expected text is converted to Money, so amounts are compared as that type and not as
    // doubles.
    for (int i = 0; i < castky.size(); ++i)
        QCOMPARE(radek.at(5 + i).value<Money>(), *Money::fromDecimalText(castky.at(i)));
    QCOMPARE(radek.at(9).toDouble(), mnozstvi);
}

void TestDeliveryNoteList::titleAndFirm()
{
    // Set before the list is made, because the heading checked below contains the number.
    parametr(u"ICO"_s, ReportFixture::Ico);
    const std::optional<VystupSestavy> vystup = deliveryNoteList(db(), u"202607"_s);
    QVERIFY(vystup);
    QCOMPARE(vystup->NazSest, u"Soupis dodacích listů                Období: 202607"_s);
    QVERIFY(vystup->takeJakoFirma);
    QCOMPARE(vystup->Zahlsest, u"VELOR              IČO 12345678             Pila Dubina s.r.o."_s);
    QCOMPARE(vystup->JmSest, u"R_Ses33"_s);
}

void TestDeliveryNoteList::emptyPeriodGivesNothing()
{
    // A period without notes gives no output at all, not one with an empty table.
    QVERIFY(!deliveryNoteList(db(), u"202608"_s));
}

QTEST_GUILESS_MAIN(TestDeliveryNoteList)
#include "tst_soupisdodacichlistu.moc"
