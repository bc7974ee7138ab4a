#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "tests/support/TestDatabase.h"

#include <QScopeGuard>
#include <QTest>

// A copy of a connection, which a list reads its counts and far pages on,
// works with the session of its original: the same page cache, memory map
// and syncing on SQLite, the same text, date and planning settings on
// PostgreSQL.
class TestConnections : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void copyHasTheSessionOfItsOriginal_data();
    void copyHasTheSessionOfItsOriginal();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    TestDatabase m_database;
};

void TestConnections::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
}

void TestConnections::copyHasTheSessionOfItsOriginal_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("setting");
    if (TestDatabase::postgresRequested()) {
        QTest::newRow("text") << QStringLiteral("select current_setting('client_encoding')")
                              << QStringLiteral("UTF8");
        QTest::newRow("dates") << QStringLiteral("select current_setting('datestyle')")
                               << QStringLiteral("ISO, DMY");
        QTest::newRow("no compiling")
            << QStringLiteral("select current_setting('jit')") << QStringLiteral("off");
    } else {
        QTest::newRow("page cache") << QStringLiteral("pragma cache_size") << QStringLiteral("-65536");
        QTest::newRow("memory map") << QStringLiteral("pragma mmap_size") << QStringLiteral("1073741824");
        QTest::newRow("full syncing") << QStringLiteral("pragma synchronous") << QStringLiteral("2");
        QTest::newRow("write-ahead log") << QStringLiteral("pragma journal_mode") << QStringLiteral("wal");
    }
}

void TestConnections::copyHasTheSessionOfItsOriginal()
{
    QFETCH(QString, question);
    QFETCH(QString, setting);
    const QString copyName = QStringLiteral("velor_test_copy");
    // Closed also when a comparison fails, so the next row opens its own copy.
    const auto zavri = qScopeGuard([&copyName] { closeDatabase(copyName); });
    try {
        const QSqlDatabase copy = openCopy(db().connectionName(), copyName);
        QCOMPARE(Sql::value(db(), question).toString(), setting);
        QCOMPARE(Sql::value(copy, question).toString(), setting);
    } catch (const VelorError &e) {
        QFAIL(qPrintable(e.zprava()));
    }
}

QTEST_GUILESS_MAIN(TestConnections)
#include "tst_connections.moc"
