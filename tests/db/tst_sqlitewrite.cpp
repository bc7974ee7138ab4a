/*
 * Runs the same parameterised writes through SqliteWrite::run and through Sql, then reads the
 * table back to compare them. The direct route borrows a prepared statement from StatementCache,
 * binds the values and returns whether the write was sent, the error text and the number of
 * changed rows. The tests work on one connection, held by TQZ_F_DATA, and on one table that is
 * emptied before each run.
 */
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/SqliteWrite.h"
#include "db/StatementCache.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

// Writes bound by position on SQLite store what the same write stores
// through Qt's driver, value by value and with the same type; values
// without a form of their own are left to the driver; SQLite's refusal is
// reported; the statement stays usable by the driver. SQLite only.
class TestSqliteWrite : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void storesWhatTheDriverStores_data();
    void storesWhatTheDriverStores();
    void valuesWithoutAFormAreLeftToTheDriver_data();
    void valuesWithoutAFormAreLeftToTheDriver();
    void refusalIsReportedAndTheStatementWorksOn();
    void changedRowsAreCounted();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    TestDatabase m_database;
};

namespace
{
// The stored value with its type, as SQLite writes them.
QString storedWithType(const QString &column, int id)
{
    // With the type in front, 7 stored as a number reads integer:7 and as text text:'7'. A null
    // reads null:NULL, because quote turns it into a word and the joined text stays non-null.
    return Sql::value(TQZ_F_DATA::instance().Connection(),
                      QStringLiteral("select typeof(") + column + QStringLiteral(") || ':' || quote(") +
                          column + QStringLiteral(") from zapis where id = ?"),
                      {id})
        .toString();
}

QString insertIntoZapis(const QString &column)
{
    return QStringLiteral("insert into zapis (id, ") + column + QStringLiteral(") values (?, ?)");
}

// The statement is lent for this one call and goes back when the function returns; the result is a
// value of its own and outlives it.
SqliteWrite::Result runBound(const QString &sql, const QVariantList &values)
{
    CachedStatement statement = StatementCache::take(TQZ_F_DATA::instance().Connection(), sql);
    return SqliteWrite::run(*statement, values);
}
} // namespace

void TestSqliteWrite::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    if (TestDatabase::postgresRequested())
        QSKIP("SQLite's own statements");
    m_database.createAndConnect();
    // The declared types give the columns different affinities in SQLite: integer, numeric, real
    // and text, with timestamp counting as numeric. What gets stored depends on them as well as on
    // the bound type.
    Sql::exec(db(), QStringLiteral("create table zapis (id integer primary key, cele integer, "
                                   "castka numeric(19, 4), realne double precision, text varchar(50), "
                                   "okamzik timestamp)"));
}

// Runs before each data row too, so the fixed ids the tests use are free again.
void TestSqliteWrite::init()
{
    Sql::exec(db(), QStringLiteral("delete from zapis"));
}

void TestSqliteWrite::storesWhatTheDriverStores_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("whole number") << "cele" << QVariant(42);
    // This value and the unsigned one below do not fit a signed 32-bit integer; bound as one, they
    // would change.
    QTest::newRow("large negative whole number") << "cele" << QVariant(qint64(-9000000000));
    QTest::newRow("unsigned whole number") << "cele" << QVariant(4000000000u);
    QTest::newRow("money as text") << "castka" << QVariant(QStringLiteral("345.0100"));
    // Numeric affinity turns a real with a whole value into an integer, so 1e6 is kept as
    // integer:1000000, while 0.1 in the next row stays real.
    QTest::newRow("real number into numeric") << "castka" << QVariant(1e6);
    QTest::newRow("tenth into numeric") << "castka" << QVariant(0.1);
    QTest::newRow("third into double") << "realne" << QVariant(1.0 / 3);
    QTest::newRow("real number into whole") << "cele" << QVariant(2.5);
    QTest::newRow("whole number into text") << "text" << QVariant(7);
    QTest::newRow("text with quotes") << "text" << QVariant(QStringLiteral("O'Neil \"x\" \\ ěščř"));
    QTest::newRow("empty text") << "text" << QVariant(QStringLiteral(""));
    QTest::newRow("null text") << "text" << QVariant(QString());
    QTest::newRow("typed null text") << "text" << QVariant(QMetaType(QMetaType::QString));
    QTest::newRow("null of no type") << "cele" << QVariant();
    QTest::newRow("moment as text") << "okamzik" << QVariant(QStringLiteral("2026-12-15 23:59:59.987"));
}

void TestSqliteWrite::storesWhatTheDriverStores()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    // The driver writes row 1 and the direct binding row 2, from the same text and value, so the
    // two rows differ only if the binding does.
    Sql::exec(db(), insertIntoZapis(column), {1, value});
    const SqliteWrite::Result direct = runBound(insertIntoZapis(column), {2, value});
    QVERIFY(direct.sent);
    QCOMPARE(direct.error, QString());
    QCOMPARE(storedWithType(column, 2), storedWithType(column, 1));
}

void TestSqliteWrite::valuesWithoutAFormAreLeftToTheDriver_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("yes or no") << "cele" << QVariant(true);
    QTest::newRow("bytes") << "text" << QVariant(QByteArray("abc"));
    QTest::newRow("moment") << "okamzik" << QVariant(QDateTime(QDate(2026, 12, 15), QTime(1, 2)));
    QTest::newRow("date") << "okamzik" << QVariant(QDate(2026, 12, 15));
}

void TestSqliteWrite::valuesWithoutAFormAreLeftToTheDriver()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QVERIFY(!runBound(insertIntoZapis(column), {3, value}).sent);
    // Another count of values than the statement's is left to the driver too.
    QVERIFY(!runBound(insertIntoZapis(column), {3}).sent);
    // A write must be declined before anything is executed; otherwise a caller who then sends it
    // through the driver would store it twice.
    QVERIFY(!Sql::exists(db(), QStringLiteral("select 1 from zapis")));
}

void TestSqliteWrite::refusalIsReportedAndTheStatementWorksOn()
{
    const QString insert = insertIntoZapis(QStringLiteral("cele"));
    QCOMPARE(runBound(insert, {5, 1}).error, QString());
    // Id 5 is taken by the line above. The write did reach SQLite, so sent is true and the refusal
    // is found in error.
    const SqliteWrite::Result twice = runBound(insert, {5, 2});
    QVERIFY(twice.sent);
    QVERIFY2(twice.error.contains(QStringLiteral("UNIQUE")), qPrintable(twice.error));
    // Through Sql the refusal is an error with SQLite's words.
    try {
        Sql::execWrite(db(), QStringLiteral("zapis"), insert, {5, 3});
        QFAIL("a refused write was reported as stored");
    } catch (const VelorError &e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("UNIQUE")), e.what());
    }
    // The same statement runs on, bound here and by the driver in turn.
    QCOMPARE(runBound(insert, {6, 4}).error, QString());
    Sql::execCached(db(), insert, {7, 5});
    QCOMPARE(runBound(insert, {8, 6}).error, QString());
    // The refused values 2 and 3 are missing: ids 5 to 8 hold 1, 4, 5 and 6. The inner select
    // fixes the order for group_concat.
    QCOMPARE(Sql::value(db(), QStringLiteral("select group_concat(cele, ',') from (select cele from zapis "
                                             "order by id)"))
                 .toString(),
             QStringLiteral("1,4,5,6"));
}

void TestSqliteWrite::changedRowsAreCounted()
{
    // The remainders are 1, 0 and 1, so the update for cele = 1 changes two rows, and the later
    // one for 0 changes one row where 2 are expected.
    for (int id = 1; id <= 3; ++id)
        Sql::exec(db(), insertIntoZapis(QStringLiteral("cele")), {id, id % 2});
    const SqliteWrite::Result changed =
        runBound(QStringLiteral("update zapis set text = ? where cele = ?"), {QStringLiteral("x"), 1});
    QCOMPARE(changed.error, QString());
    QCOMPARE(changed.rowsChanged, qint64(2));
    // A counted write through Sql checks the count read here.
    QVERIFY_THROWS_EXCEPTION(
        VelorError, Sql::execWrite(db(), QStringLiteral("zapis"),
                                   QStringLiteral("update zapis set text = ? where cele = ?"),
                                   {QStringLiteral("y"), 0}, Sql::ExpectedRows{2, QStringLiteral("Jinak.")}));
}

QTEST_GUILESS_MAIN(TestSqliteWrite)
#include "tst_sqlitewrite.moc"
