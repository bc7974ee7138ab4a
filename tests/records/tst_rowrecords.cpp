/*
 * Exercises record reader and writer pairs against a live database and against hand-built text
 * rows. Most data travels one way: a record is filled, its writer puts it into an edit buffer,
 * RowIO posts the buffer, the row is selected again and the reader rebuilds a record to compare.
 * The helpers in the anonymous namespace carry out these steps, and a map from table name to check
 * drives the data-driven test. All tests share one database, whose listed tables are emptied
 * before each test. A test that changes a table's columns must therefore put them back before it
 * ends.
 */
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "records/RowIO.h"
#include "records/TRec_Cis20.h"
#include "records/TRec_Cis24.h"
#include "records/TRec_Cis25.h"
#include "records/TRec_Cis99.h"
#include "records/TRec_Cisnn.h"
#include "records/TRec_DodFak.h"
#include "records/TRec_DodFakPol.h"
#include "records/TRec_Msklad.h"
#include "records/TRec_PorezList.h"
#include "records/TRec_PorezPol.h"
#include "records/TRec_ProtokTiskDok.h"
#include "records/TRec_RPohyby.h"
#include "records/TRec_Rsklad.h"
#include "records/TRec_Verze.h"
#include "db/Tabulky.h"
#include "tests/records/RoundTrip.h"
#include "tests/support/TestDatabase.h"

#include <QSqlField>
#include <QTest>
#include <functional>
#include <map>

// The row records with their readers and writers on both engines: the
// writer fills an edit buffer of the live table, the caller posts it, the
// reader takes the row back.
class TestRowRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void fullRowRoundTrips_data();
    void fullRowRoundTrips();
    void editOfExistingRow();
    void olderTableLosesNothingElse();
    void readerMatchesLowerCasedNamesOnly();
    void quantityTextThatIsNoNumber();
    void quantityKeepsItsTextForm_data();
    void quantityKeepsItsTextForm();
    void discountRateIsWrittenAsMoney();
    void zeroDateAndIdentity();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    TestDatabase m_database;
};

namespace
{
// The tables emptied before each test. A table that a test writes to belongs here, otherwise its
// rows stay behind and row counts in other tests go wrong.
const QStringList Tables{Tab_cis20,         Tab_cis21,     Tab_cis22,     Tab_cis23,
                         Tab_cis24,         Tab_cis25,     Tab_cis99,     Tab_rsklad,
                         Tab_rpohyby,       Tab_porezlist, Tab_porezpol,  Tab_msklad,
                         Tab_protoktiskdok, Tab_DodFak,    Tab_DodFakPol, Tab_versions};

// Gives an empty record when no row has this id. A reader finds no columns in it, so a missing row
// shows up as cleared fields, not as an error here.
QSqlRecord readRow(const QString &table, qint64 id)
{
    QSqlQuery query =
        Sql::exec(TQZ_F_DATA::instance().Connection(),
                  QStringLiteral("select * from ") + table + QStringLiteral(" where id = ?"), {id});
    return query.next() ? query.record() : QSqlRecord();
}

// Posts a new row and returns the id the database gave it. A writer that returns false ends in an
// exception, because QVERIFY returns without a value and cannot be used in a function that returns
// one.
qint64 appendRow(const QString &table, const std::function<bool(QSqlRecord &)> &writer)
{
    QSqlRecord buffer = RowIO::emptyRow(TQZ_F_DATA::instance().Connection(), RowIO::table(table));
    if (!writer(buffer))
        throw std::runtime_error("writer failed");
    return RowIO::insertRow(TQZ_F_DATA::instance().Connection(), RowIO::table(table), buffer);
}

// Every field of a full record written through the writer, posted, and read
// back through the reader.
template <class R>
std::function<void()> rowRoundTrip(const QString &table, bool (*reader)(const QSqlRecord &, R &),
                                bool (*writer)(QSqlRecord &, const R &))
{
    // Captured by copy, since the check is kept in a static map and runs long after the table name
    // and function pointers passed in have gone.
    return [=] {
        R written;
        RoundTrip::fill(PoleVety(written), table);
        // Set after the fill, so that the id surely holds a known value. The check below that the
        // new row has another id then shows that the writer does not pass the record's id on.
        written.id = 999999;
        const qint64 id = appendRow(table, [&](QSqlRecord &buffer) { return writer(buffer, written); });
        QVERIFY(id != written.id);
        R read;
        QVERIFY(reader(readRow(table, id), read));
        QCOMPARE(read.id, id);
        // The ids differ on purpose, so they are left out of the comparison. The read id was
        // already compared with the one the insert returned.
        const QStringList skipped{QStringLiteral("id")};
        QCOMPARE(RoundTrip::texts(PoleVety(read), skipped), RoundTrip::texts(PoleVety(written), skipped));
    };
}

const std::map<QString, std::function<void()>> &rowRoundTrips()
{
    // Built once, on the first call. The data function and the test both use this map, so a tag
    // taken from it has an entry and at() does not throw. A new record type needs one line here
    // and its table in Tables.
    static const std::map<QString, std::function<void()>> all{
        {QStringLiteral("cis20"), rowRoundTrip<TRec_Cis20>(Tab_cis20, NactiVetuCis20, ZapisVetuCis20)},
        {QStringLiteral("cis21"), rowRoundTrip<TRec_Cisnn>(Tab_cis21, NactiVetuCisnn, ZapisVetuCisnn)},
        {QStringLiteral("cis22"), rowRoundTrip<TRec_Cisnn>(Tab_cis22, NactiVetuCisnn, ZapisVetuCisnn)},
        {QStringLiteral("cis23"), rowRoundTrip<TRec_Cisnn>(Tab_cis23, NactiVetuCisnn, ZapisVetuCisnn)},
        {QStringLiteral("cis24"), rowRoundTrip<TRec_Cis24>(Tab_cis24, NactiVetuCis24, ZapisVetuCis24)},
        {QStringLiteral("cis25"), rowRoundTrip<TRec_Cis25>(Tab_cis25, NactiVetuCis25, ZapisVetuCis25)},
        {QStringLiteral("cis99"), rowRoundTrip<TRec_Cis99>(Tab_cis99, NactiVetuCis99, ZapisVetuCis99)},
        {QStringLiteral("rsklad"), rowRoundTrip<TRec_Rsklad>(Tab_rsklad, NactiVetuRsklad, ZapisVetuRsklad)},
        {QStringLiteral("rpohyby"), rowRoundTrip<TRec_RPohyby>(Tab_rpohyby, NactiVetuRPohyby, ZapisVetuRPohyby)},
        {QStringLiteral("porezlist"),
         rowRoundTrip<TRec_PorezList>(Tab_porezlist, NactiVetuPorezList, ZapisVetuPorezList)},
        {QStringLiteral("porezpol"),
         rowRoundTrip<TRec_PorezPol>(Tab_porezpol, NactiVetuPorezPol, ZapisVetuPorezPol)},
        {QStringLiteral("msklad"), rowRoundTrip<TRec_Msklad>(Tab_msklad, NactiVetuMsklad, ZapisVetuMsklad)},
        {QStringLiteral("protoktiskdok"),
         rowRoundTrip<TRec_ProtokTiskDok>(Tab_protoktiskdok, NactiVetuProtokTiskDok, ZapisVetuProtokTiskDok)},
        {QStringLiteral("dodfak"), rowRoundTrip<TRec_DodFak>(Tab_DodFak, NactiVetuDodFak, ZapisVetuDodFak)},
        {QStringLiteral("dodfakpol"),
         rowRoundTrip<TRec_DodFakPol>(Tab_DodFakPol, NactiVetuDodFakPol, ZapisVetuDodFakPol)},
        {QStringLiteral("versions"), rowRoundTrip<TRec_Verze>(Tab_versions, NactiVetuVerze, ZapisVetuVerze)},
    };
    return all;
}

// Drops the table with its rows and creates it again from a copy of the schema entry, less the
// named columns. The name must be known to the schema, as the lookup result is dereferenced at
// once. An empty list brings all columns back.
void recreateRowTableWithout(const QString &tableName, const QStringList &dropped)
{
    Schema::Table older = *Schema::table(tableName);
    std::erase_if(older.columns, [&](const Schema::Column &c) { return dropped.contains(c.name); });
    // An index over a dropped column could not be created, so the copy carries no indexes.
    older.indexes.clear();
    Sql::exec(TQZ_F_DATA::instance().Connection(), QStringLiteral("drop table ") + tableName);
    for (const QString &statement : Schema::createStatements(older, TQZ_F_DATA::instance().dialect()))
        Sql::exec(TQZ_F_DATA::instance().Connection(), statement);
}

// A dataset row of text columns, as an archive file gives it.
QSqlRecord textRow(const QList<QPair<QString, QString>> &columns)
{
    // Column names keep their case and order, and each value stays a string, so the reader has to
    // do the name matching and the conversion to numbers itself.
    QSqlRecord row;
    for (const auto &[name, value] : columns) {
        QSqlField field(name, QMetaType(QMetaType::QString));
        field.setValue(value);
        row.append(field);
    }
    return row;
}
} // namespace

void TestRowRecords::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
}

void TestRowRecords::init()
{
    // Qt Test calls init before each test function and before each data row, so a test can count
    // rows from zero. Only rows go; the tables keep their columns.
    for (const QString &table : Tables)
        Sql::exec(db(), QStringLiteral("delete from ") + table);
}

void TestRowRecords::fullRowRoundTrips_data()
{
    QTest::addColumn<QString>("tabulka");
    // One data row for each table, so a failing table is named in the result and the others still
    // run.
    for (const auto &[name, check] : rowRoundTrips())
        QTest::newRow(qPrintable(name)) << name;
}

void TestRowRecords::fullRowRoundTrips()
{
    QFETCH(QString, tabulka);
    rowRoundTrips().at(tabulka)();
}

// Two of the four fields are changed and two are left alone. The edit must store the new values,
// keep the old ones, and update the row in place, which the final count of 1 shows.
void TestRowRecords::editOfExistingRow()
{
    TRec_RPohyby pohyb;
    pohyb.balik = 7;
    pohyb.kubiky = 1.5;
    pohyb.kc_prodej = Money::fromRaw(1234567);
    pohyb.uziv = QStringLiteral("první");
    const qint64 id = appendRow(Tab_rpohyby, [&](QSqlRecord &b) { return ZapisVetuRPohyby(b, pohyb); });

    // Reader on the row, Edit, writer, Post.
    QSqlRecord buffer = readRow(Tab_rpohyby, id);
    TRec_RPohyby changed;
    QVERIFY(NactiVetuRPohyby(buffer, changed));
    changed.kubiky = 2.25;
    changed.uziv = QStringLiteral("druhý");
    // The writer works on the buffer the row was read into, so the columns it holds start from
    // their stored values.
    QVERIFY(ZapisVetuRPohyby(buffer, changed));
    RowIO::updateRow(db(), RowIO::table(Tab_rpohyby), id, buffer);

    TRec_RPohyby read;
    QVERIFY(NactiVetuRPohyby(readRow(Tab_rpohyby, id), read));
    QCOMPARE(read.balik, 7);
    QCOMPARE(read.kubiky, 2.25);
    QCOMPARE(read.kc_prodej, Money::fromRaw(1234567));
    QCOMPARE(read.uziv, QStringLiteral("druhý"));
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from rpohyby")).toInt(), 1);
}

// A table of an older database version lacks later columns: the writer sets
// the others, the reader leaves the missing fields cleared.
void TestRowRecords::olderTableLosesNothingElse()
{
    const QStringList later{
        QStringLiteral("pripraveno"), QStringLiteral("oznaceni_n"),  QStringLiteral("nazev_n"),
        QStringLiteral("ucet_zasob"), QStringLiteral("cena_celk"),   QStringLiteral("cena_c"),
        QStringLiteral("cena_cu"),    QStringLiteral("cena_c_nova"), QStringLiteral("rabat")};
    recreateRowTableWithout(Tab_DodFakPol, later);
    TRec_DodFakPol written;
    RoundTrip::fill(PoleVety(written), Tab_DodFakPol);
    const qint64 id = appendRow(Tab_DodFakPol, [&](QSqlRecord &b) { return ZapisVetuDodFakPol(b, written); });

    TRec_DodFakPol read;
    // Values set beforehand make the clearing visible. With a fresh record the test would pass
    // even if the reader left fields without a column untouched.
    read.rabat = 5;
    read.nazev_n = QStringLiteral("z dřívějška");
    QVERIFY(NactiVetuDodFakPol(readRow(Tab_DodFakPol, id), read));
    // In spite of its name this holds the fields left out of the comparison: the nine missing
    // columns and id. The missing ones are checked for cleared values below.
    QStringList kept = later;
    kept << QStringLiteral("id");
    QCOMPARE(RoundTrip::texts(PoleVety(read), kept), RoundTrip::texts(PoleVety(written), kept));
    QCOMPARE(read.nazev_n, QString());
    QCOMPARE(read.ucet_zasob, 0);
    QCOMPARE(read.cena_c_nova, Money());
    QCOMPARE(read.rabat, 0.0);
    QVERIFY(!read.pripraveno);

    // Later tests use this table too, and one of them writes and reads rabat, so the full set of
    // columns is put back.
    recreateRowTableWithout(Tab_DodFakPol, {});
}

void TestRowRecords::readerMatchesLowerCasedNamesOnly()
{
    TRec_Cis25 cubing;
    cubing.kura = QStringLiteral("stará");
    // The name must match as a whole once lower-cased: DREVINA gives drevina, while prumer_n with
    // 99 must not be taken for prumer, though it comes first. The text 12,5 with a decimal comma
    // reads as 12.5.
    QVERIFY(NactiVetuCis25(textRow({{QStringLiteral("DREVINA"), QStringLiteral("3")},
                                    {QStringLiteral("prumer_n"), QStringLiteral("99")},
                                    {QStringLiteral("Prumer"), QStringLiteral("12,5")}}),
                           cubing));
    QCOMPARE(cubing.drevina, 3);
    QCOMPARE(cubing.prumer, 12.5);
    QCOMPARE(cubing.kura, QString()); // no column: cleared, and still true
    QCOMPARE(cubing.delka, 0.0);

    TRec_Cisnn code;
    // The similar name stands first again: a search by the start of the name would give 8, the
    // whole name gives 4.
    QVERIFY(NactiVetuCisnn(textRow({{QStringLiteral("kod_n"), QStringLiteral("8")},
                                    {QStringLiteral("KOD"), QStringLiteral("4")}}),
                           code));
    QCOMPARE(code.kod, 4);
}

// The reader clears the record first and stops at the text it cannot convert. The fields before
// it, cisfa and poradi, keep what was read, mnoz is 0, and MJ is empty: the old value is gone and
// the ks after the bad column was not reached.
void TestRowRecords::quantityTextThatIsNoNumber()
{
    TRec_DodFakPol line;
    line.MJ = QStringLiteral("předtím");
    QVERIFY(!NactiVetuDodFakPol(textRow({{QStringLiteral("cisfa"), QStringLiteral("F-1")},
                                         {QStringLiteral("poradi"), QStringLiteral("2")},
                                         {QStringLiteral("mnoz"), QStringLiteral("dva kusy")},
                                         {QStringLiteral("mj"), QStringLiteral("ks")}}),
                                line));
    QCOMPARE(line.cisfa, QStringLiteral("F-1"));
    QCOMPARE(line.poradi, 2);
    QCOMPARE(line.mnoz, 0.0);
    QCOMPARE(line.MJ, QString());

    TRec_Cis24 dimension;
    // Eleven digits exceed 2147483647, the largest 32-bit integer. The reader must report this by
    // returning false, not hand back a wrapped number.
    QVERIFY(
        !NactiVetuCis24(textRow({{QStringLiteral("rozmtlo"), QStringLiteral("99999999999")}}), dimension));
}

// Each row gives the quantity written, the text expected in the column, and the number expected
// back. The last differs from the first only where the text was cut.
void TestRowRecords::quantityKeepsItsTextForm_data()
{
    QTest::addColumn<double>("mnoz");
    QTest::addColumn<QString>("ulozeno");
    QTest::addColumn<double>("nacteno");
    QTest::newRow("whole") << 12.0 << QStringLiteral("12") << 12.0;
    QTest::newRow("decimal") << 12.5 << QStringLiteral("12,5") << 12.5;
    QTest::newRow("negative") << -0.125 << QStringLiteral("-0,125") << -0.125;
    // The full text 1234567,125 has eleven characters. Cutting it to ten drops the final 5, so
    // 1234567.12 comes back and the thousandths are lost.
    QTest::newRow("cut to ten characters") << 1234567.125 << QStringLiteral("1234567,12") << 1234567.12;
    // Ten digits fill the width exactly, so nothing is cut.
    QTest::newRow("ten digits") << 1234567890.0 << QStringLiteral("1234567890") << 1234567890.0;
}

void TestRowRecords::quantityKeepsItsTextForm()
{
    QFETCH(double, mnoz);
    QFETCH(QString, ulozeno);
    QFETCH(double, nacteno);
    TRec_DodFakPol line;
    line.mnoz = mnoz;
    const qint64 id = appendRow(Tab_DodFakPol, [&](QSqlRecord &b) { return ZapisVetuDodFakPol(b, line); });
    // Read by plain SQL to see the stored text itself, without the reader's conversion. Trimming
    // keeps the check independent of any blanks the column pads with.
    QCOMPARE(Sql::value(db(), QStringLiteral("select mnoz from dodfakpol where id = ?"), {id})
                 .toString()
                 .trimmed(),
             ulozeno);
    TRec_DodFakPol read;
    QVERIFY(NactiVetuDodFakPol(readRow(Tab_DodFakPol, id), read));
    QCOMPARE(read.mnoz, nacteno);
}

// The rate is stored with four decimals, so 12.345678 becomes 12.3457 both in the table and after
// reading.
void TestRowRecords::discountRateIsWrittenAsMoney()
{
    TRec_DodFakPol line;
    line.rabat = 12.345678;
    line.mnoz = 123456789012.0; // does not fit the quantity's ten characters
    QSqlRecord buffer = RowIO::emptyRow(db(), RowIO::table(Tab_DodFakPol));
    // The writer accepts the twelve-digit number although its whole part cannot be shortened to
    // ten characters. The refusal comes from the insert, so a true result from the writer does not
    // promise that the row can be posted.
    QVERIFY(ZapisVetuDodFakPol(buffer, line));
    QVERIFY_THROWS_EXCEPTION(VelorError, RowIO::insertRow(db(), RowIO::table(Tab_DodFakPol), buffer));

    // A quantity that fits lets the same record through. The refused buffer is not used again;
    // appendRow starts from a new one.
    line.mnoz = 1;
    const qint64 id = appendRow(Tab_DodFakPol, [&](QSqlRecord &b) { return ZapisVetuDodFakPol(b, line); });
    QCOMPARE(Sql::value(db(), QStringLiteral("select rabat from dodfakpol where id = ?"), {id}).toDouble(),
             12.3457);
    TRec_DodFakPol read;
    QVERIFY(NactiVetuDodFakPol(readRow(Tab_DodFakPol, id), read));
    QCOMPARE(read.rabat, 12.3457);
}

void TestRowRecords::zeroDateAndIdentity()
{
    TRec_Cis99 code;
    code.id = 42;
    code.ciselnik = 51;
    code.kodcis = QStringLiteral("A");
    QSqlRecord buffer = RowIO::emptyRow(db(), RowIO::table(Tab_cis99));
    // A date already in the buffer shows that the writer overwrites it. If it skipped an empty
    // date, the row would be stored with 1 January 2020.
    buffer.setValue(QStringLiteral("datum"), QDateTime(QDate(2020, 1, 1), QTime(0, 0)));
    QVERIFY(ZapisVetuCis99(buffer, code));
    // The 42 in the record stays out of the buffer, which leaves the choice of the id to the
    // database.
    QVERIFY(buffer.isNull(QStringLiteral("id")));
    QVERIFY(buffer.value(QStringLiteral("datum")).toDateTime().isNull()); // the zero date is written too
    const qint64 id = RowIO::insertRow(db(), RowIO::table(Tab_cis99), buffer);
    QVERIFY(id != 42);
    QVERIFY(Sql::value(db(), QStringLiteral("select datum from cis99 where id = ?"), {id}).isNull());
    TRec_Cis99 read;
    // Starts from a valid date, so that an invalid one afterwards can only come from the reader
    // clearing the field.
    read.datum = QDateTime::currentDateTime();
    QVERIFY(NactiVetuCis99(readRow(Tab_cis99, id), read));
    QVERIFY(!read.datum.isValid());
    QCOMPARE(read.kodcis, QStringLiteral("A"));
}

// Runs under QCoreApplication, so no display is needed. The moc include must follow, because the
// Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestRowRecords)
#include "tst_rowrecords.moc"
