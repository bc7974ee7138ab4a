/*
 * Checks an invoice list report: which invoices it selects, in what order, and how its title and
 * description are worded. initTestCase loads the shared invoice fixture, rows_data() supplies
 * criteria with expected results, and rows() runs invoiceList() on them. A separate test pins the
 * column layout and the values of one row. The check of the closing period is tested on its own
 * through invoiceListPeriodToError(), which takes two texts and no database.
 */
#include "core/Money.h"
#include "reports/logic/InvoiceList.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_invoicelist
{
QList<qint64> cislaFaktur(const VystupSestavy &vystup)
{
    QList<qint64> cisla;
    const ReportTable &tabulka = vystup.tabulky.value(InvoiceListTable);
    for (qsizetype i = 0; i < tabulka.rowCount(); ++i)
        cisla << tabulka.row(i).at(tabulka.columnIndex(u"cisfa"_s)).toLongLong();
    return cisla;
}

// Leaves rezim and poradi at the defaults of the criteria type, which select by issue date and
// order by invoice number. Cases that need another mode or order set it on the returned object.
InvoiceListCriteria podleData(const QString &od, const QString &doObdobi, QDate datumOd, QDate datumDo,
                              InvoiceKind druh = InvoiceKind::Vse)
{
    InvoiceListCriteria k;
    k.obdobiOd = od;
    k.obdobiDo = doObdobi;
    k.datumOd = datumOd;
    k.datumDo = datumDo;
    k.druh = druh;
    return k;
}
} // namespace tst_invoicelist

using namespace tst_invoicelist;

class TestInvoiceList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rows_data();
    void rows();
    void firmLineAndColumns();
    void periodTo_data();
    void periodTo();

private:
    TestDatabase m_database;
};

void TestInvoiceList::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    ReportFixture::naplnFaktury();
}

void TestInvoiceList::rows_data()
{
    QTest::addColumn<InvoiceListCriteria>("kriteria");
    QTest::addColumn<QList<qint64>>("faktury");
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QString>("popis");

    const QDate leden(2026, 1, 1), konecLedna(2026, 1, 31), konecBrezna(2026, 3, 31);
    const QString jenLeden = u"Soupis faktur za období: 202601"_s;
    const QString tretiMesice = u"Soupis faktur za období: 202601 - 202603"_s;
    // The log sale issued at 14:30 on the last day is in; the cancelled one never.
    QTest::newRow("empty do names one period") << podleData(u"202601"_s, QString(), leden, konecLedna)
                                               << QList<qint64>{1001, 1002, 1003} << jenLeden
                                               << u"Vystavené: 1.1.2026 - 31.1.2026"_s;
    QTest::newRow("do equal to od names one period") << podleData(u"202601"_s, u"202601"_s, leden, konecLedna)
                                                     << QList<qint64>{1001, 1002, 1003} << jenLeden
                                                     << u"Vystavené: 1.1.2026 - 31.1.2026"_s;
    // Both ends of the date range count. Invoice 1001 was issued in January before the 15th and
    // drops out, while 1005, issued on 5 February, is still in.
    QTest::newRow("dates narrow within the periods")
        << podleData(u"202601"_s, u"202603"_s, QDate(2026, 1, 15), QDate(2026, 2, 5))
        << QList<qint64>{1002, 1003, 1005} << tretiMesice << u"Vystavené: 15.1.2026 - 5.2.2026"_s;
    // The kind cases divide the five live invoices: 1002 is own production, 1001 and 1006 come
    // from orders, 1005 is sawn timber. That leaves 1003, which none of these three cases may
    // list.
    QTest::newRow("own production is the empty kind, no log sales")
        << podleData(u"202601"_s, u"202603"_s, leden, konecBrezna, InvoiceKind::Vyroba) << QList<qint64>{1002}
        << tretiMesice << u"Vystavené: 1.1.2026 - 31.3.2026    Výroba"_s;
    QTest::newRow("from orders")
        << podleData(u"202601"_s, u"202603"_s, leden, konecBrezna, InvoiceKind::Zakazky)
        << QList<qint64>{1001, 1006} << tretiMesice << u"Vystavené: 1.1.2026 - 31.3.2026    Zakázky"_s;
    QTest::newRow("sawn timber, cancelled left out")
        << podleData(u"202601"_s, u"202603"_s, leden, konecBrezna, InvoiceKind::Pilarina)
        << QList<qint64>{1005} << tretiMesice << u"Vystavené: 1.1.2026 - 31.3.2026    Řezivo"_s;

    // In this mode the null dates must not restrict the list, and the description shows the number
    // range in their place. Both limits are included, and 1004 is missing between them because it
    // is cancelled. The periods still appear in the title.
    InvoiceListCriteria cisla = podleData(u"202601"_s, u"202603"_s, {}, {});
    cisla.rezim = InvoiceListMode::Doklad;
    cisla.dokladOd = u"1002"_s;
    cisla.dokladDo = u"1005"_s;
    QTest::newRow("invoice numbers") << cisla << QList<qint64>{1002, 1003, 1005} << tretiMesice
                                     << u"Doklad: 1002 - 1005"_s;

    // The number 200 matches both 1002 and 1003, so the company number alone decides, without
    // regard to the unit.
    InvoiceListCriteria ico = podleData(u"202601"_s, u"202603"_s, {}, {});
    ico.rezim = InvoiceListMode::Ico;
    ico.ico = 200;
    QTest::newRow("IČO lists every unit") << ico << QList<qint64>{1002, 1003} << tretiMesice << u"IČ: 200"_s;

    // By number, 1005 would follow 1003. Its recipient is Alfa, so ordering by recipient moves it
    // ahead of 1002.
    InvoiceListCriteria prijemce = podleData(u"202601"_s, u"202603"_s, leden, konecBrezna);
    prijemce.poradi = InvoiceListOrder::Prijemce;
    QTest::newRow("ordered by recipient") << prijemce << QList<qint64>{1001, 1005, 1002, 1003, 1006} << tretiMesice
                                          << u"Vystavené: 1.1.2026 - 31.3.2026"_s;
    // An empty result still carries its full title and description.
    QTest::newRow("nothing in the period") << podleData(u"202612"_s, QString(), QDate(2026, 12, 1), QDate(2026, 12, 31))
                                           << QList<qint64>{} << u"Soupis faktur za období: 202612"_s
                                           << u"Vystavené: 1.12.2026 - 31.12.2026"_s;
}

void TestInvoiceList::rows()
{
    QFETCH(InvoiceListCriteria, kriteria);
    QFETCH(QList<qint64>, faktury);
    QFETCH(QString, nazev);
    QFETCH(QString, popis);
    const VystupSestavy vystup = invoiceList(db(), kriteria);
    QCOMPARE(cislaFaktur(vystup), faktury);
    QCOMPARE(vystup.NazSest, nazev);
    QCOMPARE(vystup.PopisSest, popis);
    QCOMPARE(vystup.JmSest, u"R_Ses01"_s);
}

void TestInvoiceList::firmLineAndColumns()
{
    // February holds a single invoice, which lets the test address row 0 directly.
    const VystupSestavy vystup = invoiceList(db(), podleData(u"202602"_s, QString(), QDate(2026, 2, 1), QDate(2026, 2, 28)));
    QCOMPARE(vystup.Zahlsest, u"VELOR              IČO 12345678             Pila Dubina s.r.o."_s);
    const ReportTable &tabulka = vystup.tabulky.value(InvoiceListTable);
    // The full list of names fixes the column order as well, and the positions used further down
    // rest on it: 2 is dodlist, 4 prijemce, 5 vystaveni and 7 kc_celkem.
    QCOMPARE(tabulka.columns(),
             (QStringList{u"cisfa"_s, u"zakazka"_s, u"dodlist"_s, u"ico"_s, u"prijemce"_s, u"vystaveni"_s,
                          u"splatnost"_s, u"kc_celkem"_s, u"kc0"_s, u"kc_dph0"_s, u"kc1"_s, u"kc_dph1"_s, u"kc2"_s,
                          u"kc_dph2"_s, u"kc_zaokr"_s, u"kc_sleva"_s}));
    // A failed comparison ends the test function, so row 0 is not read from an empty table.
    QCOMPARE(tabulka.rowCount(), 1);
    const QVariantList radek = tabulka.row(0);
    QCOMPARE(radek.at(2).toLongLong(), 5005);
    QCOMPARE(radek.at(4).toString(), u"Alfa"_s);
    // The issue column can carry a time of day, so just its date part is compared.
    QCOMPARE(radek.at(5).toDateTime().date(), QDate(2026, 2, 5));
    QCOMPARE(radek.at(7).value<Money>(), Money::fromWhole(300));
}

void TestInvoiceList::periodTo_data()
{
    QTest::addColumn<QString>("od");
    QTest::addColumn<QString>("doObdobi");
    QTest::addColumn<bool>("chyba");
    // An empty text and "0" both mean that no closing period was given, so neither is compared
    // with the opening one.
    QTest::newRow("empty is not checked") << u"202601"_s << QString() << false;
    QTest::newRow("zero is not checked") << u"202601"_s << u"0"_s << false;
    QTest::newRow("equal") << u"202601"_s << u"202601"_s << false;
    // Across a year end the month number falls from 12 to 01, but the whole period still rises,
    // 202612 to 202701.
    QTest::newRow("later year") << u"202612"_s << u"202701"_s << false;
    QTest::newRow("lower") << u"202602"_s << u"202601"_s << true;
    // 202613 is greater than 202601, so a comparison of the two alone would accept it; the month
    // has to be checked as well.
    QTest::newRow("no month 13") << u"202601"_s << u"202613"_s << true;
}

void TestInvoiceList::periodTo()
{
    QFETCH(QString, od);
    QFETCH(QString, doObdobi);
    QFETCH(bool, chyba);
    // No error is reported as an empty string, and both kinds of mistake, too low and no such
    // month, share one message.
    QCOMPARE(invoiceListPeriodToError(od, doObdobi),
             chyba ? u"Chybně zadané období \"do\" !"_s : QString());
}

QTEST_GUILESS_MAIN(TestInvoiceList)
#include "tst_invoicelist.moc"
