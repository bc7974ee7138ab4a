#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/pattern/BackgroundRead.h"
#include "tests/support/TestDatabase.h"

#include <QTest>
#include <QThread>
#include <atomic>

// A list's read on another thread that is dropped (a new list, a new drag,
// the window closed) stops the statement it runs instead of being waited
// for to its end.
class TestBackgroundRead : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void droppedReadStopsItsStatement_data();
    void droppedReadStopsItsStatement();

private:
    TestDatabase m_database;
};

void TestBackgroundRead::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
}

void TestBackgroundRead::droppedReadStopsItsStatement_data()
{
    QTest::addColumn<bool>("zrusit"); // dropped by cancel(), else by the end of the runner
    QTest::addColumn<bool>("predPrikazem"); // dropped before the statement begins
    QTest::newRow("cancelled") << true << false;
    QTest::newRow("runner ended") << false << false;
    QTest::newRow("cancelled before the statement") << true << true;
    QTest::newRow("runner ended before the statement") << false << true;
}

void TestBackgroundRead::droppedReadStopsItsStatement()
{
    QFETCH(bool, zrusit);
    QFETCH(bool, predPrikazem);
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    const bool postgres = TestDatabase::postgresRequested();
    // Each would run for half a minute or more.
    const QString dlouhy = postgres
                               ? QStringLiteral("select pg_sleep(30)")
                               : QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 "
                                                "from n where i < 100000000) select count(*) from n");
    std::atomic_bool zacal = false;
    std::atomic_bool zastaven = false;
    bool ohlaseno = false;
    {
        BackgroundRead cteni;
        cteni.start(
            db,
            [&](const QSqlDatabase &kopie) {
                zacal = true;
                if (predPrikazem)
                    QThread::msleep(300);
                try {
                    Sql::exec(kopie, dlouhy);
                } catch (const VelorError &) {
                    zastaven = true;
                    throw;
                }
                return QVariantList();
            },
            [&](const QVariantList &) { ohlaseno = true; }, [&](const VelorError &) { ohlaseno = true; });
        QTRY_VERIFY(zacal);
        // Else dropped while the work has not sent its statement yet.
        if (postgres && !predPrikazem)
            QTRY_COMPARE(Sql::value(db,
                                    QStringLiteral("select count(*) from pg_stat_activity where query = ? "
                                                   "and state = 'active'"),
                                    {dlouhy})
                             .toInt(),
                         1);
        if (zrusit) {
            cteni.cancel();
            QTRY_VERIFY(zastaven);
        }
    }
    QVERIFY(zastaven);
    QVERIFY(!ohlaseno);
}

QTEST_GUILESS_MAIN(TestBackgroundRead)
#include "tst_backgroundread.moc"
