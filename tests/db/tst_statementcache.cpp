/*
 * Exercises prepared statements and grouped writes against a real database, using two small tables
 * of the same shape. Reads go through Sql::execCached or TQZ_F_DATA and are checked by their rows
 * or by the address of the lent query. Writes go through Sql::execWrite, which may hold them back
 * while a Sql::JoinedWrites group is open inside a Transakce; a read, an explicit send, a lock
 * request or the commit sends them. The tests share one connection and one database, so the rows
 * of the first table are renewed before each run, while a changed structure stays.
 */
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/QZ_U_DATA.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "db/StatementCache.h"
#include "tests/support/TestDatabase.h"

#include <QSqlRecord>
#include <QTest>
#include <optional>

// The prepared statements kept per connection: lent to one caller at a
// time, never carried over to a connection opened again under the same
// name, dropped after a change of the structure; writes joined into one
// statement and sent before anything reads or with the commit; on both
// engines.
class TestStatementCache : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void nestedCallersKeepTheirResults();
    void givenBackStatementIsReused();
    void reopenedConnectionGetsItsOwnStatements();
    void structureChangeIsSeen();
    void failedStatementIsLentAgain();
    void joinedWritesAreSeenInOrder();
    void failedJoinedWriteIsReported();
    void countedWrite_data();
    void countedWrite();
    void locksFollowTheWrites();
    void commitTakesTheWaitingWrites_data();
    void commitTakesTheWaitingWrites();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    static const QString SelectByName;
    TestDatabase m_database;
};

// One shared text, because the tests depend on asking for exactly the same statement again.
const QString TestStatementCache::SelectByName = QStringLiteral("select * from zkouska where nazev = ?");

namespace
{
// The identity column numbers rows as they are inserted, so ordering by id shows the order in
// which writes arrived.
const Schema::Table ZkouskaPrikazu{QStringLiteral("zkouska"),
                            {{QStringLiteral("id"), Schema::Type::Identity},
                             {QStringLiteral("nazev"), Schema::Type::Text, 50}},
                            {}};
// A second table lets writes to different tables alternate within one group. It is not emptied by
// init, so tests that count on its content delete its rows themselves.
const Schema::Table ZkouskaDruha{
    QStringLiteral("zkouska_druha"),
    {{QStringLiteral("id"), Schema::Type::Identity}, {QStringLiteral("nazev"), Schema::Type::Text, 50}},
    {}};

// Reads from the query's current position to its end. After a caller's own next() the first row is
// therefore not in the list, and the query has no rows left afterwards.
QStringList names(QSqlQuery &query)
{
    QStringList result;
    while (query.next())
        result << query.value(QStringLiteral("nazev")).toString();
    return result;
}
} // namespace

void TestStatementCache::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    for (const Schema::Table &table : {ZkouskaPrikazu, ZkouskaDruha})
        for (const QString &statement : Schema::createStatements(table, TQZ_F_DATA::instance().dialect()))
            Sql::exec(db(), statement);
}

// Runs before each test function and each data row, and leaves one row "a" followed by two rows
// "b". The ids need not start at 1 again, which is why tests look up min(id) when they need one
// that is taken.
void TestStatementCache::init()
{
    Sql::exec(db(), QStringLiteral("delete from zkouska"));
    for (const char *nazev : {"a", "b", "b"})
        Sql::exec(db(), QStringLiteral("insert into zkouska (nazev) values (?)"), {QString::fromLatin1(nazev)});
}

void TestStatementCache::nestedCallersKeepTheirResults()
{
    // Two rows match "b". The outer statement stops on the first, so it is still in use when the
    // same text is asked for again.
    CachedStatement outer = Sql::execCached(db(), SelectByName, {QStringLiteral("b")});
    QVERIFY(outer->next());
    {
        // The same text while the outer caller still reads its rows.
        CachedStatement inner = Sql::execCached(db(), SelectByName, {QStringLiteral("a")});
        // The lent queries must be two objects; running one object again would throw away the rows
        // the outer caller is reading.
        QVERIFY(&*inner != &*outer);
        QCOMPARE(names(*inner), QStringList{QStringLiteral("a")});
        QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from zkouska where nazev = ?"),
                            {QStringLiteral("a")})
                     .toInt(),
                 1);
    }
    QCOMPARE(outer->value(QStringLiteral("nazev")).toString(), QStringLiteral("b"));
    // One of the two "b" rows was consumed by next() above, so a single one remains.
    QCOMPARE(names(*outer), QStringList{QStringLiteral("b")});
}

void TestStatementCache::givenBackStatementIsReused()
{
    const QSqlQuery *first = nullptr;
    {
        CachedStatement statement = Sql::execCached(db(), SelectByName, {QStringLiteral("a")});
        // Kept for comparing addresses only; it is not dereferenced once the statement has been
        // given back.
        first = &*statement;
        // Leaves the statement standing on a row when it goes back, not read to its end.
        QVERIFY(statement->next());
    }
    CachedStatement again = Sql::execCached(db(), SelectByName, {QStringLiteral("b")});
    QCOMPARE(&*again, first);
    // Given back finished: the new run starts from its own first row.
    QCOMPARE(names(*again), (QStringList{QStringLiteral("b"), QStringLiteral("b")}));
}

void TestStatementCache::reopenedConnectionGetsItsOwnStatements()
{
    // Makes the cache hold a statement for this connection before it is closed.
    Sql::exists(db(), SelectByName, {QStringLiteral("a")});
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    // A copy, taken while the connection is open, so that the same database can be opened again
    // after Odpoj.
    const ConnectionSettings settings = data.nastaveni();
    data.Odpoj();
    data.Pripoj(settings);
    // A statement of the closed connection would fail here (PostgreSQL
    // freed it with the connection; SQLite finalized it).
    QVERIFY(Sql::exists(db(), SelectByName, {QStringLiteral("a")}));
    // The other way to run a query: the select is put together from the table name and the
    // condition, and its rows are read through ADOQueryD. The two rows "b" were stored before the
    // connection was closed.
    TQZ_F_DATA::instance().ProvedSQLd(QStringLiteral("S"), QStringLiteral(" where nazev = ?"),
                                      QStringLiteral("zkouska"), {QStringLiteral("b")});
    QCOMPARE(names(TQZ_F_DATA::instance().ADOQueryD()).size(), 2);
}

void TestStatementCache::structureChangeIsSeen()
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    // The select and the column list are both asked for before the change, so that anything
    // remembered from the old structure would show up in the checks after it.
    data.ProvedSQLd(QStringLiteral("S"), QStringLiteral(" where nazev = ?"), QStringLiteral("zkouska"),
                    {QStringLiteral("a")});
    QVERIFY(data.ADOQueryD().next());
    QCOMPARE(StatementCache::liveColumns(db(), QStringLiteral("zkouska")),
             (QStringList{QStringLiteral("id"), QStringLiteral("nazev")}));
    // The column stays in the table for the tests that follow. Their inserts name the columns they
    // fill, so they go on working.
    Sql::exec(db(), QStringLiteral("alter table zkouska add column poznamka varchar(20)"));
    data.ProvedSQLd(QStringLiteral("S"), QStringLiteral(" where nazev = ?"), QStringLiteral("zkouska"),
                    {QStringLiteral("a")});
    QVERIFY(data.ADOQueryD().next());
    // id, nazev and the new poznamka; a statement still described by the old structure would give
    // 2.
    QCOMPARE(data.ADOQueryD().record().count(), 3);
    QVERIFY(StatementCache::liveColumns(db(), QStringLiteral("zkouska")).contains(QStringLiteral("poznamka")));
}

void TestStatementCache::failedStatementIsLentAgain()
{
    const QString insertId = QStringLiteral("insert into zkouska (id, nazev) values (?, ?)");
    // The smallest id belongs to the row "a" that init inserted first, so inserting it again must
    // break the key.
    const qint64 taken = Sql::value(db(), QStringLiteral("select min(id) from zkouska")).toLongLong();
    // No transaction is open here. Inside one, PostgreSQL would refuse the following statements as
    // well until a rollback.
    QVERIFY_THROWS_EXCEPTION(VelorError, Sql::execCached(db(), insertId, {taken, QStringLiteral("c")}));
    // The statement that failed was given back and runs again.
    Sql::execCached(db(), insertId, {taken + 1000, QStringLiteral("c")});
    QVERIFY(Sql::exists(db(), SelectByName, {QStringLiteral("c")}));
}

void TestStatementCache::joinedWritesAreSeenInOrder()
{
    const QString insert = QStringLiteral("insert into zkouska (nazev) values (?)");
    const QString insertOther = QStringLiteral("insert into zkouska_druha (nazev) values (?)");
    Sql::exec(db(), QStringLiteral("delete from zkouska_druha"));
    Transakce transakce(db());
    // Opened after the transaction and therefore destroyed before it. From here on execWrite may
    // keep a write waiting instead of sending it.
    Sql::JoinedWrites zapisy(db());
    Sql::execWrite(db(), QStringLiteral("zkouska"), insert, {QStringLiteral("c")});
    Sql::execWrite(db(), QStringLiteral("zkouska_druha"), insertOther, {QStringLiteral("p")});
    Sql::execWrite(db(), QStringLiteral("zkouska"),
                   QStringLiteral("update zkouska set nazev = ? where nazev = ?"),
                   {QStringLiteral("x"), QStringLiteral("a")});
    // A read in between sees the writes before it.
    QCOMPARE(
        Sql::value(db(), QStringLiteral("select count(*) from zkouska where nazev in ('c', 'x')")).toInt(),
        2);
    // By id: the update turned "a" into "x" but kept its first place, the two "b" rows follow,
    // then the inserted "c". The loop adds n0 to n4 here and m0 to m4 after "p" in the other
    // table.
    QStringList expected{QStringLiteral("x"), QStringLiteral("b"), QStringLiteral("b"), QStringLiteral("c")};
    QStringList expectedOther{QStringLiteral("p")};
    // The tables alternate, so joining the writes of one table must not disturb the order within
    // either of them.
    for (int i = 0; i < 5; ++i) {
        expected << QStringLiteral("n%1").arg(i);
        Sql::execWrite(db(), QStringLiteral("zkouska"), insert, {expected.back()});
        expectedOther << QStringLiteral("m%1").arg(i);
        Sql::execWrite(db(), QStringLiteral("zkouska_druha"), insertOther, {expectedOther.back()});
    }
    zapisy.send();
    transakce.commit();
    // Each table's rows got their identities in the order written.
    QSqlQuery rows = Sql::exec(db(), QStringLiteral("select nazev from zkouska order by id"));
    QCOMPARE(names(rows), expected);
    QSqlQuery otherRows = Sql::exec(db(), QStringLiteral("select nazev from zkouska_druha order by id"));
    QCOMPARE(names(otherRows), expectedOther);
}

void TestStatementCache::failedJoinedWriteIsReported()
{
    const QString insertId = QStringLiteral("insert into zkouska (id, nazev) values (?, ?)");
    // Read before the group opens, as a read inside it would send the waiting writes.
    const qint64 taken = Sql::value(db(), QStringLiteral("select min(id) from zkouska")).toLongLong();
    {
        // The block ends the transaction without a commit, so the checks below it run after the
        // rollback.
        Transakce transakce(db());
        // The error may come from execWrite or from send; both are inside the block, and the group
        // is destroyed on the way out.
        QVERIFY_THROWS_EXCEPTION(VelorError, {
            Sql::JoinedWrites zapisy(db());
            Sql::execWrite(db(), QStringLiteral("zkouska_druha"),
                           QStringLiteral("insert into zkouska_druha (nazev) values ('c')"));
            Sql::execWrite(db(), QStringLiteral("zkouska"), insertId, {taken, QStringLiteral("d")});
            zapisy.send();
        });
    }
    // This insert was valid and came before the refused one, so it is missing only if both were
    // undone together.
    QVERIFY(!Sql::exists(db(), QStringLiteral("select 1 from zkouska_druha where nazev = 'c'")));
    // Left by the error, the group is closed: a write runs, and fails, at once.
    QVERIFY_THROWS_EXCEPTION(
        VelorError, Sql::execWrite(db(), QStringLiteral("zkouska"), insertId, {taken, QStringLiteral("f")}));
}

void TestStatementCache::countedWrite_data()
{
    QTest::addColumn<bool>("joined");
    QTest::addColumn<int>("expectedRows");
    // Two rows are named "b".
    QTest::newRow("alone, the count changed") << false << 2;
    // The expected counts miss the real 2 on both sides: 3 here is too many, and 1 in the joined
    // row below is too few.
    QTest::newRow("alone, another count") << false << 3;
    QTest::newRow("joined, the count changed") << true << 2;
    QTest::newRow("joined, another count") << true << 1;
}

void TestStatementCache::countedWrite()
{
    QFETCH(bool, joined);
    QFETCH(int, expectedRows);
    const QString error = QStringLiteral("Jiný počet změněných řádků.");
    const auto write = [&] {
        Transakce transakce(db());
        // Holds a group only for the joined rows. Without one, execWrite has nothing to join the
        // writes to.
        std::optional<Sql::JoinedWrites> zapisy;
        if (joined)
            zapisy.emplace(db());
        // An uncounted write ahead of the counted one; its absence after a failure shows that the
        // whole transaction was undone.
        Sql::execWrite(db(), QStringLiteral("zkouska_druha"),
                       QStringLiteral("insert into zkouska_druha (nazev) values ('e')"));
        Sql::execWrite(db(), QStringLiteral("zkouska"),
                       QStringLiteral("update zkouska set nazev = ? where nazev = ?"),
                       {QStringLiteral("c"), QStringLiteral("b")}, Sql::ExpectedRows{expectedRows, error});
        if (zapisy)
            zapisy->send();
        transakce.commit();
    };
    Sql::exec(db(), QStringLiteral("delete from zkouska_druha"));
    // The update always meets the two rows "b", so 2 is the one expected count that lets the
    // transaction through.
    if (expectedRows == 2) {
        write();
        QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from zkouska where nazev = 'c'")).toInt(),
                 2);
        return;
    }
    try {
        write();
        QFAIL("a write of another count of rows was stored");
    } catch (const VelorError &e) {
        // The caller's own words from ExpectedRows must arrive unchanged, with nothing added by
        // the database.
        QCOMPARE(QString::fromUtf8(e.what()), error);
    }
    // Nothing of its transaction is stored.
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from zkouska where nazev = 'b'")).toInt(), 2);
    QVERIFY(!Sql::exists(db(), QStringLiteral("select 1 from zkouska_druha")));
}

void TestStatementCache::locksFollowTheWrites()
{
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        QSKIP("PostgreSQL's advisory locks");
    const QString name = QStringLiteral("druhe_spojeni");
    {
        // Advisory locks do not block the session that holds them, so a second connection has to
        // do the asking. The surrounding block drops its handle before closeDatabase, since Qt
        // wants no handle in use when a connection is removed.
        QSqlDatabase other = openDatabase(m_database.settings(), name);
        // Answers at once with true or false instead of waiting, so a held lock cannot hang the
        // test.
        const QString tryLock = QStringLiteral("select pg_try_advisory_xact_lock(?, ?)");
        {
            Transakce transakce(db());
            Sql::JoinedWrites zapisy(db());
            Sql::execWrite(db(), QStringLiteral("zkouska"),
                           QStringLiteral("insert into zkouska (nazev) values (?)"), {QStringLiteral("z")});
            const QString lock = QStringLiteral("pg_advisory_xact_lock(?, ?)");
            // The values are used up from left to right: the first lock takes 7001 and 1, the
            // second 7001 and 2.
            Sql::lockAfterWrites(db(), {lock, lock}, {7001, 1, 7001, 2});
            // The writes went with the locks: nothing waits, and the read sees them.
            QVERIFY(Sql::exists(db(), QStringLiteral("select 1 from zkouska where nazev = 'z'")));
            // The lock functions work to the end of a transaction. The explicit begin and rollback
            // bound each attempt, so a lock won by the second connection is released again.
            Sql::exec(other, QStringLiteral("begin"));
            QVERIFY(!Sql::value(other, tryLock, {7001, 1}).toBool());
            QVERIFY(!Sql::value(other, tryLock, {7001, 2}).toBool());
            Sql::exec(other, QStringLiteral("rollback"));
            zapisy.send();
            transakce.commit();
        }
        // Without waiting writes the locks are taken alone, to the transaction's end.
        {
            // Left without a commit, so the lock must also go when the transaction is dropped.
            Transakce transakce(db());
            Sql::JoinedWrites zapisy(db());
            Sql::lockAfterWrites(db(), {QStringLiteral("pg_advisory_xact_lock(?, ?)")}, {7001, 3});
            Sql::exec(other, QStringLiteral("begin"));
            QVERIFY(!Sql::value(other, tryLock, {7001, 3}).toBool());
            Sql::exec(other, QStringLiteral("rollback"));
        }
        Sql::exec(other, QStringLiteral("begin"));
        // Lock 3 was held by the dropped transaction and lock 1 by the committed one; both can be
        // taken now.
        QVERIFY(Sql::value(other, tryLock, {7001, 3}).toBool());
        QVERIFY(Sql::value(other, tryLock, {7001, 1}).toBool());
        Sql::exec(other, QStringLiteral("rollback"));
    }
    closeDatabase(name);
}

void TestStatementCache::commitTakesTheWaitingWrites_data()
{
    QTest::addColumn<QString>("lastWrite");
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<int>("expectedRows"); // -1: not counted
    QTest::addColumn<bool>("firstCounted"); // the first write's count checked too, with other words
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("error"); // the words it fails with; empty: the server's
    const QString rename = QStringLiteral("update zkouska set nazev = ? where nazev = ?");
    // The new name comes first and the old one second, in the order of the placeholders in the
    // update.
    const QVariantList bToM{QStringLiteral("m"), QStringLiteral("b")};
    const QString otherCount = QStringLiteral("Jiný počet změněných řádků.");
    // Two rows are named "b".
    QTest::newRow("stored") << QStringLiteral("insert into zkouska (nazev) values (?)")
                            << QVariantList{QStringLiteral("m")} << -1 << false << true << QString();
    // Selecting min(id) repeats the id of an existing row, so the server refuses the insert
    // without the test having to know that id.
    QTest::newRow("refused") << QStringLiteral(
                                    "insert into zkouska (id, nazev) select min(id), ? from zkouska")
                             << QVariantList{QStringLiteral("m")} << -1 << false << false << QString();
    QTest::newRow("counted, the count changed") << rename << bToM << 2 << false << true << QString();
    QTest::newRow("counted, another count") << rename << bToM << 1 << false << false << otherCount;
    QTest::newRow("counted with other words, the counts changed")
        << rename << bToM << 2 << true << true << QString();
    // The first write's count is right and the second's is not, 2 rows against 3, so the error
    // must carry the second write's words and not the first's.
    QTest::newRow("counted with other words, another count")
        << rename << bToM << 3 << true << false << otherCount;
}

void TestStatementCache::commitTakesTheWaitingWrites()
{
    QFETCH(QString, lastWrite);
    QFETCH(QVariantList, values);
    QFETCH(int, expectedRows);
    QFETCH(bool, firstCounted);
    QFETCH(bool, stored);
    QFETCH(QString, error);
    Sql::exec(db(), QStringLiteral("delete from zkouska_druha"));
    std::optional<Sql::ExpectedRows> expected;
    // A count of -1 leaves the optional empty and the write unchecked. The words are the same as
    // otherCount in the data, which the failure is compared with.
    if (expectedRows >= 0)
        expected = Sql::ExpectedRows{expectedRows, QStringLiteral("Jiný počet změněných řádků.")};
    std::optional<Sql::ExpectedRows> first;
    if (firstCounted)
        first = Sql::ExpectedRows{1, QStringLiteral("Jiný počet vložených řádků.")};
    // There is no send() here: the writes are still waiting when commit is called, which has to
    // send them, check their counts and end the transaction.
    const auto save = [&] {
        Transakce transakce(db());
        Sql::JoinedWrites zapisy(db());
        Sql::execWrite(db(), QStringLiteral("zkouska_druha"),
                       QStringLiteral("insert into zkouska_druha (nazev) values ('n')"), {}, first);
        Sql::execWrite(db(), QStringLiteral("zkouska"), lastWrite, values, expected);
        transakce.commit();
        // Checked while both guards still exist, so it is the commit that ended the transaction
        // and not their destructors.
        QVERIFY(!isInTransaction(db()));
    };
    if (stored) {
        save();
    } else {
        try {
            save();
            QFAIL("the save did not fail");
        } catch (const VelorError &refused) {
            // The server's own words differ between the engines, so for a refused insert the
            // failure alone is checked.
            if (!error.isEmpty())
                QCOMPARE(refused.zprava(), error);
        }
    }
    QVERIFY(!isInTransaction(db()));
    // Seen from another connection: all of the transaction or nothing.
    const QString name = QStringLiteral("druhe_spojeni");
    {
        const QSqlDatabase other = openDatabase(m_database.settings(), name);
        // The names "n" and "m" can come only from this run, as both tables were cleared of
        // earlier rows before the save.
        QCOMPARE(Sql::exists(other, QStringLiteral("select 1 from zkouska_druha where nazev = 'n'")), stored);
        QCOMPARE(Sql::exists(other, QStringLiteral("select 1 from zkouska where nazev = 'm'")), stored);
    }
    closeDatabase(name);
}

QTEST_GUILESS_MAIN(TestStatementCache)
#include "tst_statementcache.moc"
