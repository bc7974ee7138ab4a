/*
 * Runs the conditions built by PodminkaZVyctu and PodminkaIntervalu as real queries and compares
 * the codes of the rows that come back. One table is created and filled before the first test, and
 * the tests only read it, so their data rows do not depend on each other. Both tests pass their
 * condition to selected(), which appends its text to a query and binds its values.
 */
#include "core/PodminkaZVyctu.h"
#include "db/QZ_U_DATA.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

// List conditions run with their bound values on both engines.
class TestPodminkaZVyctuDb : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void selectsTheListedRows_data();
    void selectsTheListedRows();
    void rangeSelectsItsRows_data();
    void rangeSelectsItsRows();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    // The codes of the rows the condition selects, in order.
    static QList<int> selected(const SqlPodminka &podminka);
    TestDatabase m_database;
};

namespace {
const Schema::Table Vycet{u"zkouska_vycet"_s,
                          {{u"id"_s, Schema::Type::Identity},
                           {u"kod"_s, Schema::Type::Integer},
                           {u"nazev"_s, Schema::Type::Text, 20}},
                          {}};
}

void TestPodminkaZVyctuDb::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // The statements are made for the dialect of the connected engine, so the connection has to
    // exist before this point.
    for (const QString &statement : Schema::createStatements(Vycet, TQZ_F_DATA::instance().dialect()))
        Sql::exec(db(), statement);
    // The position in this list gives the code: O'Neil is row 6 and the empty text is row 7.
    // Inserting or moving a name changes the rows expected by the data tables below.
    const QStringList names = {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"O'Neil"_s, u""_s,
                               u"H"_s, u"I"_s, u"J"_s, u"K"_s, u"L"_s};
    for (int kod = 1; kod <= names.size(); ++kod)
        Sql::exec(db(), u"insert into zkouska_vycet (kod, nazev) values (?, ?)"_s, {kod, names.at(kod - 1)});
}

QList<int> TestPodminkaZVyctuDb::selected(const SqlPodminka &podminka)
{
    // The condition is either empty or starts with " and ", so "where 1 = 1" keeps the statement
    // valid in both cases. The ordering makes the result comparable with a fixed list.
    QSqlQuery query =
        Sql::exec(db(), u"select kod from zkouska_vycet where 1 = 1"_s + podminka.text + u" order by kod"_s, podminka.hodnoty);
    QList<int> found;
    while (query.next())
        found.append(query.value(0).toInt());
    return found;
}

void TestPodminkaZVyctuDb::selectsTheListedRows_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("kody");
    QTest::newRow("value and range") << "kod" << "N" << "3,5-9" << QList<int>{3, 5, 6, 7, 8, 9};
    QTest::newRow("range from zero") << "kod" << "N" << "-2" << QList<int>{1, 2};
    // With nothing after the dash the condition is an equality, so rows 11 and 12 are not
    // selected.
    QTest::newRow("open range is one value") << "kod" << "N" << "10-" << QList<int>{10};
    // The column holds whole numbers, yet the bounds must not be rounded: 1.5 to 3.5 covers 2 and
    // 3, while a lower bound cut to 1 would add row 1.
    QTest::newRow("decimal bounds") << "kod" << "N" << "1.5-3.5" << QList<int>{2, 3};
    QTest::newRow("decimal value") << "kod" << "N" << "2.5,4" << QList<int>{4};
    QTest::newRow("empty list") << "kod" << "N" << " " << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    QTest::newRow("text range") << "nazev" << "C" << "B-D,K" << QList<int>{2, 3, 4, 11};
    QTest::newRow("apostrophe in a value") << "nazev" << "C" << "O'Neil" << QList<int>{6};
    // A missing lower bound of a text range is the empty string, which sorts before A, so row 7
    // with its empty name is found too.
    QTest::newRow("empty text up to A") << "nazev" << "C" << "-A" << QList<int>{1, 7};
}

void TestPodminkaZVyctuDb::selectsTheListedRows()
{
    QFETCH(QString, field);
    QFETCH(QString, type);
    QFETCH(QString, list);
    QFETCH(QList<int>, kody);
    const SqlPodminka podminka = PodminkaZVyctu(field, type, list);
    QCOMPARE(selected(podminka), kody);
}

// A range "od - do" alone, with its prefix.
void TestPodminkaZVyctuDb::rangeSelectsItsRows_data()
{
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QList<int>>("kody");
    QTest::newRow("both bounds") << "4" << "6" << QList<int>{4, 5, 6};
    QTest::newRow("equal bounds") << "7" << "7" << QList<int>{7};
    // An empty upper bound selects the lower value alone, the same as "7-" in a list.
    QTest::newRow("no upper bound") << "7" << "" << QList<int>{7};
    QTest::newRow("no lower bound") << "" << "2" << QList<int>{1, 2};
    // A blank bound counts as missing, and with both missing the rows are not restricted.
    QTest::newRow("no bounds") << " " << "" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
}

void TestPodminkaZVyctuDb::rangeSelectsItsRows()
{
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QList<int>, kody);
    const SqlPodminka podminka = PodminkaIntervalu(u" and "_s, u"kod"_s, low, u"N"_s, high);
    QCOMPARE(selected(podminka), kody);
}

QTEST_GUILESS_MAIN(TestPodminkaZVyctuDb)
#include "tst_podminkazvyctu_db.moc"
