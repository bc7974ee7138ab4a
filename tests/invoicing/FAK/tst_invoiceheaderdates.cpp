/*
 * Checks free date and payment functions against fixed calendar days, so no result depends on the
 * clock: today is an argument wherever a rule needs it. Qt Test pairs a slot with the _data slot
 * of the same name and runs it once per row, handing the columns over by name through QFETCH. The
 * payment form needs no table and is compared directly.
 */
#include "invoicing/logic/InvoiceHeaderDates.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The header's date rules: the due date by the partner's days and the
// movement's kind, the tax date pulled into the current period, and the
// window within which an issue date may follow the tax date.
class TestInvoiceHeaderDates : public QObject
{
    Q_OBJECT
private slots:
    void dueDate_data();
    void dueDate();
    void taxDateInPeriod_data();
    void taxDateInPeriod();
    void issueWindow_data();
    void issueWindow();
    void paymentForm();
};

void TestInvoiceHeaderDates::dueDate_data()
{
    QTest::addColumn<QDate>("vystaveni");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("splat");
    QTest::addColumn<QDate>("ocekavana");
    // Must stay equal to the day dueDate() passes as today, since two rows expect it back.
    const QDate dnes(2026, 3, 10);
    QTest::newRow("SPLAT 30") << QDate(2026, 3, 1) << u"1"_s << u"30"_s << QDate(2026, 3, 31);
    // Empty and 0 both fall back to 15 days: 1 March becomes 16 March.
    QTest::newRow("SPLAT empty") << QDate(2026, 3, 1) << u"1"_s << QString() << QDate(2026, 3, 16);
    QTest::newRow("SPLAT 0") << QDate(2026, 3, 1) << u"1"_s << u"0"_s << QDate(2026, 3, 16);
    QTest::newRow("over year end") << QDate(2026, 12, 20) << u"1"_s << u"14"_s << QDate(2027, 1, 3);
    // Type 2 gives today, whatever the issue date and the 30 days say.
    QTest::newRow("cash movement") << QDate(2026, 3, 1) << u"2"_s << u"30"_s << dnes;
    QTest::newRow("no issue date") << QDate() << u"1"_s << u"30"_s << dnes;
}

void TestInvoiceHeaderDates::dueDate()
{
    QFETCH(QDate, vystaveni);
    QFETCH(QString, typ);
    QFETCH(QString, splat);
    QFETCH(QDate, ocekavana);
    QCOMPARE(DatumSplatnosti(vystaveni, typ, splat, QDate(2026, 3, 10)), ocekavana);
}

void TestInvoiceHeaderDates::taxDateInPeriod_data()
{
    QTest::addColumn<QDate>("dnes");
    QTest::addColumn<QDate>("ocekavana");
    QTest::newRow("today within") << QDate(2026, 2, 10) << QDate(2026, 2, 5);
    // The tax date of 5 February already lies in period 202602, yet it is kept only while today is
    // in that period too; otherwise the period's last day replaces it, whether today is later or
    // earlier.
    QTest::newRow("today after") << QDate(2026, 3, 2) << QDate(2026, 2, 28);
    QTest::newRow("today before") << QDate(2026, 1, 31) << QDate(2026, 2, 28);
}

void TestInvoiceHeaderDates::taxDateInPeriod()
{
    QFETCH(QDate, dnes);
    QFETCH(QDate, ocekavana);
    QCOMPARE(DatumDphVObdobi(QDate(2026, 2, 5), u"202602"_s, dnes), ocekavana);
    QCOMPARE(PlatneDatumNeboDnes(QDate(), dnes), dnes);
}

void TestInvoiceHeaderDates::issueWindow_data()
{
    QTest::addColumn<QDate>("dph");
    QTest::addColumn<QDate>("vystaveni");
    QTest::addColumn<bool>("platne");
    QTest::newRow("15 Feb after 31 Jan") << QDate(2026, 1, 31) << QDate(2026, 2, 15) << true;
    QTest::newRow("20 Feb after 31 Jan") << QDate(2026, 1, 31) << QDate(2026, 2, 20) << false;
    QTest::newRow("16 Feb after 31 Jan") << QDate(2026, 1, 31) << QDate(2026, 2, 16) << false;
    QTest::newRow("same day") << QDate(2026, 1, 31) << QDate(2026, 1, 31) << true;
    QTest::newRow("before tax date") << QDate(2026, 1, 31) << QDate(2026, 1, 30) << false;
    // Shows that the limit is the 15th of the following month and not a count of days: 15 January
    // is 36 days after 10 December.
    QTest::newRow("December to 15 Jan") << QDate(2026, 12, 10) << QDate(2027, 1, 15) << true;
    QTest::newRow("December to 16 Jan") << QDate(2026, 12, 10) << QDate(2027, 1, 16) << false;
}

void TestInvoiceHeaderDates::issueWindow()
{
    QFETCH(QDate, dph);
    QFETCH(QDate, vystaveni);
    QFETCH(bool, platne);
    QCOMPARE(VystaveniVPlatnemRozmezi(dph, vystaveni), platne);
}

void TestInvoiceHeaderDates::paymentForm()
{
    QCOMPARE(FormaUhrady(u"2"_s), u"hotově"_s);
    QCOMPARE(FormaUhrady(u"1"_s), u"převodním příkazem"_s);
}

QTEST_GUILESS_MAIN(TestInvoiceHeaderDates)
#include "tst_invoiceheaderdates.moc"
