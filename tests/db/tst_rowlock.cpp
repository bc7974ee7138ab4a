/*
 * Plays two roles from one executable: started plainly it runs the tests, and started with a
 * switch it becomes the second process, which main() hands to holdRowLock(), writeTable() or
 * ownSqliteFile(). The helper prints one word for each state it reaches, and the test checks locks
 * only after reading that word, so the two processes do not race. A line "release" sent back moves
 * the helper on. The tests share the connection of TQZ_F_DATA and use different row ids, which
 * keeps one test's locks out of another's way.
 */
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "tests/support/HelperProcess.h"
#include "tests/support/TestDatabase.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <iostream>
#include <string>

using namespace Qt::StringLiterals;

// Row locks within this process and against a second process (the same
// program started as a helper), and the ownership of an SQLite file.
class TestRowLock : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void inProcessRegistry();
    void otherProcessHoldsLock_data();
    void otherProcessHoldsLock();
    void otherProcessIsRefused();
    void setOfRowsInProcess();
    void setOfRowsOtherSession_data();
    void setOfRowsOtherSession();
    void writerKeepsWindowsOut();
    void sqliteFileOwnedByOneProcess_data();
    void sqliteFileOwnedByOneProcess();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    TestDatabase m_database;
};

namespace {
// Each switch is the first argument. The database name or file follows as the second, and
// --hold-row-lock takes the row's id as the third.
const QString HoldRowLock = u"--hold-row-lock"_s;
const QString OwnSqliteFile = u"--own-sqlite-file"_s;
const QString WriteTable = u"--write-table"_s;
const QString Table = u"cenik"_s;
constexpr int WaitMs = HelperProcess::WaitMs;

// The second process: started with one of the helper switches, it reports
// on standard output and waits for "release" on standard input.
class Helper : public HelperProcess
{
public:
    explicit Helper(const QStringList &arguments)
        : HelperProcess(QCoreApplication::applicationFilePath(), arguments)
    {
    }
};

// Waits for the lock, as the server frees a killed session's locks when it
// notices the lost connection.
std::unique_ptr<RowLock> lockWithin(const QSqlDatabase &db, qint64 id, int ms)
{
    // The lock is tried before the deadline is looked at, so at least one attempt is made; null
    // means the time ran out.
    const QDeadlineTimer deadline(ms);
    for (;;) {
        if (auto lock = RowLock::tryLock(db, Table, id))
            return lock;
        if (deadline.hasExpired())
            return nullptr;
        QThread::msleep(50);
    }
}

void waitForRelease()
{
    std::string line;
    // The end of input also ends the wait, so a helper whose parent is gone does not hang; other
    // lines are passed over.
    while (std::getline(std::cin, line) && line != "release") {
    }
}

int holdRowLock(const QStringList &arguments)
{
    ConnectionSettings settings = TestDatabase::serverSettings();
    settings.database = arguments.value(2);
    QSqlDatabase conn = openDatabase(settings, u"holder"_s);
    auto lock = RowLock::tryLock(conn, Table, arguments.value(3).toLongLong());
    if (!lock) {
        std::cout << "REFUSED" << std::endl;
        return 2;
    }
    // std::endl flushes, and it has to: output to a pipe is buffered, and the test would wait for
    // a word still held here.
    std::cout << "HELD" << std::endl;
    waitForRelease();
    // The lock goes first and the report after it. The second wait then keeps the session open, so
    // a test that gets the row owes it to the release and not to a closed connection.
    lock.reset();
    std::cout << "RELEASED" << std::endl;
    waitForRelease();
    return 0;
}

// A writer of many rows of the table, its transaction open until "release".
int writeTable(const QStringList &arguments)
{
    ConnectionSettings settings = TestDatabase::serverSettings();
    settings.database = arguments.value(2);
    QSqlDatabase conn = openDatabase(settings, u"writer"_s);
    {
        Transakce transakce(conn);
        // The lock lives in the open transaction, so commit() frees it before RELEASED is printed.
        RowLock::lockTableForWriter(conn, Table);
        std::cout << "WRITING" << std::endl;
        waitForRelease();
        transakce.commit();
    }
    std::cout << "RELEASED" << std::endl;
    waitForRelease();
    return 0;
}

int ownSqliteFile(const QStringList &arguments)
{
    ConnectionSettings settings;
    settings.engine = Engine::SQLite;
    settings.file = arguments.value(2);
    // Caught here so that a refusal gives the word REFUSED and code 2; in main() it would only
    // reach standard error with code 1.
    try {
        TQZ_F_DATA::instance().Pripoj(settings);
    } catch (const VelorError &) {
        std::cout << "REFUSED" << std::endl;
        return 2;
    }
    std::cout << "OWNED" << std::endl;
    waitForRelease();
    TQZ_F_DATA::instance().Odpoj();
    std::cout << "RELEASED" << std::endl;
    waitForRelease();
    return 0;
}
} // namespace

void TestRowLock::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
}

void TestRowLock::inProcessRegistry()
{
    auto lock = RowLock::tryLock(db(), Table, 7);
    QVERIFY(lock);
    // Even the same connection gets no second lock on the row, and the table name matches in
    // either case of letters.
    QVERIFY(!RowLock::tryLock(db(), Table, 7));
    QVERIFY(!RowLock::tryLock(db(), u"CENIK"_s, 7));
    // "Elsewhere" includes a lock object of this very process.
    QVERIFY(RowLock::isHeldElsewhere(db(), Table, 7));
    // The lock returned here is a temporary, freed at the end of the statement, as in the other
    // checks that do not keep it.
    QVERIFY(RowLock::tryLock(db(), Table, 8));
    QVERIFY(RowLock::tryLock(db(), u"adresar"_s, 7));
    lock.reset();
    QVERIFY(!RowLock::isHeldElsewhere(db(), Table, 7));
    QVERIFY(RowLock::tryLock(db(), Table, 7));
}

void TestRowLock::otherProcessHoldsLock_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("released by the other process") << false;
    QTest::newRow("other process killed") << true;
}

void TestRowLock::otherProcessHoldsLock()
{
    if (!TestDatabase::postgresRequested())
        QSKIP("one process owns an SQLite database: no other process can hold its rows");
    QFETCH(bool, killed);
    const qint64 id = killed ? 21 : 20;
    Helper helper({HoldRowLock, m_database.settings().database, QString::number(id)});
    QCOMPARE(helper.nextLine(), u"HELD"_s);

    QVERIFY(!RowLock::tryLock(db(), Table, id));
    QVERIFY(RowLock::isHeldElsewhere(db(), Table, id));
    QVERIFY(RowLock::tryLock(db(), Table, id + 100));

    // After "release" one attempt is enough, since the helper reports only once the lock is gone.
    // A killed helper reports nothing, so the server's notice has to be waited for.
    if (killed) {
        helper.kill();
        QVERIFY(lockWithin(db(), id, WaitMs));
    } else {
        helper.send("release");
        QCOMPARE(helper.nextLine(), u"RELEASED"_s);
        QVERIFY(RowLock::tryLock(db(), Table, id));
    }
}

void TestRowLock::otherProcessIsRefused()
{
    if (!TestDatabase::postgresRequested())
        QSKIP("one process owns an SQLite database: no other process can hold its rows");
    auto lock = RowLock::tryLock(db(), Table, 30);
    QVERIFY(lock);
    {
        // The block ends the refused helper before this process gives the row up and a second
        // helper asks for it.
        Helper helper({HoldRowLock, m_database.settings().database, u"30"_s});
        QCOMPARE(helper.nextLine(), u"REFUSED"_s);
    }
    lock.reset();
    Helper helper({HoldRowLock, m_database.settings().database, u"30"_s});
    QCOMPARE(helper.nextLine(), u"HELD"_s);
}

void TestRowLock::setOfRowsInProcess()
{
    auto lock = RowLock::tryLock(db(), Table, 40);
    QVERIFY(lock);
    // One held row, 40, is enough to answer for the whole set; without it the answer is no, and so
    // it is for an empty set.
    QVERIFY(RowLock::isAnyHeldElsewhere(db(), Table, {38, 39, 40}));
    QVERIFY(RowLock::isAnyHeldElsewhere(db(), u"CENIK"_s, {40}));
    QVERIFY(!RowLock::isAnyHeldElsewhere(db(), Table, {38, 39, 41}));
    QVERIFY(!RowLock::isAnyHeldElsewhere(db(), u"partneri"_s, {40}));
    QVERIFY(!RowLock::isAnyHeldElsewhere(db(), Table, {}));
    // The check takes nothing: the rows stay free for others.
    QVERIFY(RowLock::tryLock(db(), Table, 39));
    lock.reset();
    QVERIFY(!RowLock::isAnyHeldElsewhere(db(), Table, {38, 39, 40}));
}

void TestRowLock::setOfRowsOtherSession_data()
{
    QTest::addColumn<bool>("otherDatabase");
    QTest::addColumn<QList<qint64>>("ids");
    QTest::addColumn<bool>("held");
    QTest::newRow("one row of the set held") << false << QList<qint64>{50, 51, 52, 53} << true;
    QTest::newRow("other rows only") << false << QList<qint64>{50, 51, 53} << false;
    // The helper locks cenik 52 in the database postgres on the same server; that lock must not
    // count here.
    QTest::newRow("the same key in another database") << true << QList<qint64>{52} << false;
}

void TestRowLock::setOfRowsOtherSession()
{
    if (!TestDatabase::postgresRequested())
        QSKIP("one process owns an SQLite database: no other session can hold its rows");
    QFETCH(bool, otherDatabase);
    QFETCH(QList<qint64>, ids);
    QFETCH(bool, held);
    Helper helper({HoldRowLock, otherDatabase ? u"postgres"_s : m_database.settings().database, u"52"_s});
    QCOMPARE(helper.nextLine(), u"HELD"_s);
    QCOMPARE(RowLock::isAnyHeldElsewhere(db(), Table, ids), held);
    helper.send("release");
    QCOMPARE(helper.nextLine(), u"RELEASED"_s);
    QVERIFY(!RowLock::isAnyHeldElsewhere(db(), Table, ids));
}

void TestRowLock::writerKeepsWindowsOut()
{
    if (!TestDatabase::postgresRequested())
        QSKIP("one process owns an SQLite database: no writer runs beside its windows");
    // No transaction is open here, and without one the writer's lock is refused with an exception.
    QVERIFY_THROWS_EXCEPTION(VelorError, RowLock::lockTableForWriter(db(), Table));
    Helper writer({WriteTable, m_database.settings().database});
    QCOMPARE(writer.nextLine(), u"WRITING"_s);
    // While it writes: no row of its table is granted, a row of another is,
    // and another writer is not kept out.
    QVERIFY(!RowLock::tryLock(db(), Table, 60));
    QVERIFY(RowLock::tryLock(db(), u"partneri"_s, 60));
    {
        // A second writer gets the table while the first is still writing; its transaction ends
        // with the block, before the row is tried again.
        Transakce transakce(db());
        RowLock::lockTableForWriter(db(), Table);
    }
    writer.send("release");
    QCOMPARE(writer.nextLine(), u"RELEASED"_s);
    QVERIFY(RowLock::tryLock(db(), Table, 60));
}

void TestRowLock::sqliteFileOwnedByOneProcess_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("released by the owner") << false;
    QTest::newRow("owner killed") << true;
}

void TestRowLock::sqliteFileOwnedByOneProcess()
{
    if (TestDatabase::postgresRequested())
        QSKIP("file ownership is an SQLite matter");
    QFETCH(bool, killed);
    QTemporaryDir folder;
    ConnectionSettings settings;
    settings.engine = Engine::SQLite;
    settings.file = folder.filePath(u"velor.db"_s);
    {
        Helper owner({OwnSqliteFile, settings.file});
        QCOMPARE(owner.nextLine(), u"OWNED"_s);
        try {
            TQZ_F_DATA::instance().Pripoj(settings);
            QFAIL("a second process opened the owned database");
        } catch (const VelorError &chyba) {
            QVERIFY2(chyba.zprava().contains(u"právě používá jiný program"_s), qPrintable(chyba.zprava()));
        }
        // The failed Pripoj() also leaves the earlier connection to the test database closed.
        QVERIFY(!TQZ_F_DATA::instance().JePripojeno());
        if (killed) {
            owner.kill();
        } else {
            owner.send("release");
            QCOMPARE(owner.nextLine(), u"RELEASED"_s);
        }
        TQZ_F_DATA::instance().Pripoj(settings);
        QVERIFY(TQZ_F_DATA::instance().JePripojeno());
        // Now this process owns it and a further one is refused.
        Helper refused({OwnSqliteFile, settings.file});
        QCOMPARE(refused.nextLine(), u"REFUSED"_s);
    }
    // Puts the shared connection back on the test database, where the next data row expects it,
    // before the temporary folder is removed.
    TQZ_F_DATA::instance().Pripoj(m_database.settings());
}

// Written out instead of a QTest main macro, as the switches have to be handled before QTest reads
// the command line.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    try {
        if (arguments.value(1) == HoldRowLock)
            return holdRowLock(arguments);
        if (arguments.value(1) == OwnSqliteFile)
            return ownSqliteFile(arguments);
        if (arguments.value(1) == WriteTable)
            return writeTable(arguments);
    } catch (const VelorError &chyba) {
        std::cerr << chyba.what() << std::endl;
        return 1;
    }
    TestRowLock test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rowlock.moc"
