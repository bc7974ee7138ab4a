/*
 * Writes rows through RowIO, reads them back and compares them, using one scratch table with a
 * column of each kind the tests need. Typed and Texts bind the same columns to native values and
 * to Czech-formatted text through lists of pointers to their members. init() builds the table anew
 * before every test and data row, so a test may drop a column or leave rows behind. The last tests
 * use the same table for RecordStore::najdi(), which positions a key in an ordered list.
 */
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "records/RecordStore.h"
#include "records/RowIO.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

// The row reader and writer on a small table of their own, on both engines.
class TestRowIO : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void typedRowRoundTrips();
    void textRowRoundTrips();
    void updateOfDeletedRowRaises();
    void updateManyWritesEachRow();
    void updateManyOfDeletedRowRaises();
    void insertManyStoresAsInsert_data();
    void insertManyStoresAsInsert();
    void insertManyOfDifferentFieldsRaises();
    void missingLiveColumn_data();
    void missingLiveColumn();
    void missingRowColumn_data();
    void missingRowColumn();
    void resultReaderReadsEveryRow();
    void najdiPositions_data();
    void najdiPositions();
    void najdiOnEmptyTableKeepsKey();

private:
    // Looked up at each call, because the connection exists only after initTestCase().
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    TestDatabase m_database;
};

namespace
{
using Schema::Type;
// The column novy must stay last: olderVersion() removes the last column, and missingLiveColumn()
// takes the last field to be the one without a column.
const Schema::Table Vzor{QStringLiteral("vzor"),
                         {{QStringLiteral("id"), Type::Identity},
                          {QStringLiteral("kod"), Type::Text, 20},
                          {QStringLiteral("pocet"), Type::Integer},
                          {QStringLiteral("velky"), Type::BigInt},
                          {QStringLiteral("castka"), Type::Money},
                          {QStringLiteral("mnoz"), Type::Float},
                          {QStringLiteral("kdy"), Type::DateTime},
                          {QStringLiteral("zapnuto"), Type::Flag},
                          {QStringLiteral("soubor"), Type::Blob},
                          {QStringLiteral("text"), Type::LongText},
                          {QStringLiteral("novy"), Type::Text, 10, 0, QStringLiteral("1.2.0.0")}},
                         {}};

// Holds each column in its native type, with defaults that stand for an unset row.
struct Typed {
    qint64 id = 0;
    QString kod;
    int pocet = 0;
    qint64 velky = 0;
    Money castka;
    double mnoz = 0;
    QDateTime kdy;
    bool zapnuto = false;
    QByteArray soubor;
    QString text;
    QString novy;

    // The list points at this object's members, so it is valid only while the object stays where
    // it is. Values changed later are seen through a list made earlier, which missingLiveColumn()
    // uses; a copy of the struct needs a list of its own.
    RowIO::Fields pole()
    {
        return {{QStringLiteral("id"), &id},         {QStringLiteral("kod"), &kod},
                {QStringLiteral("pocet"), &pocet},   {QStringLiteral("velky"), &velky},
                {QStringLiteral("castka"), &castka}, {QStringLiteral("mnoz"), &mnoz},
                {QStringLiteral("kdy"), &kdy},       {QStringLiteral("zapnuto"), &zapnuto},
                {QStringLiteral("soubor"), &soubor}, {QStringLiteral("text"), &text},
                {QStringLiteral("novy"), &novy}};
    }
};

// Holds the columns as the text a form would show. The blob and the long text have no field here,
// yet Strict accepts the list: it asks for a column for each field, not a field for each column.
struct Texts {
    QString id, kod, pocet, velky, castka, mnoz, kdy, zapnuto, novy;

    RowIO::Fields pole()
    {
        return {{QStringLiteral("id"), &id},         {QStringLiteral("kod"), &kod},
                {QStringLiteral("pocet"), &pocet},   {QStringLiteral("velky"), &velky},
                {QStringLiteral("castka"), &castka}, {QStringLiteral("mnoz"), &mnoz},
                {QStringLiteral("kdy"), &kdy},       {QStringLiteral("zapnuto"), &zapnuto},
                {QStringLiteral("novy"), &novy}};
    }
};

// Values chosen to show loss on the way to the database and back. The id stays 0 until an insert
// returns one.
Typed fullRow()
{
    Typed row;
    row.kod = QStringLiteral("Žluťoučký 'kůň'");
    row.pocet = -123456;
    // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would
    // change it.
    row.velky = Q_INT64_C(9007199254740993);
    row.castka = *Money::fromDecimalText(QStringLiteral("-12345678.9012"));
    // Exact in binary, so the values can be compared for equality.
    row.mnoz = 1.125;
    row.kdy = QDateTime(QDate(2026, 2, 28), QTime(13, 14, 15, 678));
    row.zapnuto = true;
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end.
    row.soubor = QByteArray("\x00\x01\xff\xfePK", 6);
    // The letter takes two bytes in UTF-8, so the stored text is 10000 bytes long.
    row.text = QString(5000, u'ř');
    row.novy = QStringLiteral("nový");
    return row;
}

// A failed QCOMPARE returns only from this helper. Callers have to ask QTest::currentTestFailed()
// themselves, or they would go on with wrong data.
void compareRows(const Typed &read, const Typed &expected)
{
    QCOMPARE(read.id, expected.id);
    QCOMPARE(read.kod, expected.kod);
    QCOMPARE(read.pocet, expected.pocet);
    QCOMPARE(read.velky, expected.velky);
    QCOMPARE(read.castka.toDecimalText(), expected.castka.toDecimalText());
    QCOMPARE(read.mnoz, expected.mnoz);
    QCOMPARE(read.kdy, expected.kdy);
    QCOMPARE(read.zapnuto, expected.zapnuto);
    QCOMPARE(read.soubor, expected.soubor);
    QCOMPARE(read.text, expected.text);
    QCOMPARE(read.novy, expected.novy);
}

QSqlRecord rowOf(qint64 id)
{
    QSqlQuery query = Sql::exec(TQZ_F_DATA::instance().Connection(),
                                QStringLiteral("select * from vzor where id = ?"), {id});
    // A missing row gives an empty record instead of a failure here.
    if (!query.next())
        return {};
    return query.record();
}

// Works whether or not the table exists, and takes the statements for the engine in use, since the
// column types differ between the two.
void recreate(const Schema::Table &table)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    Sql::exec(db, QStringLiteral("drop table if exists ") + table.name);
    for (const QString &statement : Schema::createStatements(table, TQZ_F_DATA::instance().dialect()))
        Sql::exec(db, statement);
}

// The description as an older database has it: without its newest column.
Schema::Table olderVersion()
{
    // Works on a copy; Vzor itself keeps describing the newest column.
    Schema::Table older = Vzor;
    older.columns.pop_back();
    return older;
}
} // namespace

void TestRowIO::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
}

void TestRowIO::init()
{
    // Clears the rows and also brings back the column that missingLiveColumn() leaves out.
    recreate(Vzor);
}

void TestRowIO::typedRowRoundTrips()
{
    Typed written = fullRow();
    // The field id is 0 at this point, but the column is an identity: the database assigns the
    // number and insert() returns it.
    written.id = RowIO::insert(db(), Vzor, written.pole(), RowIO::Matching::Strict);
    QVERIFY(written.id > 0);

    Typed read;
    RowIO::read(rowOf(written.id), Vzor, read.pole(), RowIO::Matching::Strict);
    compareRows(read, written);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(read.zapnuto, true);

    // The update goes from set values to a tiny amount, false and a null date, so a column left
    // out of the statement would show its old value. Raw 5 is 0.0005, as an amount has four
    // decimals.
    read.castka = Money::fromRaw(5);
    read.zapnuto = false;
    read.kdy = QDateTime();
    RowIO::update(db(), Vzor, read.id, read.pole(), RowIO::Matching::Strict);
    Typed again;
    RowIO::read(rowOf(written.id), Vzor, again.pole(), RowIO::Matching::Strict);
    QCOMPARE(again.castka.toDecimalText(), QStringLiteral("0.0005"));
    QCOMPARE(again.zapnuto, false);
    QVERIFY(!again.kdy.isValid());
    // Still one row: the update changed it and did not add another.
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from vzor")).toInt(), 1);
}

void TestRowIO::textRowRoundTrips()
{
    Texts written;
    written.kod = QStringLiteral("A1");
    written.pocet = QStringLiteral("42");
    // An empty text in a number field must come back empty and not as "0".
    written.velky = QString();
    // Texts use the decimal comma and dates with the day first and no leading zeros. They must
    // read back in exactly the same form.
    written.castka = QStringLiteral("1234,5");
    written.mnoz = QStringLiteral("0,25");
    written.kdy = QStringLiteral("3.1.2026 7:05:09");
    written.zapnuto = QStringLiteral("True");
    written.novy = QStringLiteral("x");
    const qint64 id = RowIO::insert(db(), Vzor, written.pole(), RowIO::Matching::Strict);

    Texts read;
    RowIO::read(rowOf(id), Vzor, read.pole(), RowIO::Matching::Strict);
    QCOMPARE(read.id, QString::number(id));
    QCOMPARE(read.pocet, QStringLiteral("42"));
    QCOMPARE(read.velky, QString());
    QCOMPARE(read.castka, QStringLiteral("1234,5"));
    QCOMPARE(read.mnoz, QStringLiteral("0,25"));
    QCOMPARE(read.kdy, QStringLiteral("3.1.2026 7:05:09"));
    QCOMPARE(read.zapnuto, QStringLiteral("True"));

    // Lower case is accepted on writing, and reading gives the one form "False".
    read.zapnuto = QStringLiteral("false");
    // A date without a time reads back without one, so midnight is not shown.
    read.kdy = QStringLiteral("3.1.2026");
    RowIO::update(db(), Vzor, id, read.pole(), RowIO::Matching::Strict);
    RowIO::read(rowOf(id), Vzor, read.pole(), RowIO::Matching::Strict);
    QCOMPARE(read.zapnuto, QStringLiteral("False"));
    QCOMPARE(read.kdy, QStringLiteral("3.1.2026"));

    // Text that is not a number must raise rather than be stored as 0.
    read.pocet = QStringLiteral("dvanáct");
    QVERIFY_THROWS_EXCEPTION(VelorError, RowIO::update(db(), Vzor, id, read.pole(), RowIO::Matching::Strict));
}

void TestRowIO::updateOfDeletedRowRaises()
{
    Typed row = fullRow();
    row.id = RowIO::insert(db(), Vzor, row.pole(), RowIO::Matching::Strict);
    Sql::exec(db(), QStringLiteral("delete from vzor where id = ?"), {row.id});
    // An update that meets no row must raise, or the user's change would be lost without a word.
    QVERIFY_THROWS_EXCEPTION(VelorError,
                             RowIO::update(db(), Vzor, row.id, row.pole(), RowIO::Matching::Strict));
    // Tolerant forgives missing columns only; a row that does not exist, here id 0, raises all the
    // same.
    QVERIFY_THROWS_EXCEPTION(VelorError, RowIO::update(db(), Vzor, 0, row.pole(), RowIO::Matching::Tolerant));
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from vzor")).toInt(), 0);
}

void TestRowIO::updateManyWritesEachRow()
{
    // Three rows, the first two written together with values of every type
    // (a null date among them), the third left alone.
    std::vector<Typed> rows(3, fullRow());
    for (Typed &row : rows)
        row.id = RowIO::insert(db(), Vzor, row.pole(), RowIO::Matching::Strict);
    // A copy of the third row with its id, to compare against after the other two are written.
    const Typed untouched = rows[2];
    rows[0].kod = QStringLiteral("první");
    rows[0].castka = Money::fromRaw(-7);
    rows[0].kdy = QDateTime();
    rows[0].zapnuto = false;
    rows[1].pocet = 7;
    rows[1].mnoz = -0.5;
    // Two bytes, zero and "x"; the length keeps the constructor from stopping at the zero.
    rows[1].soubor = QByteArray("\x00x", 2);
    rows[1].text = QStringLiteral("druhý");
    // The field lists point into the vector, so it must not grow between pole() and the end of
    // this call.
    RowIO::updateMany(db(), Vzor, {{rows[0].id, rows[0].pole()}, {rows[1].id, rows[1].pole()}},
                      RowIO::Matching::Strict);

    // Reading all three rows shows that each value reached its own row and that the third row was
    // not touched.
    for (const Typed &expected : {rows[0], rows[1], untouched}) {
        Typed read;
        RowIO::read(rowOf(expected.id), Vzor, read.pole(), RowIO::Matching::Strict);
        compareRows(read, expected);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestRowIO::updateManyOfDeletedRowRaises()
{
    std::vector<Typed> rows(2, fullRow());
    for (Typed &row : rows)
        row.id = RowIO::insert(db(), Vzor, row.pole(), RowIO::Matching::Strict);
    // The first row still exists, so this checks that one missing row among several is enough to
    // raise.
    Sql::exec(db(), QStringLiteral("delete from vzor where id = ?"), {rows[1].id});
    QVERIFY_THROWS_EXCEPTION(VelorError, RowIO::updateMany(db(), Vzor,
                                                           {{rows[0].id, rows[0].pole()}, {rows[1].id, rows[1].pole()}},
                                                           RowIO::Matching::Strict));
}

void TestRowIO::insertManyStoresAsInsert_data()
{
    QTest::addColumn<int>("count");
    // Mixing full and unset rows matters because rows written together share one column list,
    // while their values differ in type and in being null.
    QTest::addColumn<int>("setRow"); // the row with values in every field; -1 none, -2 every row
    QTest::newRow("no row sets a field") << 3 << -1;
    QTest::newRow("one row sets every field") << 3 << 1;
    QTest::newRow("every row sets every field") << 3 << -2;
    // With 250 rows the insert has to be split. Row 200 is the only full one, so the rows before
    // and after it hold only unset values.
    QTest::newRow("more rows than a statement takes, one set") << 250 << 200;
    QTest::newRow("more rows than a statement takes, none set") << 250 << -1;
}

// Rows inserted together store, column by column, what inserting each alone
// stores: an unset field its empty text, 0 or null alike, whether or not
// another row sets it.
void TestRowIO::insertManyStoresAsInsert()
{
    QFETCH(int, count);
    QFETCH(int, setRow);
    std::vector<Typed> rows(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        if (setRow == -2 || i == setRow) {
            rows[static_cast<std::size_t>(i)] = fullRow();
            // Gives each full row its own number, so rows stored in another order would show in
            // the comparison.
            rows[static_cast<std::size_t>(i)].pocet = i;
        }
    // Lists the table's values in id order, each with its type name, so that an empty text, a 0
    // and a null stay distinct. The id is left out because numbering may continue after the delete
    // below, and the two runs would then differ.
    const auto stored = [] {
        QStringList values;
        QSqlQuery query = Sql::exec(
            db(), QStringLiteral("select kod, pocet, velky, castka, mnoz, kdy, zapnuto, soubor, text, novy from vzor "
                                 "order by id"));
        while (query.next())
            for (int i = 0; i < query.record().count(); ++i)
                values << (query.isNull(i) ? QStringLiteral("null")
                                           : QString::fromLatin1(query.value(i).metaType().name()) + u':' +
                                                 query.value(i).toString());
        return values;
    };
    for (Typed &row : rows)
        RowIO::insert(db(), Vzor, row.pole(), RowIO::Matching::Strict);
    const QStringList alone = stored();
    Sql::exec(db(), QStringLiteral("delete from vzor"));

    // The lists point into rows, which is not resized after this.
    std::vector<RowIO::Fields> fields;
    for (Typed &row : rows)
        fields.push_back(row.pole());
    RowIO::insertMany(db(), Vzor, fields, RowIO::Matching::Strict);
    QCOMPARE(stored(), alone);
    // Ten columns for each row, 30 values for three rows and 2500 for 250. Without this check two
    // empty results would count as equal.
    QCOMPARE(alone.size(), count * 10);
}

// The rows of one call must all list the same fields. Here the second has ten and the first
// eleven; the call raises and stores nothing, not even the first row.
void TestRowIO::insertManyOfDifferentFieldsRaises()
{
    Typed first = fullRow();
    Typed second = fullRow();
    std::vector<RowIO::Fields> rows{first.pole(), second.pole()};
    rows.back().pop_back();
    QVERIFY_THROWS_EXCEPTION(VelorError, RowIO::insertMany(db(), Vzor, rows, RowIO::Matching::Strict));
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from vzor")).toInt(), 0);
}

void TestRowIO::missingLiveColumn_data()
{
    QTest::addColumn<bool>("tolerant");
    QTest::addColumn<bool>("guarded");
    QTest::addColumn<bool>("raises");
    // The field novy has no column in the live table. Strict raises for it unless the field is
    // marked guarded, while Tolerant skips it without a mark.
    QTest::newRow("strict") << false << false << true;
    QTest::newRow("strict, guarded field") << false << true << false;
    QTest::newRow("tolerant") << true << false << false;
}

// A database of an older version lacks the newest column: the writer sets the
// other columns, unless the class requires the column.
void TestRowIO::missingLiveColumn()
{
    QFETCH(bool, tolerant);
    QFETCH(bool, guarded);
    QFETCH(bool, raises);
    // Replaces the table init() has just made, while the calls below still pass the full
    // description Vzor. The code under test has to notice the difference from the live table.
    recreate(olderVersion());
    Typed row = fullRow();
    RowIO::Fields fields = row.pole();
    // The last field is novy, the one whose column is gone.
    fields.back().guarded = guarded;
    const RowIO::Matching matching = tolerant ? RowIO::Matching::Tolerant : RowIO::Matching::Strict;
    if (raises) {
        QVERIFY_THROWS_EXCEPTION(VelorError, RowIO::insert(db(), Vzor, fields, matching));
        return;
    }
    row.id = RowIO::insert(db(), Vzor, fields, matching);
    // The existing field list points at row, so the update writes the 7 without a new list.
    row.pocet = 7;
    RowIO::update(db(), Vzor, row.id, fields, matching);
    Typed read;
    // A text that is in no row: finding it afterwards proves that the reader left the field alone
    // instead of clearing it.
    read.novy = QStringLiteral("beze změny");
    RowIO::Fields readFields = read.pole();
    readFields.back().guarded = guarded;
    RowIO::read(rowOf(row.id), Vzor, readFields, matching);
    QCOMPARE(read.pocet, 7);
    QCOMPARE(read.kod, row.kod);
    QCOMPARE(read.novy, QStringLiteral("beze změny"));
}

void TestRowIO::missingRowColumn_data()
{
    QTest::addColumn<bool>("tolerant");
    QTest::addColumn<bool>("resultReader");
    // Both ways of reading, from a record and through a result reader, must treat a missing column
    // alike.
    QTest::newRow("strict, record") << false << false;
    QTest::newRow("tolerant, record") << true << false;
    QTest::newRow("strict, result reader") << false << true;
    QTest::newRow("tolerant, result reader") << true << true;
}

void TestRowIO::missingRowColumn()
{
    QFETCH(bool, tolerant);
    QFETCH(bool, resultReader);
    Typed row = fullRow();
    row.id = RowIO::insert(db(), Vzor, row.pole(), RowIO::Matching::Strict);
    // An archive's row: fewer columns, names in capitals.
    QSqlQuery query = Sql::exec(db(), QStringLiteral("select id as \"ID\", kod as \"KOD\" from vzor"));
    QVERIFY(query.next());
    Typed read;
    // The result has no such column, so the tolerant reader must leave this 99 in place.
    read.pocet = 99;
    const RowIO::Matching matching = tolerant ? RowIO::Matching::Tolerant : RowIO::Matching::Strict;
    // Bound once to the members of read. Missing columns are reported only by read(), so the
    // constructor stands outside the check for the exception.
    RowIO::ResultReader reader(Vzor.name, read.pole(), matching);
    const auto readRow = [&] {
        if (resultReader)
            reader.read(query);
        else
            RowIO::read(query.record(), Vzor, read.pole(), matching);
    };
    if (!tolerant) {
        QVERIFY_THROWS_EXCEPTION(VelorError, readRow());
        return;
    }
    readRow();
    QCOMPARE(read.kod, row.kod);
    QCOMPARE(read.pocet, 99);
}

// A result read row by row through one reader gives each row as reading its
// record does: values of every type, and nulls after values.
void TestRowIO::resultReaderReadsEveryRow()
{
    Typed first = fullRow();
    RowIO::insert(db(), Vzor, first.pole(), RowIO::Matching::Strict);
    Typed second;
    second.kod = QStringLiteral("B");
    second.pocet = 7;
    RowIO::insert(db(), Vzor, second.pole(), RowIO::Matching::Strict);
    // An insert stores an unset text as an empty text, so the nulls are put in by a direct
    // statement. They sit in the middle row, between two full ones.
    Sql::exec(db(), QStringLiteral("update vzor set kod = null, castka = null, kdy = null where kod = 'B'"));
    RowIO::insert(db(), Vzor, first.pole(), RowIO::Matching::Strict);

    QSqlQuery query = Sql::exec(db(), QStringLiteral("select * from vzor order by id"));
    Typed read;
    // One reader fills the same object for all rows, so values left over from the row before would
    // show up.
    RowIO::ResultReader reader(Vzor.name, read.pole(), RowIO::Matching::Strict);
    int rows = 0;
    while (query.next()) {
        reader.read(query);
        // A fresh object for each row, so the record reader's result cannot carry anything over.
        Typed expected;
        RowIO::read(query.record(), Vzor, expected.pole(), RowIO::Matching::Strict);
        compareRows(read, expected);
        if (QTest::currentTestFailed())
            return;
        ++rows;
        // Nulls after a full row must reset the fields: text to empty, the amount to zero and the
        // date to invalid. The column that is not null still gives its 7.
        if (rows == 2) {
            QCOMPARE(read.kod, QString());
            QCOMPARE(read.castka.toDecimalText(), Money().toDecimalText());
            QVERIFY(!read.kdy.isValid());
            QCOMPARE(read.pocet, 7);
        } else {
            QCOMPARE(read.kod, first.kod);
            QCOMPARE(read.kdy, first.kdy);
        }
    }
    // Makes sure the loop ran, as its checks would pass unseen on an empty result.
    QCOMPARE(rows, 3);
}

void TestRowIO::najdiPositions_data()
{
    QTest::addColumn<QString>("sought");
    QTest::addColumn<QString>("found");
    QTest::newRow("exact") << "B"
                           << "B";
    // "BA" sorts after B and before C, so the next code, C, is found.
    QTest::newRow("between") << "BA"
                             << "C";
    // No code is at or after "ZZ", so the search takes the first row of the list.
    QTest::newRow("beyond the last lands on the first") << "ZZ"
                                                        << "A";
    // Bound as a value, the text lands on A whether it sorts before A or after C. Pasted into the
    // statement, its apostrophe would end the literal early.
    QTest::newRow("apostrophe is a value") << "' or 1=1 --"
                                           << "A";
}

void TestRowIO::najdiPositions()
{
    QFETCH(QString, sought);
    QFETCH(QString, found);
    // Inserted out of order, so the expected results depend on the order clause and not on the
    // order of storing.
    for (const char *kod : {"C", "A", "B"}) {
        Typed row;
        row.kod = QString::fromLatin1(kod);
        RowIO::insert(db(), Vzor, row.pole(), RowIO::Matching::Strict);
    }
    QString key = QStringLiteral("před");
    // The arguments are the table, the list's filter, the condition for the position, the order
    // and a callback that receives the row found. With an empty filter the condition has to bring
    // its own "where"; with a filter, as below, it continues with "and".
    const bool hit = RecordStore::najdi(
        Vzor.name, {}, {QStringLiteral("where kod >= ?"), {sought}}, QStringLiteral("order by kod"),
        [&](const QSqlRecord &r) { key = r.value(QStringLiteral("kod")).toString(); });
    QVERIFY(hit);
    QCOMPARE(key, found);

    // The list's filter is kept in both steps.
    key.clear();
    RecordStore::najdi(Vzor.name, {QStringLiteral("where kod <> ?"), {QStringLiteral("A")}},
                       {QStringLiteral("and kod >= ?"), {QStringLiteral("ZZ")}},
                       QStringLiteral("order by kod"),
                       [&](const QSqlRecord &r) { key = r.value(QStringLiteral("kod")).toString(); });
    // No code reaches "ZZ", so the second step takes the first row of the list. With the filter
    // still applied that is B; without it, it would be A.
    QCOMPARE(key, QStringLiteral("B"));
}

// With no row at all, both steps find nothing: najdi() returns false and does not call the
// callback, so the caller's key keeps its old value.
void TestRowIO::najdiOnEmptyTableKeepsKey()
{
    QString key = QStringLiteral("před");
    const bool hit =
        RecordStore::najdi(Vzor.name, {}, {QStringLiteral("where kod >= ?"), {QStringLiteral("A")}},
                           QStringLiteral("order by kod"),
                           [&](const QSqlRecord &r) { key = r.value(QStringLiteral("kod")).toString(); });
    QVERIFY(!hit);
    QCOMPARE(key, QStringLiteral("před"));
}

// Needs no GUI application. The .moc include that follows supplies the meta-object code for the
// class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestRowIO)
#include "tst_rowio.moc"
