/*
 * Checks column lookup and titling by query field name, and the re-running of a model's query,
 * against a real database. One connection serves the whole run, and init() rebuilds a two-row
 * table before each test, so a test may add rows or drop the table. The column test works through
 * a grid over a QSqlQueryModel, while the two ObnovDotaz tests need the model alone.
 */
#include "core/VelorError.h"
#include "db/Connections.h"
#include "frame/controls/GridRoutines.h"
#include "frame/controls/TWqDBGrid.h"
#include "tests/support/TestDatabase.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTest>

// Grid columns found by the fields of a query, and a query run again, on
// both engines.
class TestGridRoutines : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void columnsByFieldName();
    void obnovDotazKeepsBoundValues();
    void obnovDotazReportsFailure();

private:
    void exec(const QString &sql);
    TestDatabase m_database;
    QSqlDatabase m_db;
};

void TestGridRoutines::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_db = openDatabase(m_database.createEmpty(), QStringLiteral("grid"));
}

void TestGridRoutines::init()
{
    // Nothing has created the table before the first test, and obnovDotazReportsFailure drops it,
    // so a missing table must be no error.
    exec(QStringLiteral("drop table if exists zkouska"));
    exec(QStringLiteral("create table zkouska (kod integer, skupina varchar(10))"));
    exec(QStringLiteral("insert into zkouska (kod, skupina) values (1, 'A')"));
    exec(QStringLiteral("insert into zkouska (kod, skupina) values (2, 'B')"));
}

void TestGridRoutines::cleanupTestCase()
{
    // The member's copy of the connection goes first, because Qt warns of a connection still in
    // use when it is removed while a copy exists.
    m_db = QSqlDatabase();
    closeDatabase(QStringLiteral("grid"));
}

void TestGridRoutines::exec(const QString &sql)
{
    QSqlQuery query(m_db);
    // A failed statement marks the running test as failed, but QVERIFY2 returns only from this
    // helper, so the caller goes on.
    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
}

// PostgreSQL names unquoted result columns in lower case, SQLite as written:
// the field is found under either spelling.
void TestGridRoutines::columnsByFieldName()
{
    QSqlQueryModel model;
    // kod comes twice, as columns 0 and 3, to settle which duplicate is found.
    model.setQuery(QStringLiteral("select kod, skupina as NAZEV, 2 as Cena, kod from zkouska"), m_db);
    TWqDBGrid grid;
    grid.setModel(&model);

    QCOMPARE(IndexSloupce(grid, QStringLiteral("KOD")), 0);
    QCOMPARE(IndexSloupce(grid, QStringLiteral("NAZEV")), 1);
    QCOMPARE(IndexSloupce(grid, QStringLiteral("nazev")), 1);
    QCOMPARE(IndexSloupce(grid, QStringLiteral("neni")), -1);
    // The first column in the order shown wins.
    grid.horizontalHeader()->moveSection(3, 0);
    // The header now shows columns 3, 0, 1, 2. The result is the model's column number 3, not the
    // position 0 it is shown at.
    QCOMPARE(IndexSloupce(grid, QStringLiteral("kod")), 3);

    NastavTitulekSloupce(grid, QStringLiteral("CENA"), QStringLiteral("Cena / TJ"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Cena / TJ"));
    // The field stays findable under its name after the title changed.
    QCOMPARE(IndexSloupce(grid, QStringLiteral("cena")), 2);
    NastavTitulekSloupce(grid, QStringLiteral("neni"), QStringLiteral("X"));
    for (int column = 0; column < model.columnCount(); ++column)
        QVERIFY(model.headerData(column, Qt::Horizontal).toString() != u"X");
}

void TestGridRoutines::obnovDotazKeepsBoundValues()
{
    QSqlQuery query(m_db);
    QVERIFY(query.prepare(QStringLiteral("select kod from zkouska where skupina = ? order by kod")));
    query.addBindValue(QStringLiteral("A"));
    QVERIFY(query.exec());
    QSqlQueryModel model;
    model.setQuery(std::move(query));
    QCOMPARE(model.rowCount(), 1);

    exec(QStringLiteral("insert into zkouska (kod, skupina) values (3, 'A')"));
    exec(QStringLiteral("insert into zkouska (kod, skupina) values (4, 'B')"));
    // The spy starts after the first setQuery, so it counts just the reset caused by ObnovDotaz.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    ObnovDotaz(model);
    QCOMPARE(resets.count(), 1);
    // Rows 1 and 3 carry 'A' and row 4 is filtered out, so the bound value still applies in the
    // second run.
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(1, 0)).toInt(), 3);
}

void TestGridRoutines::obnovDotazReportsFailure()
{
    QSqlQueryModel model;
    model.setQuery(QStringLiteral("select kod from zkouska"), m_db);
    QCOMPARE(model.rowCount(), 2);
    exec(QStringLiteral("drop table zkouska"));
    QVERIFY_THROWS_EXCEPTION(VelorError, ObnovDotaz(model));
}

QTEST_MAIN(TestGridRoutines)
#include "tst_gridroutines.moc"
