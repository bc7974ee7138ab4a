/*
 * Checks a stock report against a small fixed data set: initTestCase writes price-list items,
 * stock cards and movements to a test database, and the later slots query it through
 * inventoryReport(). QTest runs initTestCase first, and before a slot such as cards() it calls
 * cards_data(), whose rows then reach the slot one at a time through QFETCH. The helpers build
 * criteria from plain text and flatten the report table into strings that are easy to compare. No
 * slot after initTestCase writes to the database, so the tests do not depend on one another.
 */
#include "core/Money.h"
#include "reports/logic/InventoryReport.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace tst_inventoryreport
{
// An omitted skupina is written as an empty value. The report is expected to take its prices from
// such rows and to pass over the row with group D.
void cenik(const QString &cvyr, const QString &nvyr, const QString &mj, const QString &vyrob, const QString &prodej,
           const QString &skupina = {})
{
    radek("cenik", u"cvyr, nvyr, mj, kc_vyrob, kc_prodej, skupina"_s, {cvyr, nvyr, mj, vyrob, prodej, skupina});
}

// The date goes in twice, parsed and as typed. An empty datum parses to an invalid QDate, which is
// how the rows without a date limit are built.
InventoryCriteria kriteria(const QString &sklad, const QString &ucet, const QString &datum, const QString &filtr)
{
    return {sklad, ucet, QDate::fromString(datum, u"d.M.yyyy"_s), datum, filtr};
}

// The cards listed as "store|centre|account|item".
QStringList karty(const std::optional<VystupSestavy> &vystup)
{
    QStringList texty;
    // An empty optional and a table without rows both come back as an empty list.
    if (!vystup)
        return texty;
    const ReportTable tabulka = vystup->tabulky.value(InventoryReportTable);
    for (qsizetype i = 0; i < tabulka.rowCount(); ++i) {
        const QVariantList r = tabulka.row(i);
        // Columns are read by position: 9 store, 10 centre, 8 account with its name, 0 item. If
        // the report's column order changes, these indexes and those in priceListColumns() must
        // follow.
        texty << QStringList{r.at(9).toString(), r.at(10).toString(), r.at(8).toString(), r.at(0).toString()}.join(
                     u'|');
    }
    return texty;
}
} // namespace tst_inventoryreport

// Makes the criteria usable as a test data column, since QTest keeps column values by metatype.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(InventoryCriteria)


class TestInventoryReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void centre_data();
    void centre();
    void cards_data();
    void cards();
    void priceListColumns();
    void title_data();
    void title();

private:
    TestDatabase m_database;
};

// Cards of stores 12, 5001 and 5002; movements around 10 March 2026.
void TestInventoryReport::initTestCase()
{
    using namespace tst_inventoryreport;
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    // Clearing both code lists leaves just the store and account names inserted below, so the
    // expected texts cannot pick up seeded ones.
    for (const char *tabulka : {"cis01", "cis04"})
        Sql::exec(db(), u"delete from "_s + QLatin1String(tabulka));
    radek("cis01", u"kod, obsah"_s, {5001, u"Sklad Brno"_s});
    radek("cis01", u"kod, obsah"_s, {12, u"Malý sklad"_s});
    radek("cis04", u"kod, obsah"_s, {1, u"Materiál"_s});
    radek("cis04", u"kod, obsah"_s, {2, u"Zboží"_s});
    cenik(u"120A"_s, u"Deska"_s, u"ks"_s, u"100"_s, u"150"_s);
    cenik(u"120A"_s, u"Deska dodavatele"_s, u"bal"_s, u"1"_s, u"2"_s, u"D"_s);
    cenik(u"121B"_s, u"Lišta"_s, u"m"_s, u"10"_s, u"15"_s);
    cenik(u"300"_s, u"Hřebík"_s, u"kg"_s, u"1"_s, u"2"_s);
    // The last three arguments are quantity, unit price and value, kept consistent by hand: 10 at
    // 80 is 800.
    ReportFixture::skladovaKarta(5001, 1, u"120A"_s, 10, u"80"_s, u"800"_s);
    ReportFixture::skladovaKarta(5001, 2, u"121B"_s, 5, u"9"_s, u"45"_s);
    ReportFixture::skladovaKarta(12, 1, u"120A"_s, 2, u"80"_s, u"160"_s);
    ReportFixture::skladovaKarta(12, 1, u"300"_s, 7, u"1.50"_s, u"10.50"_s);
    // Item 12X has no price-list row on purpose; priceListColumns() needs it for the empty texts
    // and zero prices.
    ReportFixture::skladovaKarta(5001, 1, u"12X"_s, 1, u"3"_s, u"3"_s);
    ReportFixture::skladovaKarta(5002, 1, u"300"_s, 1, u"1.50"_s, u"1.50"_s);
    using ReportFixture::datum;
    const QString sloupce = u"stredisko, cvyr, dat_poh"_s;
    radek("pohyby", sloupce, {5002, u"121B"_s, datum(2026, 3, 10, 14, 0)}); // on the day
    radek("pohyby", sloupce, {12, u"300"_s, datum(2026, 3, 9)});
    radek("pohyby", sloupce, {6001, u"120A"_s, datum(2026, 3, 11, 8, 0)}); // after, in another store
}

void TestInventoryReport::centre_data()
{
    QTest::addColumn<qint64>("sklad");
    QTest::addColumn<qint64>("stredisko");
    // The expected centre is the store code with its last three digits zeroed, 5001 to 5000, but
    // codes below 1000 stay as they are; rounding 999 or 12 down the same way would give 0.
    QTest::newRow("warehouse of a centre") << qint64(5001) << qint64(5000);
    QTest::newRow("long code") << qint64(12005) << qint64(12000);
    QTest::newRow("three digits") << qint64(999) << qint64(999);
    QTest::newRow("two digits") << qint64(12) << qint64(12);
}

void TestInventoryReport::centre()
{
    QFETCH(qint64, sklad);
    QFETCH(qint64, stredisko);
    QCOMPARE(centreOfStore(sklad), stredisko);
}

void TestInventoryReport::cards_data()
{
    using namespace tst_inventoryreport;
    QTest::addColumn<InventoryCriteria>("k");
    QTest::addColumn<QStringList>("ocekavane");
    const QString a12 = u"12|12|1  Materiál|120A"_s, h12 = u"12|12|1  Materiál|300"_s,
                  a5001 = u"5001|5000|1  Materiál|120A"_s, x5001 = u"5001|5000|1  Materiál|12X"_s,
                  b5001 = u"5001|5000|2  Zboží|121B"_s, h5002 = u"5002|5000|1  Materiál|300"_s;
    // Account ranks before item: in store 5001, 12X of account 1 precedes 121B of account 2,
    // though by item alone 121B would come first.
    QTest::newRow("all, by store, account and item")
        << kriteria({}, {}, {}, {}) << QStringList{a12, h12, a5001, x5001, b5001, h5002};
    QTest::newRow("one store") << kriteria(u"5001"_s, {}, {}, {}) << QStringList{a5001, x5001, b5001};
    QTest::newRow("one account") << kriteria({}, u"2"_s, {}, {}) << QStringList{b5001};
    QTest::newRow("filter 12") << kriteria({}, {}, {}, u"12"_s) << QStringList{a12, a5001, x5001, b5001};
    // As an SQL wildcard the underscore would let 1_ match the start of 120A, 121B and 12X. Taken
    // as a plain character it occurs in no item.
    QTest::newRow("filter wildcard taken literally") << kriteria({}, {}, {}, u"1_"_s) << QStringList{};
    // The movement of 120A on 11 March in store 6001 removes that item from stores 12 and 5001
    // alike. 121B moved on 10 March at 14:00 and stays, so the limit is the end of the day, not
    // its midnight.
    QTest::newRow("moved after the date in another store, on the date kept")
        << kriteria({}, {}, u"10.3.2026"_s, {}) << QStringList{h12, x5001, b5001, h5002};
    QTest::newRow("moved after the date, left out of the store asked for too")
        << kriteria(u"12"_s, {}, u"10.3.2026"_s, {}) << QStringList{h12};
    // With the limit on 11 March, the 08:00 movement of 120A falls on the day itself and the card
    // returns.
    QTest::newRow("a day later nothing moved after it")
        << kriteria(u"12"_s, {}, u"11.3.2026"_s, {}) << QStringList{a12, h12};
}

void TestInventoryReport::cards()
{
    using namespace tst_inventoryreport;
    QFETCH(InventoryCriteria, k);
    QFETCH(QStringList, ocekavane);
    QCOMPARE(karty(inventoryReport(db(), k)), ocekavane);
}

// The own price-list item (not the supplier's) gives name, unit and prices;
// an item missing from the list shows empty texts and zero prices.
void TestInventoryReport::priceListColumns()
{
    using namespace tst_inventoryreport;
    const std::optional<VystupSestavy> vystup = inventoryReport(db(), kriteria(u"5001"_s, u"1"_s, {}, {}));
    QVERIFY(vystup);
    const ReportTable tabulka = vystup->tabulky.value(InventoryReportTable);
    QCOMPARE(tabulka.rowCount(), 2);
    // Collects name, unit and quantity from columns 1 to 3, then the four money columns 4 to 7:
    // stock price, stock value, cost price and selling price.
    const auto ceny = [](const QVariantList &r) {
        QStringList texty{r.at(1).toString(), r.at(2).toString(), QString::number(r.at(3).toDouble())};
        for (int i = 4; i < 8; ++i)
            texty << r.at(i).value<Money>().toDecimalText();
        return texty;
    };
    QCOMPARE(ceny(tabulka.row(0)),
             (QStringList{u"Deska"_s, u"ks"_s, u"10"_s, u"80.0000"_s, u"800.0000"_s, u"100.0000"_s, u"150.0000"_s}));
    // The stock price and value of 3 come from the card, so they survive the missing price-list
    // row; just the last two prices fall to zero.
    QCOMPARE(ceny(tabulka.row(1)),
             (QStringList{QString(), QString(), u"1"_s, u"3.0000"_s, u"3.0000"_s, u"0.0000"_s, u"0.0000"_s}));
}

void TestInventoryReport::title_data()
{
    using namespace tst_inventoryreport;
    QTest::addColumn<InventoryCriteria>("k");
    QTest::addColumn<QString>("nazev");
    // The item filter is set here to show that it leaves no trace in the title.
    QTest::newRow("no store, no date") << kriteria({}, {}, {}, u"12"_s) << u"Inventurní sestava."_s;
    QTest::newRow("store and date") << kriteria(u"5001"_s, {}, u"1.1.2026"_s, {})
                                    << u"Inventurní sestava. Sklad 5001 Sklad Brno. Položky bez pohybu do 1.1.2026."_s;
}

void TestInventoryReport::title()
{
    QFETCH(InventoryCriteria, k);
    QFETCH(QString, nazev);
    const std::optional<VystupSestavy> vystup = inventoryReport(db(), k);
    QVERIFY(vystup);
    QCOMPARE(vystup->NazSest, nazev);
    QCOMPARE(vystup->JmSest, u"R_Ses41"_s);
}

QTEST_GUILESS_MAIN(TestInventoryReport)
#include "tst_inventoryreport.moc"
