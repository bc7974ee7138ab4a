/*
 * Checks three reports built from the same contract orders: uninvoiced orders, the contract
 * attachment and the instalment calendar. initTestCase fills the orders once through
 * ContractFixture, and the tests then run the reports on them and compare single columns or
 * parameters as text. The amounts tie together: the monthly total of order 501 has to be 1266 in
 * both the attachment and the calendar. The checks of the calendar's input work on plain values.
 */
#include "core/Money.h"
#include "reports/logic/ContractAttachment.h"
#include "reports/logic/InstalmentCalendar.h"
#include "reports/logic/UninvoicedOrders.h"
#include "tests/support/ContractFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace ContractReportsTest
{
// One column of a table's rows as text (amounts with four decimals).
QStringList contractColumn(const VystupSestavy &vystup, const QString &tabulka, const QString &sloupec)
{
    // Looks the column up by name, so the tests don't depend on column positions. The result
    // follows the row order, which makes each comparison check the sorting too.
    QStringList hodnoty;
    const ReportTable &t = vystup.tabulky.value(tabulka);
    for (qsizetype i = 0; i < t.rowCount(); ++i) {
        const QVariant v = t.row(i).at(t.columnIndex(sloupec));
        // Money is printed with four decimals. Columns the report has already formatted, such as
        // "1 000,33", pass through unchanged.
        hodnoty << (v.metaType() == QMetaType::fromType<Money>() ? v.value<Money>().toDecimalText() : v.toString());
    }
    return hodnoty;
}

std::optional<qint64> contractNumber(qint64 hodnota)
{
    // The test tables hold plain numbers, so 0 stands for "not given"; a test row can't ask for
    // the number 0 itself.
    return hodnota == 0 ? std::nullopt : std::optional<qint64>(hodnota);
}
} // namespace ContractReportsTest

using namespace ContractReportsTest;

// Qt Test runs initTestCase once before the other slots, and calls a slot named with _data to fill
// the rows before running its test once per row.
class TestContractReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void uninvoicedOrdersSelection_data();
    void uninvoicedOrdersSelection();
    void uninvoicedOrderAmounts();
    void attachmentOrders_data();
    void attachmentOrders();
    void attachmentLinesAndParameters();
    void attachmentOfACustomerWithoutTaxNumber();
    void calendarMonths();
    void calendarOfAnOrderWithoutServices();
    void calendarChecks_data();
    void calendarChecks();

private:
    TestDatabase m_database;
};

void TestContractReports::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    ContractFixture::naplnZakazky();
}

void TestContractReports::uninvoicedOrdersSelection_data()
{
    QTest::addColumn<qint64>("ico");
    QTest::addColumn<qint64>("od");
    QTest::addColumn<qint64>("doZakazky");
    QTest::addColumn<bool>("podleNazvu");
    QTest::addColumn<QStringList>("zakazky");
    QTest::newRow("everything") << 0LL << 0LL << 0LL << false << QStringList{u"501"_s, u"502"_s, u"503"_s};
    // An upper bound without a lower one is ignored, so 503 is still expected with a limit of 502.
    QTest::newRow("only do: every order") << 0LL << 0LL << 502LL << false << QStringList{u"501"_s, u"502"_s, u"503"_s};
    // A lower bound alone means that one order, not everything from it on.
    QTest::newRow("od alone: that order") << 0LL << 502LL << 0LL << false << QStringList{u"502"_s};
    // 504 lies within the range but stays out, just as it does when nothing is filtered.
    QTest::newRow("range") << 0LL << 502LL << 504LL << false << QStringList{u"502"_s, u"503"_s};
    QTest::newRow("partner") << 100LL << 0LL << 0LL << false << QStringList{u"501"_s};
    // Sorted by partner: Beta (502), Gama (503), Omega (501).
    QTest::newRow("by partner name") << 0LL << 0LL << 0LL << true << QStringList{u"502"_s, u"503"_s, u"501"_s};
}

void TestContractReports::uninvoicedOrdersSelection()
{
    QFETCH(qint64, ico);
    QFETCH(qint64, od);
    QFETCH(qint64, doZakazky);
    QFETCH(bool, podleNazvu);
    QFETCH(QStringList, zakazky);
    // Both periods must give the same orders: here the period is just printed in the title and
    // selects nothing.
    for (const QString &obdobi : {u"202603"_s, u"202612"_s}) {
        UninvoicedOrdersCriteria k{contractNumber(ico), contractNumber(od), contractNumber(doZakazky), obdobi,
                                   podleNazvu ? UninvoicedOrdersOrder::Nazev : UninvoicedOrdersOrder::Zakazka};
        const VystupSestavy vystup = uninvoicedOrders(db(), k);
        QCOMPARE(contractColumn(vystup, UninvoicedOrdersTable, u"ZAKAZKA"_s), zakazky);
        QVERIFY(vystup.NazSest.endsWith(u" období: "_s + obdobi));
    }
}

void TestContractReports::uninvoicedOrderAmounts()
{
    // The last {} is the enumerator with value 0; the values expected below are in the order 501,
    // 502, 503.
    const VystupSestavy vystup = uninvoicedOrders(db(), {std::nullopt, std::nullopt, std::nullopt, u"202603"_s, {}});
    QCOMPARE(vystup.JmSest, UninvoicedOrdersReport);
    QCOMPARE(vystup.NazSest, u"Soupis nefakturovaných zakázek:  období: 202603"_s);
    QCOMPARE(contractColumn(vystup, UninvoicedOrdersTable, u"NAZEV"_s),
             (QStringList{u"Omega s.r.o."_s, u"Beta"_s, u"Gama odběratel"_s}));
    QCOMPARE(contractColumn(vystup, UninvoicedOrdersTable, u"SMLOUVA"_s), (QStringList{u"SML-1"_s, u"SML-2"_s, u"OBJ-3"_s}));
    // 501: the components and the yearly licence at 12 % and 21 %, the total
    // 1387.40 rounded to 1387 in the 21 % row.
    QCOMPARE(contractColumn(vystup, UninvoicedOrdersTable, u"KC0"_s),
             (QStringList{u"0.0000"_s, u"0.0000"_s, u"200.0000"_s}));
    // In each of these lists the three values belong to orders 501, 502 and 503. For 501 the 12 %
    // row is 50 with 6 VAT.
    QCOMPARE(contractColumn(vystup, UninvoicedOrdersTable, u"KC1"_s),
             (QStringList{u"50.0000"_s, u"0.0000"_s, u"0.0000"_s}));
    QCOMPARE(contractColumn(vystup, UninvoicedOrdersTable, u"KC_DPH1"_s),
             (QStringList{u"6.0000"_s, u"0.0000"_s, u"0.0000"_s}));
    // For 501 the exact figures are 1100.33 and 231.07. Rounding the total turns that row into
    // 1331 with VAT, split into 1100 and 231.
    QCOMPARE(contractColumn(vystup, UninvoicedOrdersTable, u"KC2"_s),
             (QStringList{u"1100.0000"_s, u"500.0000"_s, u"0.0000"_s}));
    QCOMPARE(contractColumn(vystup, UninvoicedOrdersTable, u"KC_DPH2"_s),
             (QStringList{u"231.0000"_s, u"105.0000"_s, u"0.0000"_s}));
    // 1387 - 1387.40 = -0.40. The totals of the other two orders, 605 and 200, are already whole
    // crowns.
    QCOMPARE(contractColumn(vystup, UninvoicedOrdersTable, u"KC_ZAOKR"_s),
             (QStringList{u"-0.4000"_s, u"0.0000"_s, u"0.0000"_s}));
    // Base and VAT add up to the rounded total: 50 + 6 + 1100 + 231 = 1387. Order 503 has its 200
    // at rate 0, so no VAT is added.
    QCOMPARE(contractColumn(vystup, UninvoicedOrdersTable, u"KC_CELKEM"_s),
             (QStringList{u"1387.0000"_s, u"605.0000"_s, u"200.0000"_s}));
    const VystupSestavy partnera = uninvoicedOrders(db(), {100, std::nullopt, std::nullopt, u"202603"_s, {}});
    QCOMPARE(partnera.NazSest, u"Soupis nefakturovaných zakázek:  IČ: 100 období: 202603"_s);
}

void TestContractReports::attachmentOrders_data()
{
    QTest::addColumn<qint64>("obdobi");
    QTest::addColumn<qint64>("ico");
    QTest::addColumn<QList<qint64>>("zakazky");
    // 503 is missing although it counts as uninvoiced: an order without a monthly service gets no
    // attachment.
    QTest::newRow("monthly services only") << 0LL << 0LL << QList<qint64>{501, 502};
    // Unlike in the uninvoiced orders, the period really filters here: 502 is out in 202603 and in
    // for 202604.
    QTest::newRow("of a period") << 202603LL << 0LL << QList<qint64>{501};
    QTest::newRow("another period") << 202604LL << 0LL << QList<qint64>{501, 502};
    QTest::newRow("a partner") << 0LL << 200LL << QList<qint64>{502};
    // No match is an empty list and not an error.
    QTest::newRow("a period without services") << 202612LL << 0LL << QList<qint64>{};
}

void TestContractReports::attachmentOrders()
{
    QFETCH(qint64, obdobi);
    QFETCH(qint64, ico);
    QFETCH(QList<qint64>, zakazky);
    ContractAttachmentCriteria k;
    k.obdobi = contractNumber(obdobi);
    k.ico = contractNumber(ico);
    QList<qint64> vybrane;
    for (const ContractOrder &z : contractAttachmentOrders(db(), k))
        vybrane << z.zakazka;
    QCOMPARE(vybrane, zakazky);
}

void TestContractReports::attachmentLinesAndParameters()
{
    ContractAttachmentCriteria k;
    // Set without an upper bound, this picks the single order 501.
    k.zakazkaOd = 501;
    k.platnostOd = QDate(2026, 1, 1);
    k.platnostDo = QDate(2026, 12, 31);
    const std::vector<ContractOrder> zakazky = contractAttachmentOrders(db(), k);
    // Must stand before front(), which is undefined on an empty vector; QCOMPARE leaves the test
    // when the size differs.
    QCOMPARE(zakazky.size(), std::size_t(1));
    // The date is passed in and comes back as DATUM, so the expected text doesn't depend on the
    // day the test runs.
    const VystupSestavy vystup = contractAttachment(db(), zakazky.front(), k, QDate(2026, 12, 15));
    QCOMPARE(vystup.JmSest, ContractAttachmentReport);
    // Components are indented by three spaces below their product. The product's own line carries
    // no price, rate or quantity, as the columns below show.
    QCOMPARE(contractColumn(vystup, ContractAttachmentLines, u"POPIS"_s),
             (QStringList{u"Servis"_s, u"   Práce technika"_s, u"   Cestovné"_s}));
    QCOMPARE(contractColumn(vystup, ContractAttachmentLines, u"CENA_CELK"_s),
             (QStringList{QString(), u"1 000,33"_s, u"50,00"_s}));
    QCOMPARE(contractColumn(vystup, ContractAttachmentLines, u"DPH"_s), (QStringList{QString(), u"21,00"_s, u"12,00"_s}));
    QCOMPARE(contractColumn(vystup, ContractAttachmentLines, u"MNOZ"_s), (QStringList{QString(), u"1,000"_s, u"1,000"_s}));
    QCOMPARE(contractColumn(vystup, ContractAttachmentRecap, u"POPIS"_s),
             (QStringList{u"Nulová sazba"_s, u"Snížená sazba"_s, u"Základní sazba"_s}));
    // The base in the 21 % row is 1000, not 1000.33: 1210.40 + 56 = 1266.40 is rounded to 1266,
    // and the missing 0.40 is taken out of the last rate.
    QCOMPARE(contractColumn(vystup, ContractAttachmentRecap, u"CZK"_s),
             (QStringList{u"0.0000"_s, u"50.0000"_s, u"1000.0000"_s}));
    const QHash<QString, QString> p = vystup.parametry;
    // Keys are matched exactly, including the trailing space in "MESTO ". KC_ZAKLAD keeps the
    // unrounded 1050.33, while KC_CELKEM is the rounded total.
    const QHash<QString, QString> ocekavane{{u"Smlouva"_s, u"501 / SML-1"_s},
                                            {u"KC_ZAKLAD"_s, u"1 050,33"_s},
                                            {u"KC_CELKEM"_s, u"1 266,00"_s},
                                            {u"NAZEV1"_s, u"Omega s.r.o."_s},
                                            {u"NAZEV2"_s, u"divize Sever"_s},
                                            {u"MESTO "_s, u"Brno"_s},
                                            {u"ICO"_s, u"IČ: 100"_s},
                                            {u"DRC"_s, u"DIČ: CZ00000100"_s},
                                            {u"DOD_NAZEV1"_s, u"Pila Dubina s.r.o."_s},
                                            {u"DOD_MESTO"_s, u"Dubina"_s},
                                            {u"DOD_ICO"_s, u"IČ: 12345678"_s},
                                            {u"DOD_DRC"_s, u"DIČ: CZ12345678"_s},
                                            {u"REJSTRIK"_s, u"OR KS Brno"_s},
                                            {u"B_NAZEV"_s, u"Komerční banka"_s},
                                            {u"B_KOD"_s, u"0100"_s},
                                            {u"B_UCET"_s, u"123-456"_s},
                                            {u"DAT_OD"_s, u"1.1.2026"_s},
                                            {u"DAT_DO"_s, u"31.12.2026"_s},
                                            {u"ZAKAZKA"_s, u"501"_s},
                                            {u"DATUM"_s, u"15.12.2026"_s},
                                            {u"MesicniUhradaCZK"_s, u"Měsíční úhrada Kč"_s}};
    // Goes through the expected entries, so further parameters in the report don't fail the test.
    // A missing one does, because value() then returns an empty string and none is expected.
    for (auto it = ocekavane.cbegin(); it != ocekavane.cend(); ++it)
        QCOMPARE(p.value(it.key()), it.value());
    QCOMPARE(vystup.NazSest, u"Příloha ke smlouvě č:  "_s);
}

void TestContractReports::attachmentOfACustomerWithoutTaxNumber()
{
    ContractAttachmentCriteria k;
    k.ico = 200;
    const std::vector<ContractOrder> zakazky = contractAttachmentOrders(db(), k);
    QCOMPARE(zakazky.size(), std::size_t(1));
    const VystupSestavy vystup = contractAttachment(db(), zakazky.front(), k, QDate(2026, 12, 15));
    // value() returns an empty string for a missing key too, so contains() is needed to prove that
    // the parameter was set.
    QVERIFY(vystup.parametry.contains(u"DRC"_s));
    QCOMPARE(vystup.parametry.value(u"DRC"_s), QString());
    QCOMPARE(vystup.parametry.value(u"KC_CELKEM"_s), u"605,00"_s);
}

void TestContractReports::calendarMonths()
{
    // Order, due day, first and last date. Both end months count, which makes nine instalments
    // from March to November.
    const VystupSestavy vystup = instalmentCalendar(db(), {501, 15, QDate(2018, 3, 1), QDate(2018, 11, 30)});
    QCOMPARE(contractColumn(vystup, InstalmentCalendarTable, u"MESIC"_s),
             (QStringList{u"3/2018"_s, u"4/2018"_s, u"5/2018"_s, u"6/2018"_s, u"7/2018"_s, u"8/2018"_s, u"9/2018"_s,
                          u"10/2018"_s, u"11/2018"_s}));
    QCOMPARE(contractColumn(vystup, InstalmentCalendarTable, u"SPLATKA"_s).first(), u"15.3."_s);
    QCOMPARE(contractColumn(vystup, InstalmentCalendarTable, u"PLNENI"_s).last(), u"15.11."_s);
    // Every month carries the same amounts.
    QCOMPARE(contractColumn(vystup, InstalmentCalendarTable, u"ZAKLAD1"_s), QStringList(9, u"50.0000"_s));
    QCOMPARE(contractColumn(vystup, InstalmentCalendarTable, u"DAN2"_s), QStringList(9, u"210.0000"_s));
    // The same rounded total as the attachment's KC_CELKEM for this order.
    QCOMPARE(contractColumn(vystup, InstalmentCalendarTable, u"CELKEM"_s), QStringList(9, u"1266.0000"_s));
    const QHash<QString, QString> p = vystup.parametry;
    QCOMPARE(p.value(u"Nazsest"_s), u"Splátkový kalendář"_s);
    QCOMPARE(p.value(u"SMLOUVA"_s), u"Příloha ke smlouvě č: 501 / SML-1"_s);
    QCOMPARE(p.value(u"DATUMY"_s), u"Platnost od: 1.3.2018  do: 30.11.2018"_s);
    // The labels differ from the attachment's: the same keys hold "IČ:" and "DIČ:" there, so the
    // two reports can't share these texts.
    QCOMPARE(p.value(u"DOD_ICO"_s), u"IČO: 12345678"_s);
    QCOMPARE(p.value(u"DRC"_s), u"DRČ: CZ00000100"_s);
    QCOMPARE(p.value(u"ROK"_s), u"2018"_s);
    QCOMPARE(p.value(u"VMiste"_s), u"V Dubině dne"_s);
}

void TestContractReports::calendarOfAnOrderWithoutServices()
{
    // Without services the months are still listed, each with a zero total, instead of an empty
    // table.
    const VystupSestavy vystup = instalmentCalendar(db(), {504, 1, QDate(2018, 1, 1), QDate(2018, 2, 28)});
    QCOMPARE(contractColumn(vystup, InstalmentCalendarTable, u"MESIC"_s), (QStringList{u"1/2018"_s, u"2/2018"_s}));
    QCOMPARE(contractColumn(vystup, InstalmentCalendarTable, u"CELKEM"_s), (QStringList{u"0.0000"_s, u"0.0000"_s}));
}

void TestContractReports::calendarChecks_data()
{
    QTest::addColumn<QString>("den");
    QTest::addColumn<QDate>("od");
    QTest::addColumn<QDate>("doDne");
    QTest::addColumn<QString>("chybaDne");
    QTest::addColumn<QString>("chybaRoku");
    const QDate brezen(2018, 3, 1);
    const QDate listopad(2018, 11, 30);
    QTest::newRow("15") << u"15"_s << brezen << listopad << QString() << QString();
    // Both limits of the year are allowed. Day 28 is the highest due day because it exists in
    // every month.
    QTest::newRow("28 and 1") << u"28"_s << QDate(2018, 1, 1) << QDate(2018, 12, 31) << QString() << QString();
    QTest::newRow("29") << u"29"_s << brezen << listopad << u"Zadejte splatnost v rozmezí 1-28!"_s << QString();
    // 0 counts as nothing entered and gets the same message as an empty field, not the one about
    // the range.
    QTest::newRow("0 is empty") << u"0"_s << brezen << listopad << u"Zadejte splatnost!"_s << QString();
    QTest::newRow("empty") << QString() << brezen << listopad << u"Zadejte splatnost!"_s << QString();
    // Less than a month long, yet refused: what matters is that both dates fall in the same year.
    QTest::newRow("across the new year") << u"1"_s << QDate(2018, 12, 15) << QDate(2019, 1, 10) << QString()
                                         << u"Zadejte rozmezí v jednom roce!"_s;
}

void TestContractReports::calendarChecks()
{
    QFETCH(QString, den);
    QFETCH(QDate, od);
    QFETCH(QDate, doDne);
    QFETCH(QString, chybaDne);
    QFETCH(QString, chybaRoku);
    // An empty string means the input is accepted. The two checks are independent, so each data
    // row expects at most one message.
    QCOMPARE(dueDayError(den), chybaDne);
    QCOMPARE(oneYearError(od, doDne), chybaRoku);
}

QTEST_MAIN(TestContractReports)
#include "tst_contractreports.moc"
