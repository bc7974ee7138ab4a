/*
 * Saves parameter and code-list records to the connected test database and reads them back, to pin
 * down what saving and loading keep, clean, default or refuse. The connection and the session's
 * user and centre are set once and shared by all tests, while the tables are emptied before each
 * test, so the tests can compare absolute row counts. The full round trips come from one map of
 * named closures, which supplies both the data rows and the code they run. The remaining tests
 * save through one record and check the result through a second record, a key object or plain SQL.
 */
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "records/TCiselnik00.h"
#include "records/TCiselnik07.h"
#include "records/TCiselnik09.h"
#include "records/TCiselnik12.h"
#include "records/TCiselnik12D.h"
#include "records/TCiselnik13.h"
#include "records/TCiselnik14.h"
#include "records/TCiselnik15.h"
#include "records/TCiselnik16.h"
#include "records/TCiselnik17.h"
#include "records/TCiselnik90.h"
#include "records/TCiselnikXX.h"
#include "records/TUParametry.h"
#include "records/TUZaklparam.h"
#include "db/Tabulky.h"
#include "tests/records/RoundTrip.h"
#include "tests/support/TestDatabase.h"

#include <QTest>
#include <functional>
#include <map>

// The parameter and code-list records on both engines.
class TestCodeRecords : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void fullRowRoundTrips_data();
    void fullRowRoundTrips();
    void actionDecidesInsertAndStamp_data();
    void actionDecidesInsertAndStamp();
    void updateOfDeletedRowRaises();
    void nactiOfMissingIdGivesDefaults();
    void ownFirmRowIsOverwrittenWhateverTheAction();
    void ownFirmRowCleansNumbersAndToleratesOldArchive();
    void basicParameterKeys();
    void groupKeepsHeaderAndLinkDates();
    void groupGuardsCompareWholeCodes();
    void userRowNameAndGroups();
    void layoutRowFromOldArchive();
    void genericListNamesOnlyDescribedTables();
    void keySearchKeepsListFilter();

private:
    // Asks the shared data object on each call, so the fixture holds no connection handle of its
    // own and the helpers need no argument for it.
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    // The table name and the condition are pasted into the SQL text, while values go through
    // params. The condition must bring its own keyword, as in "where obsah = ?"; left empty, it
    // counts the whole table.
    static int count(const QString &table, const QString &where = {}, const QVariantList &params = {})
    {
        return Sql::value(db(), QStringLiteral("select count(*) from ") + table + u' ' + where, params)
            .toInt();
    }
    // A member of the fixture, so one database serves the whole run and is not created anew for
    // each test.
    TestDatabase m_database;
};

namespace
{
// Put into the session by initTestCase. Rows that a save stamps, and records filled with defaults,
// are expected to carry this name.
const QString CodeTester = QStringLiteral("tester");

// Takes the first row of a select without ordering, so the result is well defined only while the
// table holds one row. That holds because init empties the tables before each test. An empty table
// gives an empty record instead of an error.
QSqlRecord onlyRow(const QString &table)
{
    QSqlQuery query =
        Sql::exec(TQZ_F_DATA::instance().Connection(), QStringLiteral("select * from ") + table);
    return query.next() ? query.record() : QSqlRecord();
}

// Writes a full row with T's save, loads it into a fresh T and compares.
template <class T>
std::function<void()> codeRoundTrip(const QString &table, std::function<void(T &)> save,
                                std::function<void(T &, const T &)> load, const QStringList &skipped = {})
{
    // Captures by copy, because the closure goes into a static map and runs long after the
    // arguments of this call are gone.
    return [=] {
        T written;
        // Fills the fields through pole() according to the table, so the comparison covers more
        // than the few values a hand-written test would set.
        RoundTrip::fill(written.pole(), table);
        save(written);
        T read;
        // Loading comes after saving and is given the written record, so that it can look the row
        // up by the id or code the save left there.
        load(read, written);
        // Both sides skip the same fields, otherwise the lists could not match. A failed QCOMPARE
        // returns only from this closure; the failure is still recorded for the running test row.
        QCOMPARE(RoundTrip::texts(read.pole(), skipped), RoundTrip::texts(written.pole(), skipped));
    };
}

// For records whose Zapis takes just an action and whose Nacti takes an id. AkceImportDat inserts
// and keeps the filled datum and uziv, as actionDecidesInsertAndStamp shows on TCiselnik07. The
// record holds its id as text, hence the conversion to a number.
template <class T> std::function<void()> codeById(const QString &table)
{
    return codeRoundTrip<T>(
        table, [](T &v) { v.Zapis(AkceImportDat); }, [](T &r, const T &w) { r.Nacti(w.id.toLongLong()); });
}

// For records that are loaded from a row already fetched. The written record is ignored here, so
// the check depends on onlyRow finding nothing but the row just saved.
template <class T> std::function<void()> byRow(const QString &table, std::function<void(T &)> save)
{
    return codeRoundTrip<T>(table, save, [table](T &r, const T &) { r.NactiPole(onlyRow(table)); });
}

// Built on the first call and reused afterwards, so the data function and the test function see
// the same entries. The key is the name of the test row and must be unique: TCiselnikXX is checked
// on two tables and therefore has the table name in its keys. A new entry also needs its table in
// ChangedCodeTables.
const std::map<QString, std::function<void()>> &codeRoundTrips()
{
    static const std::map<QString, std::function<void()>> all{
        {QStringLiteral("TUParametry"),
         codeRoundTrip<TUParametry>(
             Tab_uparametry, [](TUParametry &v) { v.Zapis(AkceImportDat); },
             [](TUParametry &r, const TUParametry &) { r.Nacti(onlyRow(Tab_uparametry)); })},
        {QStringLiteral("TUZaklparam"), codeRoundTrip<TUZaklparam>(
                                            Tab_zaklparam, [](TUZaklparam &v) { v.Zapis(AkceImportDat); },
                                            [](TUZaklparam &r, const TUZaklparam &w) { r.Napln(w.kod); })},
        {QStringLiteral("TCiselnik00"),
         byRow<TCiselnik00>(Tab_cis00, [](TCiselnik00 &v) { v.Zapis(AkceImportDat); })},
        {QStringLiteral("TCiselnik07"), codeById<TCiselnik07>(Tab_cis07)},
        {QStringLiteral("TCiselnik09"), codeById<TCiselnik09>(Tab_cis09)},
        {QStringLiteral("TCiselnik12"),
         codeRoundTrip<TCiselnik12>(
             Tab_cis12, [](TCiselnik12 &v) { v.ZapisPole(AkceImportDat); },
             [](TCiselnik12 &r, const TCiselnik12 &w) { r.Nacti(w.id.toLongLong()); })},
        {QStringLiteral("TCiselnik12D"),
         byRow<TCiselnik12D>(Tab_cis12d, [](TCiselnik12D &v) { v.ZapisPole(); })},
        {QStringLiteral("TCiselnik13"),
         codeRoundTrip<TCiselnik13>(
             Tab_cis13, [](TCiselnik13 &v) { v.ZapisPole(AkceImportDat); },
             [](TCiselnik13 &r, const TCiselnik13 &w) { r.Nacti(w.id.toLongLong()); })},
        {QStringLiteral("TCiselnik14"), codeById<TCiselnik14>(Tab_cis14)},
        {QStringLiteral("TCiselnik15"), codeById<TCiselnik15>(Tab_cis15)},
        {QStringLiteral("TCiselnik16"), codeById<TCiselnik16>(Tab_cis16)},
        {QStringLiteral("TCiselnik17"), codeById<TCiselnik17>(Tab_cis17)},
        {QStringLiteral("TCiselnik90"), byRow<TCiselnik90>(Tab_cis90, [](TCiselnik90 &v) { v.ZapisPole(); })},
        {QStringLiteral("TCiselnikXX cis03"),
         codeRoundTrip<TCiselnikXX>(
             Tab_cis03, [](TCiselnikXX &v) { v.Zapis(AkceImportDat, Tab_cis03); },
             [](TCiselnikXX &r, const TCiselnikXX &w) { r.Nacti(w.id.toLongLong(), Tab_cis03); })},
        {QStringLiteral("TCiselnikXX cis02"),
         codeRoundTrip<TCiselnikXX>(
             Tab_cis02, [](TCiselnikXX &v) { v.Zapis(AkceImportDat, Tab_cis02); },
             [](TCiselnikXX &r, const TCiselnikXX &w) { r.Nacti(w.id.toLongLong(), Tab_cis02); })},
    };
    return all;
}

// The tables init empties. A table written by a test but absent here would carry its rows into the
// next test, where onlyRow could pick the wrong row and the expected counts would be too high.
const QStringList ChangedCodeTables{Tab_uparametry, Tab_zaklparam, Tab_cis00, Tab_cis02,  Tab_cis03,
                                Tab_cis07,      Tab_cis09,     Tab_cis12, Tab_cis12d, Tab_cis13,
                                Tab_cis14,      Tab_cis15,     Tab_cis16, Tab_cis17,  Tab_cis90};
} // namespace

// The engine check stands before anything touches a database. The session values matter later:
// "tester" is expected in stamped rows, and centre 2000 appears as the text "2000" in a newly
// constructed TCiselnik12.
void TestCodeRecords::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Relace().AktualniUzivatel = CodeTester;
    Relace().AktualniStredisko = 2000;
}

// Qt Test calls this before each test function and again before each of its data rows, so the
// round trips do not see each other's rows either.
void TestCodeRecords::init()
{
    for (const QString &table : ChangedCodeTables)
        Sql::exec(db(), QStringLiteral("delete from ") + table);
}

void TestCodeRecords::fullRowRoundTrips_data()
{
    QTest::addColumn<QString>("trida");
    // Only the key travels through the data table; fullRowRoundTrips uses it to find the closure
    // again.
    for (const auto &[name, check] : codeRoundTrips())
        QTest::newRow(qPrintable(name)) << name;
}

void TestCodeRecords::fullRowRoundTrips()
{
    QFETCH(QString, trida);
    // The key was taken from this same map, so at() finds it.
    codeRoundTrips().at(trida)();
}

// The two answers are independent: AkceNew and AkceImportDat insert, and of the listed actions
// only AkceImportDat leaves datum and uziv alone. The remaining actions, AkceDelete included,
// update the existing row and stamp it.
void TestCodeRecords::actionDecidesInsertAndStamp_data()
{
    QTest::addColumn<int>("akce");
    QTest::addColumn<bool>("inserts");
    QTest::addColumn<bool>("stamps");
    QTest::newRow("AkceNew") << int(AkceNew) << true << true;
    QTest::newRow("AkceImportDat keeps datum and uziv") << int(AkceImportDat) << true << false;
    QTest::newRow("AkceUpdate") << int(AkceUpdate) << false << true;
    QTest::newRow("AkceCopy updates") << int(AkceCopy) << false << true;
    QTest::newRow("AkceDelete updates") << int(AkceDelete) << false << true;
    QTest::newRow("AkcePrevzeti updates") << int(AkcePrevzeti) << false << true;
}

// Starts from one imported row with a known old stamp, then saves the same record again with the
// tested action. With AkceNew the table ends with two rows and a fresh stamp, with AkceUpdate with
// one row and a fresh stamp, and with AkceImportDat with two rows that both carry "archiv".
void TestCodeRecords::actionDecidesInsertAndStamp()
{
    QFETCH(int, akce);
    QFETCH(bool, inserts);
    QFETCH(bool, stamps);
    TCiselnik07 banka;
    banka.kod = QStringLiteral("0100");
    banka.obsah = QStringLiteral("původní");
    banka.datum = QStringLiteral("1.2.2020 10:11:12");
    banka.uziv = QStringLiteral("archiv");
    banka.Zapis(AkceImportDat);
    // Copied before the second save, because an inserting action puts the id of the new row into
    // the record.
    const QString original = banka.id;

    banka.kod = QStringLiteral("0200"); // one row per code
    banka.obsah = QStringLiteral("změna");
    banka.Zapis(static_cast<TTypAkce>(akce));
    QCOMPARE(count(Tab_cis07), inserts ? 2 : 1);
    QCOMPARE(banka.id != original, inserts);

    TCiselnik07 read;
    read.Nacti(banka.id.toLongLong());
    QCOMPARE(read.obsah, QStringLiteral("změna"));
    QCOMPARE(read.uziv, stamps ? CodeTester : QStringLiteral("archiv"));
    // The stamp is the time of the save, so it can only be compared with a tolerance, here under
    // 60 seconds in either direction.
    if (stamps)
        QVERIFY(qAbs(DatumCasZTextu(read.datum).secsTo(QDateTime::currentDateTime())) < 60);
    else
        QCOMPARE(read.datum, QStringLiteral("1.2.2020 10:11:12"));
}

// The row is deleted behind the record's back. An update that finds no row has to raise, and the
// count of 0 shows that it did not turn into an insert.
void TestCodeRecords::updateOfDeletedRowRaises()
{
    TCiselnik09 pohyb;
    pohyb.kod = QStringLiteral("51");
    pohyb.Zapis(AkceNew);
    Sql::exec(db(), QStringLiteral("delete from cis09"));
    pohyb.obsah = QStringLiteral("ztracený");
    QVERIFY_THROWS_EXCEPTION(VelorError, pohyb.Zapis(AkceUpdate));
    QCOMPARE(count(Tab_cis09), 0);
}

// Loading an id that is not there is no error: it puts defaults over whatever the record held. The
// values set beforehand would show up in the comparisons if Nacti merely left the record alone.
void TestCodeRecords::nactiOfMissingIdGivesDefaults()
{
    TCiselnik09 pohyb;
    pohyb.kod = QStringLiteral("7");
    pohyb.uziv = QStringLiteral("jiný");
    pohyb.Nacti(987654);
    // The numeric fields of this record are texts, so their empty value is "0" and not an empty
    // string, unlike kod below.
    QCOMPARE(pohyb.id, QStringLiteral("0"));
    QCOMPARE(pohyb.kod, QString());
    QCOMPARE(pohyb.prijem, QStringLiteral("0"));
    QCOMPARE(pohyb.uziv, CodeTester);
    QVERIFY(DatumCasZTextu(pohyb.datum).isValid());

    // Some defaults are not empty: Init gives this record a "1" and a plus sign.
    TCiselnik16 mapa;
    mapa.Init();
    QCOMPARE(mapa.pomkod, QStringLiteral("1"));
    QCOMPARE(mapa.md_znamenko, QStringLiteral("+"));
    // No Init call here: construction alone already takes the centre from the session.
    TCiselnik12 uzivatel;
    QCOMPARE(uzivatel.stredisko, QStringLiteral("2000"));
}

// The table is kept at a single row, so the action does not decide between insert and update; the
// presence of a row does. AkceUpdate inserts into the empty table and AkceNew overwrites.
void TestCodeRecords::ownFirmRowIsOverwrittenWhateverTheAction()
{
    TUParametry parametry;
    parametry.nazev1 = QStringLiteral("první");
    parametry.Zapis(AkceUpdate); // an empty table: inserted
    QCOMPARE(count(Tab_uparametry), 1);

    TUParametry novy;
    novy.nazev1 = QStringLiteral("druhý");
    novy.Zapis(AkceNew); // a row exists: overwritten
    QCOMPARE(count(Tab_uparametry), 1);
    // The second record never loaded the row, yet after saving it has the id of the row it
    // overwrote.
    QCOMPARE(novy.id, parametry.id);
    TUParametry read;
    read.Nacti(onlyRow(Tab_uparametry));
    QCOMPARE(read.nazev1, QStringLiteral("druhý"));
}

void TestCodeRecords::ownFirmRowCleansNumbersAndToleratesOldArchive()
{
    TUParametry parametry;
    // The blanks inside the number must go as well as those around it: " 12 345 678 " becomes
    // "12345678" in the record itself and 12345678 in the table. A number of blanks only, as in
    // obdobi, is stored as 0.
    parametry.ico = QStringLiteral(" 12 345 678 ");
    parametry.obdobi = QStringLiteral("  ");
    parametry.Zapis(AkceNew);
    QCOMPARE(parametry.ico, QStringLiteral("12345678"));
    QCOMPARE(Sql::value(db(), QStringLiteral("select ico from uparametry")).toLongLong(), 12345678);
    QCOMPARE(Sql::value(db(), QStringLiteral("select obdobi from uparametry")).toLongLong(), 0);

    // An archive of a version before NABIDKA.
    QSqlQuery old = Sql::exec(
        db(), QStringLiteral("select id, ico, drc, nazev1, nazev2, ulice, psc, mesto, telefon, mobil, "
                             "email, www, rejstrik, obdobi, cisfa, maska, zaokrouhleni, banka, "
                             "ucet_zasob, datum, uziv from uparametry"));
    // Nacti reads the row the query stands on, so the query has to be moved onto it first.
    QVERIFY(old.next());
    TUParametry read;
    read.Nacti(old);
    QCOMPARE(read.ico, QStringLiteral("12345678"));
    // The select leaves out nabidka, and a column that is not there gives the default "C" instead
    // of an error.
    QCOMPARE(read.nabidka, QStringLiteral("C"));

    // No id is negative here, so the query has no row. Nacti must then replace the number loaded
    // just before with "0".
    QSqlQuery empty = Sql::exec(db(), QStringLiteral("select * from uparametry where id < 0"));
    read.Nacti(empty);
    QCOMPARE(read.ico, QStringLiteral("0"));
}

// The code is turned to upper case on saving and on loading, so "menu_pila" and "MENU_PILA" name
// the same parameter. AkceUpdate on the empty table inserts the row and, unlike TCiselnik07, keeps
// the given uziv.
void TestCodeRecords::basicParameterKeys()
{
    TUZaklparam parametr;
    parametr.kod = QStringLiteral("menu_pila");
    parametr.hodnota = QStringLiteral("ANO");
    parametr.datum = QStringLiteral("5.5.2021 8:00:00");
    parametr.uziv = QStringLiteral("admin");
    parametr.Zapis(AkceUpdate);
    QCOMPARE(parametr.kod, QStringLiteral("MENU_PILA"));
    QCOMPARE(Sql::value(db(), QStringLiteral("select kod from zaklparam")).toString(),
             QStringLiteral("MENU_PILA"));
    QCOMPARE(Sql::value(db(), QStringLiteral("select uziv from zaklparam")).toString(),
             QStringLiteral("admin"));

    // Lower case is written by plain SQL, because Zapis would have raised it. This way the loading
    // side is tested by itself.
    Sql::exec(db(), QStringLiteral("update zaklparam set kod = ?"), {QStringLiteral("menu_pila")});
    TUZaklparam read;
    read.NactiPole(onlyRow(Tab_zaklparam));
    QCOMPARE(read.kod, QStringLiteral("MENU_PILA"));

    // A code that is not found clears the key too: kod ends empty and does not keep the code that
    // was searched for.
    read.Napln(QStringLiteral("NENI"));
    QCOMPARE(read.kod, QString());
    QCOMPARE(read.hodnota, QString());
    QCOMPARE(read.poradi, 0);
    QCOMPARE(read.uziv, CodeTester);
}

// A group is stored in cis13 as one header row plus one row for each of its rights, so two rights
// give three rows.
void TestCodeRecords::groupKeepsHeaderAndLinkDates()
{
    TCiselnik14 pravo;
    // Saved first, because the description of a right in the loaded group comes from its cis14
    // row.
    pravo.kod = QStringLiteral("CEN01");
    pravo.obsah = QStringLiteral("Ceník");
    pravo.Zapis(AkceNew);

    TCiselnik13 skupina;
    skupina.kod = QStringLiteral("OBCHOD");
    skupina.obsah = QStringLiteral("Obchodníci");
    std::vector<TOpravneniSkupiny> polozky{
        {QStringLiteral("CEN01"), {}, QStringLiteral("1.1.2020 9:00:00"), QStringLiteral("dřívější")},
        {QStringLiteral("ZAK01"), {}, {}, {}}};
    skupina.Zapis(polozky, AkceNew);
    QCOMPARE(count(Tab_cis13), 3);

    TCiselnik13 read;
    std::vector<TOpravneniSkupiny> loaded;
    read.Nacti(QStringLiteral("OBCHOD"), loaded);
    QCOMPARE(read.obsah, QStringLiteral("Obchodníci"));
    QCOMPARE(loaded.size(), size_t(2));
    QCOMPARE(loaded[0].popis, QStringLiteral("Ceník"));
    QCOMPARE(loaded[0].uziv, QStringLiteral("dřívější"));
    QCOMPARE(loaded[0].datum, QStringLiteral("1.1.2020 9:00:00"));
    QCOMPARE(loaded[1].uziv, CodeTester);
    QCOMPARE(loaded[1].datum, read.datum);

    // An empty list removes the rows of the rights but not the header, so the count falls from 3
    // to 1.
    read.Zapis({}, AkceUpdate);
    QCOMPARE(count(Tab_cis13), 1);
    TCiselnik13Klic klic;
    klic.kod = QStringLiteral("OBCHOD");
    // The key object has only its code set, and the header row is still there afterwards.
    klic.Vymaz();
    QCOMPARE(count(Tab_cis13, QStringLiteral("where obsah = ?"), {QStringLiteral("Obchodníci")}), 1);
}

// The codes are chosen so that the shorter one is the beginning of the longer: "OBCHOD" of
// "OBCHODNICI" and "CEN01" of "CEN01-HROMZMENY". A comparison by prefix or substring would report
// the shorter code as used.
void TestCodeRecords::groupGuardsCompareWholeCodes()
{
    TCiselnik12D link;
    link.kod = QStringLiteral("novak");
    link.skupina = QStringLiteral("OBCHODNICI");
    link.ZapisPole();
    TCiselnik13 radek;
    radek.kod = QStringLiteral("SPRAVA");
    radek.opravneni = QStringLiteral("CEN01-HROMZMENY");
    radek.ZapisPole(AkceNew);

    TCiselnik13Klic skupina;
    skupina.kod = QStringLiteral("OBCHOD");
    QVERIFY(!skupina.ExistujeUUzivatele());
    skupina.kod = QStringLiteral("OBCHODNICI");
    QVERIFY(skupina.ExistujeUUzivatele());

    TCiselnik14Klic pravo;
    pravo.kod = QStringLiteral("CEN01");
    QVERIFY(!pravo.ExistujeVeSkupine());
    pravo.kod = QStringLiteral("CEN01-HROMZMENY");
    QVERIFY(pravo.ExistujeVeSkupine());
}

void TestCodeRecords::userRowNameAndGroups()
{
    // The header gives the group its text, which is later expected as the description of the
    // user's group.
    TCiselnik13 hlavicka;
    hlavicka.kod = QStringLiteral("OBCHOD");
    hlavicka.obsah = QStringLiteral("Obchodníci");
    hlavicka.ZapisPole(AkceNew);

    TCiselnik12 uzivatel;
    uzivatel.kod = QStringLiteral("novak");
    uzivatel.heslo = QStringLiteral("tajné");
    uzivatel.ZapisPole(AkceNew);
    // An unset name is stored as one blank, not as an empty text.
    QCOMPARE(Sql::value(db(), QStringLiteral("select obsah from cis12")).toString(), QStringLiteral(" "));
    // The password set above must not reach the table. The coalesce accepts both null and an empty
    // text, so the check does not depend on which of them is stored.
    QVERIFY(Sql::value(db(), QStringLiteral("select coalesce(heslo, '') from cis12")).toString().isEmpty());

    TCiselnik12D link;
    link.kod = QStringLiteral("novak");
    link.skupina = QStringLiteral("OBCHOD");
    // The link keeps the date and user given here, even a date without a time.
    link.datum = QStringLiteral("2.2.2022");
    link.uziv = QStringLiteral("admin");
    link.ZapisPole();

    TCiselnik12 read;
    std::vector<TSkupinaUzivatele> skupiny;
    read.Nacti(QStringLiteral("novak"), skupiny);
    QCOMPARE(read.id, uzivatel.id);
    QCOMPARE(read.heslo, QString());
    QCOMPARE(skupiny.size(), size_t(1));
    QCOMPARE(skupiny[0].popis, QStringLiteral("Obchodníci"));
    QCOMPARE(skupiny[0].datum, QStringLiteral("2.2.2022"));

    TCiselnik12Klic klic;
    klic.kod = QStringLiteral("novak");
    // Deletes the user's links to groups, while the user row itself stays.
    klic.Vymaz();
    QCOMPARE(count(Tab_cis12d), 0);
    QCOMPARE(count(Tab_cis12), 1);
}

void TestCodeRecords::layoutRowFromOldArchive()
{
    TCiselnik90 layout;
    layout.uziv = QStringLiteral("novak");
    layout.prog = QStringLiteral("CEN01");
    layout.velikost = QStringLiteral(" 120 ");
    layout.pozn = QStringLiteral("poznámka");
    layout.ZapisPole();
    // The save trims the record as well as the row, so the caller sees the value that was stored.
    QCOMPARE(layout.velikost, QStringLiteral("120"));

    QSqlQuery old = Sql::exec(
        db(), QStringLiteral("select id, uziv, prog, kod, polozka, velikost, poradi, videt from cis90"));
    QVERIFY(old.next());
    TCiselnik90 read;
    // A leftover that must disappear: the select has no pozn column, and the field has to be
    // cleared, not left as it was.
    read.pozn = QStringLiteral("zbytek");
    read.NactiPole(old.record());
    QCOMPARE(read.prog, QStringLiteral("CEN01"));
    QCOMPARE(read.pozn, QString());
}

// A table name cannot be passed as an SQL parameter, so it is accepted only if the table is
// described. Saving and loading both raise otherwise. The final valid save checks that cis03 still
// exists and that the refused one left no row.
void TestCodeRecords::genericListNamesOnlyDescribedTables()
{
    TCiselnikXX radek;
    radek.kod = QStringLiteral("ks");
    QVERIFY_THROWS_EXCEPTION(VelorError, radek.Zapis(AkceNew, QStringLiteral("cis03; drop table cis03")));
    QVERIFY_THROWS_EXCEPTION(VelorError, radek.Nacti(1, QStringLiteral("neni")));
    radek.Zapis(AkceNew, Tab_cis03);
    QCOMPARE(count(Tab_cis03), 1);
}

void TestCodeRecords::keySearchKeepsListFilter()
{
    // Gives six rows: a header and a right "ZZZ" for each of three groups. The rights share the
    // codes of the headers, so a search that lost the list filter could land on them.
    for (const char *kod : {"A", "B", "C"}) {
        TCiselnik13 hlavicka;
        hlavicka.kod = QString::fromLatin1(kod);
        hlavicka.obsah = QStringLiteral("skupina ") + hlavicka.kod;
        hlavicka.ZapisPole(AkceNew);
        TCiselnik13 pravo;
        pravo.kod = hlavicka.kod;
        pravo.opravneni = QStringLiteral("ZZZ");
        pravo.ZapisPole(AkceNew);
    }
    // The list filter opens the where clause and the search condition continues it with "and". The
    // pieces are joined into one statement, which is why each starts with a blank.
    const SqlPodminka headers{QStringLiteral(" where OPRAVNENI = ''"), {}};
    TCiselnik13Klic klic;
    klic.Najdi(headers, {QStringLiteral(" and KOD >= ?"), {QStringLiteral("B")}},
               QStringLiteral(" order by KOD"));
    QCOMPARE(klic.kod, QStringLiteral("B"));
    QCOMPARE(klic.obsah, QStringLiteral("skupina B"));
    // No header has a code from "X" on, so the search falls back to the first header of the
    // filtered list, "A".
    klic.Najdi(headers, {QStringLiteral(" and KOD >= ?"), {QStringLiteral("X")}},
               QStringLiteral(" order by KOD"));
    QCOMPARE(klic.kod, QStringLiteral("A"));

    Sql::exec(db(), QStringLiteral("delete from cis13"));
    klic.Najdi(headers, {QStringLiteral(" and KOD >= ?"), {QStringLiteral("B")}},
               QStringLiteral(" order by KOD"));
    // With no rows at all even the fallback finds nothing, and the key stays on "A" from the
    // search before.
    QCOMPARE(klic.kod, QStringLiteral("A"));
    QSqlQuery empty = Sql::exec(db(), QStringLiteral("select * from cis13"));
    // Loading from an empty query differs from a failed search: it resets the key to "0" and the
    // id to 0.
    klic.Nacti(empty);
    QCOMPARE(klic.kod, QStringLiteral("0"));
    QCOMPARE(klic.id, qint64(0));
}

QTEST_GUILESS_MAIN(TestCodeRecords)
#include "tst_coderecords.moc"
