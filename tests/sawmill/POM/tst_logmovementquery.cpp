/*
 * Writes five log movements once and then only reads them, so the tests do not depend on each
 * other's order. The condition test compares the generated SQL text and its bound values, then
 * runs the condition to see that it really selects the expected number of rows. The search test
 * names the expected row by a label, which m_id turns into the id stored when the row was
 * inserted. A change to any of the five rows shifts the counts and the first matches in both data
 * tables.
 */
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "sawmill/POM/LogMovementQuery.h"
#include "tests/support/ReportFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The log movements list: its condition per filter and store, a delivery
// note overriding both, its caption and saved keys, and the search that
// finds the first row of the list's order whose column holds the typed value.

namespace tst_logmovementquery
{
using F = LogMovementFilter;
using S = LogMovementSort;

// A movement of centre stredisko; its id.
qint64 pohyb(int stredisko, int doklad, int pohyb, int porlist, int manlist, int dodlist, const QString &cvyr,
             double prumer, const QDate &den)
{
    // The period is derived from the date as year * 100 + month, so March 2026 becomes 202603.
    // Length, kind, species and quality are the same for every row and cannot decide a search.
    radek("porezpol",
          u"stredisko, doklad, pohyb, porlist, manlist, dodlist, cvyr, prumer, delka, obdobi, druhkul, drevina, "
          "jakost, dat_poh"_s,
          {stredisko, doklad, pohyb, porlist, manlist, dodlist, cvyr, prumer, 4.0, den.year() * 100 + den.month(), 1,
           3, 2, ReportFixture::datum(den.year(), den.month(), den.day(), 10)});
    // The highest id is that of the row just inserted, as long as ids grow and nothing else writes
    // to the table meanwhile.
    return Sql::value(db(), u"select max(id) from porezpol"_s).toLongLong();
}
} // namespace tst_logmovementquery

// Qt needs both enums known as metatypes before they can be columns of test data and be fetched
// again.
Q_DECLARE_METATYPE(LogMovementFilter)
Q_DECLARE_METATYPE(LogMovementSort)

class TestLogMovementQuery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void conditionOfFilterAndStore_data();
    void conditionOfFilterAndStore();
    void savedKeys();
    void searchFindsTheFirstRowInTheListsOrder_data();
    void searchFindsTheFirstRowInTheListsOrder();

private:
    TestDatabase m_database;
    // Label of a test row to its id in porezpol.
    QHash<QString, qint64> m_id;
};

void TestLogMovementQuery::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    using tst_logmovementquery::pohyb;
    // Two days in the same month, so that a search by date can tell rows apart while a search by
    // period cannot.
    const QDate paty(2026, 3, 5), sesty(2026, 3, 6);
    // Inserted out of the sorts' order, so that the first in order is not the first written.
    m_id[u"porlist 7 d30"_s] = pohyb(100, 11, 88, 7, 0, 0, u"KUL30"_s, 30, paty);
    // Differs from the row before it only in item code and diameter; sheet, document, movement and
    // day are equal. It was written second, so finding it first proves the ordering by diameter.
    m_id[u"porlist 7 d20"_s] = pohyb(100, 11, 88, 7, 0, 0, u"KUL20"_s, 20, paty);
    m_id[u"manlist 5"_s] = pohyb(100, 12, 10, 0, 5, 0, u"KUL24"_s, 24.5, sesty);
    // Cutting sheet, handling sheet and delivery note are all 0, which makes this the single row
    // the Vydejky filter finds.
    m_id[u"issue"_s] = pohyb(100, 13, 71, 0, 0, 0, u"KUL20"_s, 20, sesty);
    // The one row outside store 100 and the one with a delivery note. Its diameter repeats that of
    // "manlist 5", so a search for 24.5 has two candidates.
    m_id[u"sale of store 200"_s] = pohyb(200, 14, 73, 0, 0, 55, u"XKUL2"_s, 24.5, paty);
}

void TestLogMovementQuery::conditionOfFilterAndStore_data()
{
    QTest::addColumn<LogMovementFilter>("filtr");
    QTest::addColumn<int>("sklad");
    QTest::addColumn<int>("dodlist");
    QTest::addColumn<QString>("podminka");
    QTest::addColumn<QVariantList>("hodnoty");
    QTest::addColumn<QString>("titulek");
    // The movements it finds.
    QTest::addColumn<int>("radku");

    using tst_logmovementquery::F;
    const QString kulatiny = u"Přehled pohybů kulatiny "_s;
    const QString sklad = kulatiny + u"- sklad 100"_s;
    const QString skladu = u"id > 0 and stredisko = ? and "_s;
    const QVariantList sto{100};
    // The text that keeps a column from being read through an index depends on the database
    // engine, so the expected condition is built with the dialect of the connection in use.
    const Dialect dialect = TQZ_F_DATA::instance().dialect();
    const QString vydejky = dialect.notThroughIndex(u"porlist"_s) + u" = 0 and "_s +
                            dialect.notThroughIndex(u"manlist"_s) + u" = 0 and "_s +
                            dialect.notThroughIndex(u"dodlist"_s) + u" = 0"_s;
    // Without a store nothing is bound, yet the caption still names store 0. The doubled id > 0 is
    // the fixed start of the condition plus the filter that excludes nothing.
    QTest::newRow("vse without a store")
        << F::Vse << 0 << 0 << u"id > 0 and id > 0"_s << QVariantList{} << kulatiny + u"- sklad 0"_s << 5;
    // Four of the five rows belong to store 100.
    QTest::newRow("vse") << F::Vse << 100 << 0 << skladu + u"id > 0"_s << sto << sklad << 4;
    QTest::newRow("dodlist without a store") << F::Dodlist << 0 << 0 << u"id > 0 and dodlist <> 0"_s
                                             << QVariantList{} << kulatiny + u"- sklad 0"_s << 1;
    // Finds nothing, because the only delivery note belongs to store 200.
    QTest::newRow("dodlist") << F::Dodlist << 100 << 0 << skladu + u"dodlist <> 0"_s << sto << sklad << 0;
    QTest::newRow("manlist without a store") << F::Manlist << 0 << 0 << u"id > 0 and manlist <> 0"_s
                                             << QVariantList{} << kulatiny + u"- sklad 0"_s << 1;
    QTest::newRow("manlist") << F::Manlist << 100 << 0 << skladu + u"manlist <> 0"_s << sto << sklad << 1;
    QTest::newRow("porlist without a store") << F::Porlist << 0 << 0 << u"id > 0 and porlist <> 0"_s
                                             << QVariantList{} << kulatiny + u"- sklad 0"_s << 2;
    QTest::newRow("porlist") << F::Porlist << 100 << 0 << skladu + u"porlist <> 0"_s << sto << sklad << 2;
    QTest::newRow("vydejky without a store") << F::Vydejky << 0 << 0 << u"id > 0 and "_s + vydejky
                                             << QVariantList{} << kulatiny + u"- sklad 0"_s << 1;
    QTest::newRow("vydejky") << F::Vydejky << 100 << 0 << skladu + vydejky << sto << sklad << 1;
    // Unlike Vse, this caption has no store part and ends with the blank that follows the common
    // text.
    QTest::newRow("vses without a store")
        << F::Vses << 0 << 0 << u"id > 0 and id > 0"_s << QVariantList{} << kulatiny << 5;
    // Store 100 is given but neither bound nor shown, so all five rows count, against four for
    // Vse.
    QTest::newRow("vses ignores the store")
        << F::Vses << 100 << 0 << u"id > 0 and id > 0"_s << QVariantList{} << kulatiny << 5;
    // Filter and store alone would pick the issue of store 100. With note 55 they drop out of the
    // condition and the row of store 200 is found.
    QTest::newRow("delivery note overrides filter and store")
        << F::Vydejky << 100 << 55 << u"dodlist = ?"_s << QVariantList{55}
        << u"Přehled pohybů kulatiny - dodací list 55"_s << 1;
}

void TestLogMovementQuery::conditionOfFilterAndStore()
{
    QFETCH(LogMovementFilter, filtr);
    QFETCH(int, sklad);
    QFETCH(int, dodlist);
    QFETCH(QString, podminka);
    QFETCH(QVariantList, hodnoty);
    QFETCH(QString, titulek);
    QFETCH(int, radku);
    const LogMovementListFilter filter{filtr, sklad, dodlist};
    const SqlPodminka vysledek = logMovementCondition(filter, TQZ_F_DATA::instance().dialect());
    QCOMPARE(vysledek.text, podminka);
    QCOMPARE(vysledek.hodnoty, hodnoty);
    QCOMPARE(logMovementCaption(filter), titulek);
    // Comparing the text alone would not show whether the engine accepts the condition; running it
    // also checks that the placeholders and the bound values fit together.
    QCOMPARE(
        Sql::value(db(), u"select count(*) from porezpol where "_s + vysledek.text, vysledek.hodnoty).toInt(),
        radku);
}

void TestLogMovementQuery::savedKeys()
{
    using namespace tst_logmovementquery;
    // Each setting is saved as key, colon, value and a closing semicolon. The functions checked
    // next take the bare value, such as "prumer".
    QCOMPARE(logMovementSettings(S::Cvyr, F::Vydejky, 100), u"trideni:cvyr;filtr:vydejky;sklad:100;"_s);
    QCOMPARE(logMovementSortOfKey(u"prumer"_s), S::Prumer);
    QCOMPARE(logMovementFilterOfKey(u"porlist"_s), F::Porlist);
    // Nothing saved yet: by movement date over every store.
    QCOMPARE(logMovementSortOfKey(QString()), S::DatPoh);
    QCOMPARE(logMovementFilterOfKey(QString()), F::Vses);
}

void TestLogMovementQuery::searchFindsTheFirstRowInTheListsOrder_data()
{
    QTest::addColumn<LogMovementFilter>("filtr");
    QTest::addColumn<int>("sklad");
    QTest::addColumn<LogMovementSort>("sort");
    QTest::addColumn<QString>("text");
    // A label from m_id rather than an id, since ids are known only after the insert.
    QTest::addColumn<QString>("nalezeny"); // empty: none

    using namespace tst_logmovementquery;

    // Both rows of sheet 7 match and share document and day, leaving the diameter to decide: 20
    // comes before 30.
    QTest::newRow("cutting sheet: the smaller diameter first") << F::Vses << 0 << S::Porlist << u"7"_s
                                                               << u"porlist 7 d20"_s;
    QTest::newRow("handling sheet number") << F::Vses << 0 << S::Manlist << u"5"_s << u"manlist 5"_s;
    // The blanks around the typed number must not prevent the match.
    QTest::newRow("movement code with blanks") << F::Vses << 0 << S::Pohyb << u" 71 "_s << u"issue"_s;
    QTest::newRow("document") << F::Vses << 0 << S::Doklad << u"12"_s << u"manlist 5"_s;
    QTest::newRow("delivery note") << F::Vses << 0 << S::Dodlist << u"55"_s << u"sale of store 200"_s;
    // All five rows lie in 202603. Document 11 is the lowest, and of its two rows the one with
    // diameter 20 comes first.
    QTest::newRow("period, the earlier document first") << F::Vses << 0 << S::Obdobi << u"202603"_s
                                                        << u"porlist 7 d20"_s;
    // Two rows have 24.5; over all stores the one with the lower document, 12 against 14, is
    // first.
    QTest::newRow("diameter with the decimal comma") << F::Vses << 0 << S::Prumer << u"24,5"_s << u"manlist 5"_s;
    // The same search limited to store 200 must skip "manlist 5" and return the other row.
    QTest::newRow("diameter in another store is not listed") << F::Vse << 200 << S::Prumer << u"24,5"_s
                                                             << u"sale of store 200"_s;
    // Two rows fall on this day, with documents 12 and 13; the first of them is expected.
    QTest::newRow("date of the day") << F::Vses << 0 << S::DatPoh << u"6.3.2026"_s << u"manlist 5"_s;
    // KUL20 occurs twice and KUL24 once, so three codes begin with KUL2. The first in order is the
    // KUL20 of document 11.
    QTest::newRow("item code is a prefix") << F::Vses << 0 << S::Cvyr << u"KUL2"_s << u"porlist 7 d20"_s;
    QTest::newRow("item code is not a substring") << F::Vses << 0 << S::Cvyr << u"XKUL"_s << u"sale of store 200"_s;
    // Taken as a wildcard, the percent sign would match every code here, since all of them contain
    // UL. Taken literally it matches none.
    QTest::newRow("percent is no wildcard") << F::Vses << 0 << S::Cvyr << u"%UL"_s << QString();
    // Sheet 7 exists in store 100, but its rows have no handling sheet, so the list under this
    // filter does not contain them.
    QTest::newRow("filtered out") << F::Manlist << 100 << S::Porlist << u"7"_s << QString();
    // Text that is no number finds nothing instead of raising an error.
    QTest::newRow("no number") << F::Vses << 0 << S::Doklad << u"abc"_s << QString();
    // March has 31 days, so this must not roll over to the first of April.
    QTest::newRow("no date") << F::Vses << 0 << S::DatPoh << u"32.3.2026"_s << QString();
}

void TestLogMovementQuery::searchFindsTheFirstRowInTheListsOrder()
{
    QFETCH(LogMovementFilter, filtr);
    QFETCH(int, sklad);
    QFETCH(LogMovementSort, sort);
    QFETCH(QString, text);
    QFETCH(QString, nalezeny);
    // For a row that expects no match, the empty label is not in m_id and gives 0, which is also
    // what the search returns for none. A mistyped label would give 0 as well, so keep the labels
    // equal to those in initTestCase. The last 0 of the filter means no delivery note, so filter
    // and store apply.
    QCOMPARE(logMovementFirstMatch({filtr, sklad, 0}, sort, text), m_id.value(nalezeny, 0));
}

QTEST_MAIN(TestLogMovementQuery)
#include "tst_logmovementquery.moc"
