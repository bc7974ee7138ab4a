/*
 * Changes orders and partners in SQL and checks that the kept partner names follow. Before each
 * test init refills both tables with the same few rows; the test then runs its statements through
 * runChanges or runInTwoSessions and compares the list from names() with the expected one. No
 * statement here writes the kept rows directly, so whatever they contain is the database's own
 * response to the changes. The two-session test covers a rename and a new order whose transactions
 * overlap.
 */
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "tests/support/ChangesInSessions.h"
#include "tests/support/TestDatabase.h"

#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

// The partner names kept beside the orders: after every change of the
// orders and of the partners each order has one row, with its own number,
// IČO and ORGJ and the name of the partner that has them (none without one).
class TestOrderPartnerNames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void namesFollowChanges_data();
    void namesFollowChanges();
    void renameWhileOrderIsCreated_data();
    void renameWhileOrderIsCreated();

private:
    // The kept rows as "order number partner name", in the orders' numbers.
    static QStringList names();
    // One database serves all tests; only its orders and partners are refilled between them.
    TestDatabase m_database;
};

void TestOrderPartnerNames::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
}

void TestOrderPartnerNames::init()
{
    // Deleting the orders must take their kept rows along, or names() would report surplus rows in
    // the next test.
    Sql::exec(db(), u"delete from zakazky"_s);
    Sql::exec(db(), u"delete from partneri"_s);
    // Order 3 names a partner that does not exist.
    Sql::exec(db(),
              u"insert into partneri (ico, orgj, nazev1) values (1, 0, 'Alfa'), (1, 1, 'Alfa pobočka'), "
              "(2, 0, 'Gama')"_s);
    // Orders 1 and 4 share partner 1/0, so one rename has to reach two rows, while order 2 belongs
    // to the branch 1/1 with the same IČO and must not be touched by it. Partner 2/0 has no order
    // at first.
    Sql::exec(db(), u"insert into zakazky (zakazka, ico, orgj) values (1, 1, 0), (2, 1, 1), (3, 9, 0), "
                    "(4, 1, 0)"_s);
}

QStringList TestOrderPartnerNames::names()
{
    // The join goes by the order's id and not its number, so a kept row is found even if its copy
    // of the number is out of date. Columns 2 to 4 are the kept copies, compared with columns 0, 5
    // and 6 of the order itself.
    QSqlQuery rows = Sql::exec(db(), u"select z.zakazka, nam.nazev_partner, nam.zakazka, nam.ico, nam.orgj, "
                                     "z.ico, z.orgj from zakazky_partneri nam join zakazky z on z.id = "
                                     "nam.zakazka_id order by z.zakazka"_s);
    QStringList list;
    while (rows.next()) {
        // The order's own number and partner are kept with the name.
        if (rows.value(0) != rows.value(2) || rows.value(3) != rows.value(5) ||
            rows.value(4) != rows.value(6))
            list << u"the key of order "_s + rows.value(0).toString() + u" not kept"_s;
        // Without a partner the name is empty and trimming removes the space left behind, so order
        // 3 gives "3".
        list << (rows.value(0).toString() + u' ' + rows.value(1).toString()).trimmed();
    }
    // The join drops kept rows whose order is gone and orders that have no kept row, so the totals
    // are compared as well. With 4 orders, 5 kept rows add "1 rows more than orders" to the list
    // and 3 add "-1 rows more than orders"; either way the comparison fails with a readable
    // reason.
    const int rowsPerOrder = Sql::value(db(), u"select count(*) from zakazky_partneri"_s).toInt() -
                             Sql::value(db(), u"select count(*) from zakazky"_s).toInt();
    if (rowsPerOrder != 0)
        list << u"%1 rows more than orders"_s.arg(rowsPerOrder);
    return list;
}

void TestOrderPartnerNames::namesFollowChanges_data()
{
    // The statements run in the order listed, on top of the rows made by init.
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("the orders as created")
        << QStringList{} << QStringList{u"1 Alfa"_s, u"2 Alfa pobočka"_s, u"3"_s, u"4 Alfa"_s};
    QTest::newRow("partner renamed")
        << QStringList{u"update partneri set nazev1 = 'Beta' where ico = 1 and orgj = 0"_s}
        << QStringList{u"1 Beta"_s, u"2 Alfa pobočka"_s, u"3"_s, u"4 Beta"_s};
    // Sets nazev1 to the value it already has: a write to the column without a change must leave
    // the names as they were.
    QTest::newRow("partner's town changed, name kept")
        << QStringList{u"update partneri set mesto = 'Brno', nazev1 = 'Alfa' where ico = 1 and orgj = 0"_s}
        << QStringList{u"1 Alfa"_s, u"2 Alfa pobočka"_s, u"3"_s, u"4 Alfa"_s};
    QTest::newRow("the missing partner created")
        << QStringList{u"insert into partneri (ico, orgj, nazev1) values (9, 0, 'Delta')"_s}
        << QStringList{u"1 Alfa"_s, u"2 Alfa pobočka"_s, u"3 Delta"_s, u"4 Alfa"_s};
    QTest::newRow("partner deleted") << QStringList{u"delete from partneri where ico = 1 and orgj = 0"_s}
                                     << QStringList{u"1"_s, u"2 Alfa pobočka"_s, u"3"_s, u"4"_s};
    // The branch moves from 1/1 to 1/5 and the main partner from 1/0 to 2/1. No partner then has
    // the keys the orders name, so all four lose their name; the orders themselves keep their
    // keys.
    QTest::newRow("partner's key changed")
        << QStringList{u"update partneri set orgj = 5 where ico = 1 and orgj = 1"_s,
                       u"update partneri set ico = 2, orgj = 1 where ico = 1 and orgj = 0"_s}
        << QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    QTest::newRow("order moved to another partner")
        << QStringList{u"update zakazky set ico = 2 where zakazka = 1"_s}
        << QStringList{u"1 Gama"_s, u"2 Alfa pobočka"_s, u"3"_s, u"4 Alfa"_s};
    // The kept row must take over the new number 5. It moves to the end because the list is sorted
    // by order number.
    QTest::newRow("order renumbered") << QStringList{u"update zakazky set zakazka = 5 where zakazka = 1"_s}
                                      << QStringList{u"2 Alfa pobočka"_s, u"3"_s, u"4 Alfa"_s, u"5 Alfa"_s};
    QTest::newRow("order's name changed, partner kept")
        << QStringList{u"update zakazky set nazev = 'Hala', ico = 1 where zakazka = 1"_s}
        << QStringList{u"1 Alfa"_s, u"2 Alfa pobočka"_s, u"3"_s, u"4 Alfa"_s};
    QTest::newRow("order created")
        << QStringList{u"insert into zakazky (zakazka, ico, orgj) values (6, 2, 0)"_s}
        << QStringList{u"1 Alfa"_s, u"2 Alfa pobočka"_s, u"3"_s, u"4 Alfa"_s, u"6 Gama"_s};
    QTest::newRow("order deleted") << QStringList{u"delete from zakazky where zakazka = 2"_s}
                                   << QStringList{u"1 Alfa"_s, u"3"_s, u"4 Alfa"_s};
    // begin and commit are ordinary entries of the list, so the order and the rename share one
    // transaction. The name must come out as Omega, not the Gama that was valid when the order was
    // inserted.
    QTest::newRow("an order created and its partner renamed in one transaction")
        << QStringList{u"begin"_s, u"insert into zakazky (zakazka, ico, orgj) values (6, 2, 0)"_s,
                       u"update partneri set nazev1 = 'Omega' where ico = 2"_s, u"commit"_s}
        << QStringList{u"1 Alfa"_s, u"2 Alfa pobočka"_s, u"3"_s, u"4 Alfa"_s, u"6 Omega"_s};
}

void TestOrderPartnerNames::namesFollowChanges()
{
    QFETCH(QStringList, changes);
    QFETCH(QStringList, expected);
    runChanges(changes);
    QCOMPARE(names(), expected);
}

void TestOrderPartnerNames::renameWhileOrderIsCreated_data()
{
    QTest::addColumn<bool>("orderFirst");
    QTest::newRow("the order's transaction commits first") << true;
    QTest::newRow("the rename commits first") << false;
}

// Another session renames the partner while an order of it is being
// created: whichever commits first, the new order ends with the new name.
void TestOrderPartnerNames::renameWhileOrderIsCreated()
{
    // The test needs two connections to the same database at once.
    if (!TestDatabase::postgresRequested())
        QSKIP("one session owns an embedded database");
    QFETCH(bool, orderFirst);
    // Neither transaction sees the other's uncommitted row: the rename would miss the new order
    // and the order would read the old name, leaving "6 Gama". orderFirst chooses which of them
    // commits first.
    runInTwoSessions(QStringLiteral("insert into zakazky (zakazka, ico, orgj) values (6, 2, 0)"),
                     QStringLiteral("update partneri set nazev1 = 'Omega' where ico = 2"), orderFirst);
    // The same list is expected for both orders of commit.
    QCOMPARE(names(), (QStringList{u"1 Alfa"_s, u"2 Alfa pobočka"_s, u"3"_s, u"4 Alfa"_s, u"6 Omega"_s}));
}

QTEST_GUILESS_MAIN(TestOrderPartnerNames)
#include "tst_orderpartnernames.moc"
