/*
 * Checks which invoices a balance report lists for a month or a whole year, and which of them it
 * marks as overdue. initTestCase fills the test database once, rows_data() pairs criteria with the
 * expected rows and description, and rows() runs invoiceBalance() for each pair. The reference day
 * is passed in as 15 April 2026, so the overdue marks do not change with the real date. The
 * criteria start from saldo(), and single fields are then overwritten to test one filter at a
 * time.
 */
#include "reports/logic/InvoiceBalance.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_invoicebalance
{
// The rows as "number" or "number po splatnosti".
QStringList radkySalda(const VystupSestavy &vystup)
{
    QStringList radky;
    const ReportTable &tabulka = vystup.tabulky.value(InvoiceBalanceTable);
    for (qsizetype i = 0; i < tabulka.rowCount(); ++i) {
        const QVariantList &r = tabulka.row(i);
        // The flag column is found by name, while the invoice number is taken from column 0. An
        // empty flag adds no trailing space, so a row that is not overdue compares as the bare
        // number.
        const QString priznak = r.at(tabulka.columnIndex(u"posplatnosti"_s)).toString();
        radky << (r.at(0).toString() + (priznak.isEmpty() ? QString() : u" "_s + priznak));
    }
    return radky;
}

// The defaults span April 2026, matching month 4. Side, kind and movement are left as the criteria
// type initialises them, and an empty mesic asks for the whole year.
InvoiceBalanceCriteria saldo(const QString &mesic, QDate od = QDate(2026, 4, 1), QDate doDne = QDate(2026, 4, 30))
{
    InvoiceBalanceCriteria k;
    k.rok = u"2026"_s;
    k.mesic = mesic;
    k.datumOd = od;
    k.datumDo = doDne;
    return k;
}
} // namespace tst_invoicebalance

using namespace tst_invoicebalance;

class TestInvoiceBalance : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rows_data();
    void rows();

private:
    TestDatabase m_database;
};

void TestInvoiceBalance::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    ReportFixture::naplnFaktury();
    // Deleting before inserting leaves one row for code 61 with a known text, whatever the seed
    // held. The "one movement" case expects that text in the description.
    Sql::exec(db(), u"delete from cis09 where kod = ?"_s, {u"61"_s});
    radek("cis09", u"kod, obsah"_s, {u"61"_s, u"Prodej služeb"_s});
}

void TestInvoiceBalance::rows_data()
{
    QTest::addColumn<InvoiceBalanceCriteria>("kriteria");
    QTest::addColumn<QStringList>("radky");
    QTest::addColumn<QString>("popis");
    const QString duben = u"Období: 202604 - vystavené: 1.4.2026 - 30.4.2026"_s;

    // Due yesterday and paid in part: overdue; due today, paid, a credit note
    // or overpaid: not.
    QTest::newRow("overdue as of the 15th") << saldo(u"4"_s)
                                            << QStringList{u"1101 po splatnosti"_s, u"1102"_s, u"1103"_s, u"1104"_s,
                                                           u"1105"_s}
                                            << duben;
    // Starting on 3 April instead of 1 April empties the list, so the five April invoices were
    // issued on the first two days. Months "4" and "04" both give period 202604.
    QTest::newRow("issue dates narrow the month") << saldo(u"04"_s, QDate(2026, 4, 3)) << QStringList{}
                                                  << u"Období: 202604 - vystavené: 3.4.2026 - 30.4.2026"_s;
    // The whole year: the dates are not applied; cancelled 1004 never shows.
    QTest::newRow("year ignores the dates")
        << saldo(QString(), QDate(2026, 12, 1), QDate(2026, 12, 31))
        << QStringList{u"1001 po splatnosti"_s, u"1002 po splatnosti"_s, u"1003 po splatnosti"_s,
                       u"1005 po splatnosti"_s, u"1006 po splatnosti"_s, u"1101 po splatnosti"_s, u"1102"_s,
                       u"1103"_s, u"1104"_s, u"1105"_s}
        << u"Rok: 2026"_s;

    // The two sides split the April rows: 1101 and 1102 are owed, 1104 and 1105 are overpaid, and
    // the settled 1103 belongs to neither.
    InvoiceBalanceCriteria pohledavky = saldo(u"04"_s);
    pohledavky.strana = InvoiceBalanceSide::Pohledavky;
    QTest::newRow("owed") << pohledavky << QStringList{u"1101 po splatnosti"_s, u"1102"_s} << duben;
    InvoiceBalanceCriteria naroky = saldo(u"04"_s);
    naroky.strana = InvoiceBalanceSide::Naroky;
    QTest::newRow("overpaid") << naroky << QStringList{u"1104"_s, u"1105"_s} << duben;
    InvoiceBalanceCriteria vyroba = saldo(QString());
    vyroba.druh = InvoiceKind::Vyroba;
    QTest::newRow("own production, no log sales")
        << vyroba << QStringList{u"1002 po splatnosti"_s, u"1104"_s} << u"Rok: 2026"_s;
    InvoiceBalanceCriteria pohyb = saldo(u"04"_s);
    pohyb.pohyb = u"61"_s;
    QTest::newRow("one movement") << pohyb << QStringList{u"1101 po splatnosti"_s}
                                  << duben + u" - pohyb: 61 Prodej služeb"_s;
}

void TestInvoiceBalance::rows()
{
    QFETCH(InvoiceBalanceCriteria, kriteria);
    QFETCH(QStringList, radky);
    QFETCH(QString, popis);
    const VystupSestavy vystup = invoiceBalance(db(), kriteria, QDate(2026, 4, 15));
    QCOMPARE(radkySalda(vystup), radky);
    QCOMPARE(vystup.PopisSest, popis);
    // The comparison is exact, so the trailing space in the title and the padding in the firm line
    // count.
    QCOMPARE(vystup.NazSest, u"Saldo faktur "_s);
    QCOMPARE(vystup.Zahlsest, u"VELOR              IČO 12345678             Pila Dubina s.r.o."_s);
}

QTEST_GUILESS_MAIN(TestInvoiceBalance)
#include "tst_invoicebalance.moc"
