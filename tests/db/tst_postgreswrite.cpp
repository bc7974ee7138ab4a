/*
 * Writes rows into the table zapis along two paths, Sql::exec() through Qt's driver and
 * PostgresWrite straight to libpq, and compares what the server reads back as text. initTestCase()
 * creates the table once and init() empties it, so tests can reuse ids. The tests share the one
 * session of TQZ_F_DATA, including its time zone and prepared statements, so a test that
 * reconnects has to set the zone again.
 */
#include "db/PostgresWrite.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "tests/support/TestDatabase.h"

#include <QTest>
#include <QTimeZone>

// Writes that libpq runs itself store what the same write stores through
// Qt's driver, value by value; values without a form of their own are left
// to the driver; the server's refusal is reported; a connection opened
// again prepares its statements anew; statements sent in one go run in
// order and stop at a refusal. PostgreSQL only.
class TestPostgresWrite : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void storesWhatTheDriverStores_data();
    void storesWhatTheDriverStores();
    void valuesWithoutAFormAreLeftToTheDriver_data();
    void valuesWithoutAFormAreLeftToTheDriver();
    void moreValuesThanTheProtocolCountsAreLeftToTheDriver();
    void quotedQuestionMarkIsNoPlaceholder();
    void refusalIsReported();
    void reopenedConnectionPreparesAgain();
    void statementsBeyondTheCacheAreReleased();
    void statementsInOneGoRunInOrder();
    void statementsAfterARefusalAreNotRun();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    TestDatabase m_database;
};

namespace
{
// The stored value as the server writes it as text; "null" for none.
QString stored(const QString &column, int id)
{
    // The server does the cast, so both rows are rendered by the same rules and no Qt conversion
    // can hide a difference. An empty text stays empty while a null becomes "null", which keeps
    // the two apart.
    const QVariant value = Sql::value(TQZ_F_DATA::instance().Connection(),
                                      QStringLiteral("select coalesce(cast(") + column +
                                          QStringLiteral(" as text), 'null') from zapis where id = ?"),
                                      {id});
    return value.toString();
}

QString insertOf(const QString &column)
{
    // The id takes the first placeholder and the value the second, so callers pass {id, value}.
    return QStringLiteral("insert into zapis (id, ") + column + QStringLiteral(") values (?, ?)");
}
} // namespace

void TestPostgresWrite::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    // A skip in initTestCase() skips the whole class.
    if (!TestDatabase::postgresRequested())
        QSKIP("libpq's own statements are PostgreSQL's");
    m_database.createAndConnect();
    // Apart from id the columns accept null, which lets insertOf() name a single one of them.
    Sql::exec(db(), QStringLiteral("create table zapis (id integer primary key, cele integer, velke bigint, "
                                   "castka numeric(19, 4), realne double precision, text varchar(50), "
                                   "okamzik timestamp, okamzik_tz timestamptz, den date)"));
    // Moments are turned into the session's clock time for columns without
    // a zone: a zone other than UTC shows whether both ways do the same.
    Sql::exec(db(), QStringLiteral("set time zone 'Europe/Prague'"));
}

void TestPostgresWrite::init()
{
    Sql::exec(db(), QStringLiteral("delete from zapis"));
}

void TestPostgresWrite::storesWhatTheDriverStores_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    // At 01:00 UTC on this day Prague moves from 02:00 to 03:00, so 01:30 UTC is 03:30 there. With
    // the winter offset it would come out as 02:30, a clock time that day does not have.
    const QDateTime summerTimeStarts(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC);
    QTest::newRow("whole number") << "cele" << QVariant(42);
    QTest::newRow("large negative whole number") << "velke" << QVariant(qint64(-9000000000));
    QTest::newRow("money as text") << "castka" << QVariant(QStringLiteral("345.0100"));
    // Written as text, a double may take an exponent, such as 1e+06; the numeric column must still
    // end up with 1000000.0000.
    QTest::newRow("real number into numeric") << "castka" << QVariant(1e6);
    QTest::newRow("tenth into numeric") << "castka" << QVariant(0.1);
    // A half shows which type reaches the server: PostgreSQL rounds a double 2.5 to the even 2 but
    // a numeric 2.5 away from zero to 3. The negative half does likewise with -2 and -3.
    QTest::newRow("half into whole") << "cele" << QVariant(2.5);
    QTest::newRow("negative half into whole") << "cele" << QVariant(-2.5);
    QTest::newRow("third into double") << "realne" << QVariant(1.0 / 3);
    QTest::newRow("whole number into text") << "text" << QVariant(42);
    QTest::newRow("text with quotes and a backslash")
        << "text" << QVariant(QStringLiteral("Žluťoučký kůň ' \" \\ ?"));
    QTest::newRow("empty text") << "text" << QVariant(QStringLiteral(""));
    QTest::newRow("null text") << "text" << QVariant(QString());
    QTest::newRow("null of no type") << "cele" << QVariant();
    QTest::newRow("null moment") << "okamzik" << QVariant(QMetaType(QMetaType::QDateTime));
    QTest::newRow("invalid moment") << "okamzik" << QVariant(QDateTime());
    QTest::newRow("moment into timestamp") << "okamzik" << QVariant(summerTimeStarts);
    QTest::newRow("moment into timestamptz") << "okamzik_tz" << QVariant(summerTimeStarts);
    // In a zone ahead of UTC this midnight is still 14 December in UTC, so a detour through UTC
    // could store the day before.
    QTest::newRow("local midnight into date")
        << "den" << QVariant(QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
    // In Prague this is 00:59:59.987 on 16 December, so the day changes and the milliseconds must
    // survive.
    QTest::newRow("moment with milliseconds")
        << "okamzik" << QVariant(QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59, 987), Qt::UTC));
}

void TestPostgresWrite::storesWhatTheDriverStores()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    // Row 1 goes through the driver and row 2 directly, with the same statement and value.
    Sql::exec(db(), insertOf(column), {1, value});
    const PostgresWrite::Result direct = PostgresWrite::run(db(), insertOf(column), {2, value});
    QVERIFY(direct.sent);
    QCOMPARE(direct.error, QString());
    QCOMPARE(stored(column, 2), stored(column, 1));
}

void TestPostgresWrite::valuesWithoutAFormAreLeftToTheDriver_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("yes or no") << "cele" << QVariant(true);
    QTest::newRow("bytes") << "text" << QVariant(QByteArray("abc"));
    QTest::newRow("date") << "den" << QVariant(QDate(2026, 12, 15));
    // 1.5 is refused for a text column, while doubles into numeric, integer and double precision
    // columns are sent above: the form depends on the column as well as on the value.
    QTest::newRow("real number into text") << "text" << QVariant(1.5);
    QTest::newRow("infinite real number") << "realne" << QVariant(qInf());
}

// An unsent write must leave no trace, because the same write is then meant for the driver; a row
// already stored would clash on id.
void TestPostgresWrite::valuesWithoutAFormAreLeftToTheDriver()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    const PostgresWrite::Result direct = PostgresWrite::run(db(), insertOf(column), {3, value});
    QVERIFY(!direct.sent);
    QVERIFY(!Sql::exists(db(), QStringLiteral("select 1 from zapis")));
}

void TestPostgresWrite::moreValuesThanTheProtocolCountsAreLeftToTheDriver()
{
    constexpr int Rows = 32768; // two values each: one over the protocol's 65,535
    QVariantList values;
    for (int i = 0; i < Rows; ++i)
        values << i << 1;
    const QString sql = QStringLiteral("insert into zapis (id, cele) values ") +
                        QStringList(Rows, QStringLiteral("(?, ?)")).join(QStringLiteral(", "));
    QVERIFY(!PostgresWrite::run(db(), sql, values).sent);
    QVERIFY(!Sql::exists(db(), QStringLiteral("select 1 from zapis")));
    // Through the driver the same write is stored.
    Sql::exec(db(), sql, values);
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from zapis")).toInt(), Rows);
}

void TestPostgresWrite::quotedQuestionMarkIsNoPlaceholder()
{
    // Only two placeholders count here. Were the quoted mark taken as one, 7 would be bound inside
    // the text and cele would have no value.
    const PostgresWrite::Result direct = PostgresWrite::run(
        db(), QStringLiteral("insert into zapis (id, text, cele) values (?, 'kdo? \"co?\"', ?)"), {4, 7});
    QCOMPARE(direct.error, QString());
    QCOMPARE(stored(QStringLiteral("text"), 4), QStringLiteral("kdo? \"co?\""));
    QCOMPARE(stored(QStringLiteral("cele"), 4), QStringLiteral("7"));
}

void TestPostgresWrite::refusalIsReported()
{
    const QString insert = insertOf(QStringLiteral("cele"));
    QCOMPARE(PostgresWrite::run(db(), insert, {5, 1}).error, QString());
    // The same id again breaks the primary key. sent stays true, as it tells only that the server
    // received the statement; the outcome is in error.
    const PostgresWrite::Result twice = PostgresWrite::run(db(), insert, {5, 2});
    QVERIFY(twice.sent);
    QVERIFY2(twice.error.contains(QStringLiteral("zapis_pkey")), qPrintable(twice.error));
    // A statement's first row comes back as whole numbers.
    const PostgresWrite::Result counted =
        PostgresWrite::run(db(), QStringLiteral("select count(*), max(cele) + ? from zapis"), {10});
    // The refused row was not stored: one row with cele 1 remains, hence a count of 1 and 1 + 10 =
    // 11.
    QCOMPARE(counted.numbers, (std::vector<qint64>{1, 11}));
}

void TestPostgresWrite::reopenedConnectionPreparesAgain()
{
    const QString insert = insertOf(QStringLiteral("cele"));
    QCOMPARE(PostgresWrite::run(db(), insert, {6, 1}).error, QString());
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    // Copied before Odpoj(), so the reconnection does not depend on what the disconnected object
    // keeps.
    const ConnectionSettings settings = data.nastaveni();
    data.Odpoj();
    data.Pripoj(settings);
    // The statement prepared on the closed connection is gone from the server.
    QCOMPARE(PostgresWrite::run(db(), insert, {7, 1}).error, QString());
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from zapis")).toInt(), 2);
    // The zone belonged to the closed session; later tests expect it in the new one.
    Sql::exec(db(), QStringLiteral("set time zone 'Europe/Prague'"));
}

void TestPostgresWrite::statementsBeyondTheCacheAreReleased()
{
    const auto insertPlus = [](int i) {
        // The number is part of the text, so each i gives a different statement to prepare, which
        // stores 1 + i.
        return QStringLiteral("insert into zapis (id, cele) values (?, ? + %1)").arg(i);
    };
    for (int i = 0; i < 300; ++i)
        QCOMPARE(PostgresWrite::run(db(), insertPlus(i), {100 + i, 1}).error, QString());
    // The view pg_prepared_statements lists the current session only.
    const int kept = Sql::value(db(), QStringLiteral("select count(*) from pg_prepared_statements "
                                                     "where name like 'velor_w%'"))
                         .toInt();
    QVERIFY2(kept > 0 && kept <= 256, qPrintable(QString::number(kept)));
    // A statement released on the server is prepared again when it comes back.
    QCOMPARE(PostgresWrite::run(db(), insertPlus(0), {400, 1}).error, QString());
    QCOMPARE(stored(QStringLiteral("cele"), 400), QStringLiteral("1"));
    // Statements sent in one go where the second one fills the cache: the
    // first, released with the others, is prepared again.
    const auto keptNow = [] {
        return Sql::value(
                   TQZ_F_DATA::instance().Connection(),
                   QStringLiteral("select count(*) from pg_prepared_statements where name like 'velor_w%'"))
            .toInt();
    };
    // New texts are added until at least 255 are kept, so that the two statements below reach the
    // limit of 256 in a single call.
    for (int i = 300; keptNow() < 255; ++i)
        QCOMPARE(PostgresWrite::run(db(), insertPlus(i), {500 + i, 1}).error, QString());
    const std::vector<PostgresWrite::Result> both =
        PostgresWrite::runInOrder(db(), {{insertPlus(1000), {5000, 1}}, {insertPlus(1001), {5001, 1}}});
    QCOMPARE(both[0].error, QString());
    QCOMPARE(both[1].error, QString());
    QCOMPARE(stored(QStringLiteral("cele"), 5000), QStringLiteral("1001"));
    QCOMPARE(stored(QStringLiteral("cele"), 5001), QStringLiteral("1002"));
}

void TestPostgresWrite::statementsInOneGoRunInOrder()
{
    const std::vector<PostgresWrite::Result> results = PostgresWrite::runInOrder(
        db(), {{insertOf(QStringLiteral("cele")), {8, 5}},
               {QStringLiteral("select count(*), max(cele), max(velke) from zapis"), {}}});
    QCOMPARE(results.size(), std::size_t(2));
    QCOMPARE(results[0].error, QString());
    QCOMPARE(results[0].rowsChanged, qint64(1));
    // The read sees the write before it; a null reads as 0.
    QCOMPARE(results[1].numbers, (std::vector<qint64>{1, 5, 0}));
}

void TestPostgresWrite::statementsAfterARefusalAreNotRun()
{
    const QString insert = insertOf(QStringLiteral("cele"));
    {
        // Never committed: the end of the block rolls it back, which has to happen before the
        // count below.
        Transakce transakce(db());
        // The second statement repeats id 9 and is refused. The third has a free id, so its
        // carrying the same error shows that it was not tried.
        const std::vector<PostgresWrite::Result> results =
            PostgresWrite::runInOrder(db(), {{insert, {9, 1}}, {insert, {9, 2}}, {insert, {10, 3}}});
        QCOMPARE(results[0].error, QString());
        QVERIFY2(results[1].error.contains(QStringLiteral("zapis_pkey")), qPrintable(results[1].error));
        QCOMPARE(results[2].error, results[1].error);
    }
    // The transaction is rolled back and the connection works on.
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from zapis")).toInt(), 0);
    QCOMPARE(PostgresWrite::run(db(), insert, {10, 3}).error, QString());
    QCOMPARE(stored(QStringLiteral("cele"), 10), QStringLiteral("3"));
}

QTEST_GUILESS_MAIN(TestPostgresWrite)
#include "tst_postgreswrite.moc"
