/*
 * Changes stock cards and price-list items with plain SQL and checks that the names in sklad_nazvy
 * follow by themselves, as nothing here writes to that table. Before each data row init() puts
 * back the same four cards and two items; the row's statements are then run and names() turns the
 * kept rows into a list to compare. The last test repeats one case with two sessions whose
 * transactions overlap, which only a server database allows.
 */
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "tests/support/ChangesInSessions.h"
#include "tests/support/TestDatabase.h"

#include <QSqlQuery>
#include <QTest>

using namespace Qt::StringLiterals;

// The names of the stock cards kept beside them: every change of the cards
// and of the price list leaves each card with an own item holding the name
// of its first own item, and no row for a card without one.
class TestCardNames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void namesFollowChanges_data();
    void namesFollowChanges();
    void renameWhileCardIsCreated_data();
    void renameWhileCardIsCreated();

private:
    // The kept names as "card code@centre/account name", in the cards' order.
    static QStringList names();
    static QString card(int centre, int account);
    TestDatabase m_database;
};

void TestCardNames::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
}

// Qt Test calls this before each data row, so the changes made by one row do not carry over to the
// next.
void TestCardNames::init()
{
    Sql::exec(db(), QStringLiteral("delete from sklad"));
    Sql::exec(db(), QStringLiteral("delete from cenik"));
    // A1: an own item and two cards; B2: a card without an item; C3: a card
    // with a supplier's item only.
    Sql::exec(db(), QStringLiteral("insert into cenik (cvyr, skupina, nvyr) values ('A1', 'V', 'Alfa'), "
                                   "('C3', 'D', 'Dodavatel')"));
    // Names are listed in the order of the card ids, so the order of these four rows is also the
    // order of the expected lists.
    Sql::exec(db(),
              QStringLiteral("insert into sklad (stredisko, cvyr, ucet_zasob, mnoz) values "
                             "(1, 'A1', 112, 1), (2, 'A1', 131, 1), (1, 'B2', 112, 1), (1, 'C3', 112, 1)"));
}

QStringList TestCardNames::names()
{
    // The join shows only names whose card exists; names left behind by a deleted card are counted
    // separately below.
    QSqlQuery rows =
        Sql::exec(db(), QStringLiteral("select nam.cvyr, sta.stredisko, nam.ucet_zasob, nam.nvyr, "
                                       "sta.cvyr, sta.ucet_zasob from sklad_nazvy nam join sklad sta "
                                       "on sta.id = nam.karta order by sta.id"));
    QStringList list;
    // A copied code or account that differs from the card's adds a line no expected list contains,
    // so the comparison fails and shows which card it was.
    while (rows.next()) {
        // The card's own code and account are kept with its name.
        if (rows.value(0) != rows.value(4) || rows.value(2).toInt() != rows.value(5).toInt())
            list << QStringLiteral("the key of card ") + rows.value(4).toString() +
                        QStringLiteral(" not kept");
        list << rows.value(0).toString() + u'@' + rows.value(1).toString() + u'/' + rows.value(2).toString() +
                    u' ' + rows.value(3).toString();
    }
    // Such rows would be missed by the join above, so without this count a deleted card could
    // leave its name behind unnoticed.
    const int orphans =
        Sql::value(db(), QStringLiteral("select count(*) from sklad_nazvy nam where not exists "
                                        "(select 1 from sklad sta where sta.id = nam.karta)"))
            .toInt();
    if (orphans > 0)
        list << QStringLiteral("%1 without a card").arg(orphans);
    return list;
}

void TestCardNames::namesFollowChanges_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("expected");
    // Beginnings of the lines for the two A1 cards: centre 1 with account 112 and centre 2 with
    // account 131.
    const QString a1 = QStringLiteral("A1@1/112 "), a1b = QStringLiteral("A1@2/131 ");
    QTest::newRow("the cards as created") << QStringList{} << QStringList{a1 + u"Alfa"_s, a1b + u"Alfa"_s};
    QTest::newRow("item renamed") << QStringList{u"update cenik set nvyr = 'Beta' where cvyr = 'A1'"_s}
                                  << QStringList{a1 + u"Beta"_s, a1b + u"Beta"_s};
    // The statement sets the name to the value it already has, so an update that touches the
    // column without changing it must keep the names.
    QTest::newRow("price changed, name kept")
        << QStringList{u"update cenik set kc_prodej = 10, nvyr = 'Alfa' where cvyr = 'A1'"_s}
        << QStringList{a1 + u"Alfa"_s, a1b + u"Alfa"_s};
    // Card B2 existed before its item, so adding the item has to name cards already there, not
    // just those created later.
    QTest::newRow("own item added to a card without one")
        << QStringList{u"insert into cenik (cvyr, skupina, nvyr) values ('B2', 'V', 'Gama')"_s}
        << QStringList{a1 + u"Alfa"_s, a1b + u"Alfa"_s, u"B2@1/112 Gama"_s};
    QTest::newRow("a supplier's item gives no name")
        << QStringList{u"insert into cenik (cvyr, skupina, nvyr) values ('B2', 'D', 'Delta')"_s}
        << QStringList{a1 + u"Alfa"_s, a1b + u"Alfa"_s};
    // The first own item is the one inserted earlier; Alfa from init() stays ahead of Omega.
    QTest::newRow("a second own item leaves the first's name")
        << QStringList{u"insert into cenik (cvyr, skupina, nvyr) values ('A1', 'V', 'Omega')"_s}
        << QStringList{a1 + u"Alfa"_s, a1b + u"Alfa"_s};
    // Deleting the item that gives the name must not just remove the names: Omega is still there
    // and has to take over on both cards.
    QTest::newRow("the first own item deleted, the second names the cards")
        << QStringList{u"insert into cenik (cvyr, skupina, nvyr) values ('A1', 'V', 'Omega')"_s,
                       u"delete from cenik where nvyr = 'Alfa'"_s}
        << QStringList{a1 + u"Omega"_s, a1b + u"Omega"_s};
    // With no own item left the rows themselves must go; an empty name kept for a card would show
    // up in the list.
    QTest::newRow("the only own item deleted")
        << QStringList{u"delete from cenik where cvyr = 'A1'"_s} << QStringList{};
    QTest::newRow("the own item made a supplier's")
        << QStringList{u"update cenik set skupina = 'D' where cvyr = 'A1'"_s} << QStringList{};
    QTest::newRow("a supplier's item made own")
        << QStringList{u"update cenik set skupina = 'V' where cvyr = 'C3'"_s}
        << QStringList{a1 + u"Alfa"_s, a1b + u"Alfa"_s, u"C3@1/112 Dodavatel"_s};
    // One update works in both directions: the two A1 cards lose their item and their names, and
    // the B2 card gains Alfa.
    QTest::newRow("the item's code changed")
        << QStringList{u"update cenik set cvyr = 'B2' where cvyr = 'A1'"_s}
        << QStringList{u"B2@1/112 Alfa"_s};
    QTest::newRow("a card created")
        << QStringList{u"insert into sklad (stredisko, cvyr, ucet_zasob) values (3, 'A1', 112)"_s}
        << QStringList{a1 + u"Alfa"_s, a1b + u"Alfa"_s, u"A1@3/112 Alfa"_s};
    QTest::newRow("a card deleted") << QStringList{u"delete from sklad where stredisko = 2"_s}
                                    << QStringList{a1 + u"Alfa"_s};
    QTest::newRow("a card's stock changed")
        << QStringList{u"update sklad set mnoz = 5, cvyr = 'A1', ucet_zasob = 112 where stredisko = 1 and cvyr = 'A1'"_s}
        << QStringList{a1 + u"Alfa"_s, a1b + u"Alfa"_s};
    // The three steps move one card each. The centre 2 card only changes its account; the C3 card
    // becomes A1 with account 131 and gains Alfa; the original A1 card of centre 1 becomes C3 and
    // loses its name, as C3 has only a supplier's item. The account 112 in the last condition
    // keeps it off the card moved just before, which by then is also A1 in centre 1.
    QTest::newRow("a card moved to another account and item")
        << QStringList{u"update sklad set ucet_zasob = 999 where stredisko = 2"_s,
                       u"update sklad set cvyr = 'A1', ucet_zasob = 131 where cvyr = 'C3'"_s,
                       u"update sklad set cvyr = 'C3' where stredisko = 1 and ucet_zasob = 112 and cvyr = 'A1'"_s}
        << QStringList{u"A1@2/999 Alfa"_s, u"A1@1/131 Alfa"_s};
    // The rename comes while the new card is not yet committed, and must still reach it along with
    // the two older cards.
    QTest::newRow("a card created and its item renamed in one transaction")
        << QStringList{u"begin"_s, u"insert into sklad (stredisko, cvyr, ucet_zasob) values (3, 'A1', 112)"_s,
                       u"update cenik set nvyr = 'Beta' where cvyr = 'A1'"_s, u"commit"_s}
        << QStringList{a1 + u"Beta"_s, a1b + u"Beta"_s, u"A1@3/112 Beta"_s};
}

void TestCardNames::namesFollowChanges()
{
    QFETCH(QStringList, changes);
    QFETCH(QStringList, expected);
    runChanges(changes);
    QCOMPARE(names(), expected);
}

void TestCardNames::renameWhileCardIsCreated_data()
{
    QTest::addColumn<bool>("cardFirst");
    QTest::newRow("the card's transaction commits first") << true;
    QTest::newRow("the rename commits first") << false;
}

// Another session renames the item while a card of it is being created:
// whichever commits first, the new card ends with the new name.
void TestCardNames::renameWhileCardIsCreated()
{
    if (!TestDatabase::postgresRequested())
        QSKIP("one session owns an embedded database");
    QFETCH(bool, cardFirst);
    // The flag decides which of the two transactions commits first, the insert of the card or the
    // rename.
    runInTwoSessions(QStringLiteral("insert into sklad (stredisko, cvyr, ucet_zasob) values (3, 'A1', 112)"),
                     QStringLiteral("update cenik set nvyr = 'Beta' where cvyr = 'A1'"), cardFirst);
    // One expected list serves both orders: a card that kept Alfa would mean that the two sessions
    // missed each other's change.
    QCOMPARE(names(), (QStringList{u"A1@1/112 Beta"_s, u"A1@2/131 Beta"_s, u"A1@3/112 Beta"_s}));
}

QTEST_GUILESS_MAIN(TestCardNames)
#include "tst_cardnames.moc"
