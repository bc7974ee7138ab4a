/*
 * Exercises transactions, savepoints, text search, ordering, money and dates against one small
 * live table. The table is built once from a schema description and emptied before each test, so a
 * test counts only rows it added itself. The insert and count helpers fetch the shared connection
 * for each statement, so they take part in whatever transaction is open on it. Transaction tests
 * therefore end the transaction first and then judge the outcome by what count() still sees.
 */
#include "core/Money.h"
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/QZ_U_DATA.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

// The data module's SQL services on a small table of their own, on both engines.
class TestTransactions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void failedTransactionLeavesNothing();
    void commitFormWithoutTransactionDoesNothing();
    void commitWithoutTransactionRaises();
    void provedSqldSelectsAndDeletes();
    void savepointUndoesOnlyItsStep();
    // Qt Test calls the function with the _data suffix first, then runs its partner once per row,
    // with init() before each run.
    void typedTextFindsItsRows_data();
    void typedTextFindsItsRows();
    void caseInsensitiveEquality();
    void czechOrder();
    void moneySumsReadBackExact();
    void datesRoundTrip();
    void windowConnectionSharesSession();
    void queryPerRowKeepsTheOuterRows();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    void insert(const QString &nazev, const QString &castka = QStringLiteral("0"));
    // The text in where is appended as it stands, so it must begin with the word "where"; left
    // empty, it counts the whole table.
    int count(const QString &where = {}, const QVariantList &params = {});
    TestDatabase m_database;
};

namespace {
const Schema::Table Zkouska{QStringLiteral("zkouska"),
                            {{QStringLiteral("id"), Schema::Type::Identity},
                             {QStringLiteral("nazev"), Schema::Type::Text, 50},
                             {QStringLiteral("castka"), Schema::Type::Money},
                             {QStringLiteral("datum"), Schema::Type::DateTime}},
                            {}};
}

void TestTransactions::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // The dialect is asked for after connecting, so the statements fit the engine in use.
    for (const QString &statement : Schema::createStatements(Zkouska, TQZ_F_DATA::instance().dialect()))
        Sql::exec(db(), statement);
}

// Rows go but the table stays, so identity values may keep counting up; a test must look an id up
// rather than assume 1.
void TestTransactions::init() { Sql::exec(db(), QStringLiteral("delete from zkouska")); }

void TestTransactions::insert(const QString &nazev, const QString &castka)
{
    // castka must be readable decimal text, because the parsed result is dereferenced directly.
    // The datum column is left unset here.
    Sql::exec(db(), QStringLiteral("insert into zkouska (nazev, castka) values (?, ?)"),
              {nazev, Money::fromDecimalText(castka)->toSql()});
}

int TestTransactions::count(const QString &where, const QVariantList &params)
{
    return Sql::value(db(), QStringLiteral("select count(*) from zkouska ") + where, params).toInt();
}

void TestTransactions::failedTransactionLeavesNothing()
{
    try {
        // The failing insert throws before commit() is reached, so this object is destroyed
        // uncommitted and its destructor has to undo both earlier inserts.
        Transakce transakce;
        insert(QStringLiteral("první"));
        insert(QStringLiteral("druhý"));
        Sql::exec(db(), QStringLiteral("insert into neexistuje (x) values (1)"));
        transakce.commit();
        QFAIL("the failing statement did not throw");
    } catch (const VelorError &) {
    }
    QCOMPARE(count(), 0);
    QVERIFY(!isInTransaction(db()));

    // The same two outcomes through the free functions. A row surviving the rollback would make
    // the last count 2 instead of 1.
    TransakceBegin();
    insert(QStringLiteral("třetí"));
    TransakceRollback();
    QCOMPARE(count(), 0);

    TransakceBegin();
    insert(QStringLiteral("čtvrtý"));
    TransakceCommit();
    QCOMPARE(count(), 1);
}

void TestTransactions::commitFormWithoutTransactionDoesNothing()
{
    QVERIFY(!isInTransaction(db()));
    // With nothing open these calls must simply return, unlike TransakceCommit() and
    // TransakceRollback(), which raise in the same state.
    TQZ_F_DATA::instance().TransakceCommitForm(db());
    TQZ_F_DATA::instance().TransakceRollbackForm(db());
    TransakceCommitSpojeni(db());
    QVERIFY(!isInTransaction(db()));
}

void TestTransactions::commitWithoutTransactionRaises()
{
    QVERIFY_THROWS_EXCEPTION(VelorError, TransakceCommit());
    QVERIFY_THROWS_EXCEPTION(VelorError, TransakceRollback());
}

void TestTransactions::provedSqldSelectsAndDeletes()
{
    insert(QStringLiteral("a"));
    insert(QStringLiteral("b"));
    auto &data = TQZ_F_DATA::instance();
    const qint64 id = Sql::value(db(), QStringLiteral("select id from zkouska where nazev = ?"), {QStringLiteral("b")}).toLongLong();
    // An empty action selects just as "S" does and leaves the rows in ADOQueryD(); "D" deletes.
    // The condition is joined to the statement, hence its leading space.
    data.ProvedSQLd(QString(), QStringLiteral(" where id = ?"), QStringLiteral("zkouska"), {id});
    QVERIFY(data.ADOQueryD().next());
    QCOMPARE(data.ADOQueryD().value(QStringLiteral("nazev")).toString(), QStringLiteral("b"));
    QVERIFY(!data.ADOQueryD().next());

    data.ProvedSQLd(QStringLiteral("S"), QStringLiteral(" where id = ?"), QStringLiteral("zkouska"), {id});
    QVERIFY(data.ADOQueryD().next());

    data.ProvedSQLd(QStringLiteral("D"), QStringLiteral(" where id = ?"), QStringLiteral("zkouska"), {id});
    // A delete leaves no result set behind, so the query must be inactive. The one row left is
    // "a".
    QVERIFY(!data.ADOQueryD().isActive());
    QCOMPARE(count(), 1);

    // A table name cannot be bound as a parameter, so a name carrying more SQL has to be refused
    // before it is run.
    QVERIFY_THROWS_EXCEPTION(VelorError, data.ProvedSQLd(QString(), QString(), QStringLiteral("zkouska; drop table zkouska")));
}

void TestTransactions::savepointUndoesOnlyItsStep()
{
    Transakce transakce;
    insert(QStringLiteral("zůstane"));
    {
        // On PostgreSQL a failed statement blocks the whole transaction until a rollback to a
        // savepoint. The exception is caught inside this block, so krok is destroyed unreleased
        // and must roll back before the next insert.
        Savepoint krok(db());
        insert(QStringLiteral("zmizí"));
        try {
            Sql::exec(db(), QStringLiteral("insert into neexistuje (x) values (1)"));
            krok.release();
        } catch (const VelorError &) {
        }
    }
    insert(QStringLiteral("po kroku"));
    transakce.commit();
    // The two rows are the ones added before and after the undone step.
    QCOMPARE(count(), 2);
    QCOMPARE(count(QStringLiteral("where nazev = ?"), {QStringLiteral("zmizí")}), 0);
}

void TestTransactions::typedTextFindsItsRows_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("apostrophe") << "O'Neil" << QStringList{QStringLiteral("Pan O'Neil")};
    // Unescaped, the pattern for 50% would also match "sleva 500", and a_b would match "axb".
    QTest::newRow("percent") << "50%" << QStringList{QStringLiteral("sleva 50%")};
    QTest::newRow("underscore") << "a_b" << QStringList{QStringLiteral("a_b")};
    // Where backslash is the default LIKE escape, as in PostgreSQL, an unescaped pattern would
    // match "C:data" instead.
    QTest::newRow("backslash") << "C:\\data" << QStringList{QStringLiteral("C:\\data")};
}

void TestTransactions::typedTextFindsItsRows()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    for (const char *nazev : {"Pan O'Neil", "Pan ONeil", "sleva 50%", "sleva 500", "a_b", "axb", "C:\\data", "C:data"})
        insert(QString::fromUtf8(nazev));
    // The escape clause must follow the pattern and name the same character that likeContains()
    // puts in.
    QSqlQuery query = Sql::exec(db(), QStringLiteral("select nazev from zkouska where nazev like ?") + QLatin1String(LikeEscape),
                                {likeContains(typed)});
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    QCOMPARE(names, found);
    QCOMPARE(count(QStringLiteral("where nazev = ?"), {found.first()}), 1);
}

void TestTransactions::caseInsensitiveEquality()
{
    insert(QStringLiteral("Čeněk Žlutý"));
    insert(QStringLiteral("Jiný"));
    const Dialect dialect = TQZ_F_DATA::instance().dialect();
    // Both sides pass through the same folding in SQL, so the typed text needs no preparation.
    // Accented letters matter here, since SQLite's built-in lower() changes ASCII only.
    QCOMPARE(count(QStringLiteral("where ") + dialect.caseFolded(QStringLiteral("nazev")) + QStringLiteral(" = ") +
                       dialect.caseFolded(QStringLiteral("?")),
                   {QStringLiteral("čeněk žlutý")}),
             1);
}

void TestTransactions::czechOrder()
{
    // Plain byte order would give auto, chata, cibule, hrad, iglú, Čáp, so this set tells the
    // Czech order apart from it.
    for (const char *nazev : {"chata", "hrad", "cibule", "Čáp", "iglú", "auto"})
        insert(QString::fromUtf8(nazev));
    QSqlQuery query = Sql::exec(db(), QStringLiteral("select nazev from zkouska order by ") +
                                          TQZ_F_DATA::instance().dialect().czechOrder(QStringLiteral("nazev")));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    // "ch" is a letter of its own, after "h"; "č" follows "c".
    QCOMPARE(names, (QStringList{QStringLiteral("auto"), QStringLiteral("cibule"), QStringLiteral("Čáp"),
                                 QStringLiteral("hrad"), QStringLiteral("chata"), QStringLiteral("iglú")}));
}

void TestTransactions::moneySumsReadBackExact()
{
    // 1000 × 0.1 is 100, and 100 + 1234.5678 is 1334.5678. Binary fractions cannot hold 0.1
    // exactly, so summing them could drift.
    for (int i = 0; i < 1000; ++i)
        insert(QStringLiteral("r%1").arg(i), QStringLiteral("0.1"));
    insert(QStringLiteral("x"), QStringLiteral("1234.5678"));
    const Money sum = Money::fromSql(Sql::value(db(), QStringLiteral("select sum(castka) from zkouska")));
    QCOMPARE(sum.toDecimalText(), QStringLiteral("1334.5678"));
}

void TestTransactions::datesRoundTrip()
{
    const Dialect dialect = TQZ_F_DATA::instance().dialect();
    // The milliseconds show whether the fraction survives, and a time this close to midnight makes
    // a shift forward spill into the next day.
    const QDateTime when(QDate(2026, 12, 14), QTime(23, 59, 58, 123));
    Sql::exec(db(), QStringLiteral("insert into zkouska (nazev, datum) values (?, ?)"),
              {QStringLiteral("d"), dialect.dateTimeValue(when)});
    QCOMPARE(Dialect::readDateTime(Sql::value(db(), QStringLiteral("select datum from zkouska"))), when);
    // A date value stands for the start of its day: 23:59:58.123 on the 14th lies after the 14th
    // begins but before the 15th does.
    QCOMPARE(count(QStringLiteral("where datum >= ?"), {dialect.dateValue(QDate(2026, 12, 14))}), 1);
    QCOMPARE(count(QStringLiteral("where datum >= ?"), {dialect.dateValue(QDate(2026, 12, 15))}), 0);
}

void TestTransactions::windowConnectionSharesSession()
{
    auto &data = TQZ_F_DATA::instance();
    QSqlDatabase own;
    QVERIFY(data.NastavSpojeniForm(own));
    // Asking again with a handle that is already set must succeed too.
    QVERIFY(data.NastavSpojeniForm(own));
    data.TransakceBeginForm(own);
    Sql::exec(own, QStringLiteral("insert into zkouska (nazev) values (?)"), {QStringLiteral("okno")});
    data.TransakceCommitForm(own);
    // Ending the window's connection clears only its own handle; the shared one must stay open, as
    // the last check shows.
    data.UkonciSpojeniForm(own);
    QVERIFY(!own.isValid());
    QCOMPARE(count(), 1);
    QVERIFY(data.Connection().isOpen());
}

QTEST_GUILESS_MAIN(TestTransactions)
// A loop over a select that runs another statement for each row must still
// see every row (a PostgreSQL query read row by row was cut off by the next).
void TestTransactions::queryPerRowKeepsTheOuterRows()
{
    for (const char *nazev : {"a", "b", "c"})
        insert(QString::fromLatin1(nazev));
    QSqlQuery radky = Sql::exec(db(), QStringLiteral("select nazev from zkouska order by nazev"));
    QStringList precteno;
    while (radky.next()) {
        precteno << radky.value(0).toString();
        // Each pass disturbs the outer query twice, with a select and with the record() call that
        // asks for the table's columns.
        QCOMPARE(count(QStringLiteral("where nazev = ?"), {radky.value(0)}), 1);
        (void)db().record(QStringLiteral("zkouska"));
    }
    // A query cut short just makes next() return false, so only comparing the full list reveals
    // lost rows.
    QCOMPARE(precteno, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

#include "tst_transactions.moc"
