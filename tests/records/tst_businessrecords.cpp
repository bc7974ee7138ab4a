/*
 * Checks that the typed records survive saving and loading, and that the action passed to Zapis()
 * decides between insert and update and whose name is stamped on the row. Two maps of functions
 * keyed by class name drive the data rows, so one test body serves nine record types. The other
 * tests cover single rules: tables lacking newer columns, order and item numbering, note keys,
 * stock document lines held in memory, and key searches. They share one database and the global
 * Relace() settings made in initTestCase(), and init() empties the changed tables before each run.
 */
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Schema.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "records/TCenik.h"
#include "records/TDokumenty.h"
#include "records/TKalkulace.h"
#include "records/TPartner.h"
#include "records/TPohyby.h"
#include "records/TPolozkyDB.h"
#include "records/TPoznamky.h"
#include "records/TSklad.h"
#include "records/TSkladPrijem.h"
#include "records/TZakazky.h"
#include "db/Tabulky.h"
#include "tests/records/RoundTrip.h"
#include "tests/support/TestDatabase.h"

#include <QTest>
#include <functional>
#include <map>

// The typed business records (price list, partners, orders, stock, documents
// and notes) on both engines.
class TestBusinessRecords : public QObject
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
    void priceListDateIsTodayAndNewItemDefaults();
    void olderTablesLoadAndSave();
    void archiveRowWithoutNewerColumns();
    void orderNumbers();
    void partnerNoteKeys_data();
    void partnerNoteKeys();
    void stockDocumentLines();
    void documentLoadOfDeletedRow();
    void keysAndGuards();
    void nextFreeItemNumber();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    // Counts the whole table, so a result is meaningful only because init() has emptied it.
    static int count(const QString &table)
    {
        return Sql::value(db(), QStringLiteral("select count(*) from ") + table).toInt();
    }
    TestDatabase m_database;
};

namespace
{
const QString Tester = QStringLiteral("tester");
const QString Archiv = QStringLiteral("archiv");
// A day long past, so a save that stamps the current date cannot be mistaken for one that keeps
// the record's own.
const QDateTime ArchiveTime(QDate(2019, 6, 30), QTime(10, 11, 12));

// An id without a row gives an empty record, whose values then read as empty texts.
QSqlRecord rowOf(const QString &table, qint64 id)
{
    QSqlQuery query =
        Sql::exec(TQZ_F_DATA::instance().Connection(),
                  QStringLiteral("select * from ") + table + QStringLiteral(" where id = ?"), {id});
    return query.next() ? query.record() : QSqlRecord();
}

// Builds a check to be run later. The lambda captures by value because it is stored in a static
// map and outlives the arguments of this call.
template <class T>
std::function<void()> roundTrip(const QString &table, std::function<void(T &, const T &)> load,
                                const QStringList &skipped = {})
{
    return [=] {
        T written;
        RoundTrip::fill(written.pole(), table);
        // An import keeps the user and date already on the record, where other actions would stamp
        // their own and spoil the comparison. The save also fills in the id that the loaders use
        // to find the row.
        written.Zapis(AkceImportDat);
        T read;
        load(read, written);
        QCOMPARE(RoundTrip::texts(read.pole(), skipped), RoundTrip::texts(written.pole(), skipped));
    };
}

// Loads through the record's own Nacti(), which finds the row by id.
template <class T> std::function<void()> byId(const QString &table, const QStringList &skipped = {})
{
    return roundTrip<T>(
        table, [](T &r, const T &w) { r.Nacti(w.id); }, skipped);
}

// Loads with NactiPole() from a row selected here with all its columns.
template <class T> std::function<void()> byRow(const QString &table)
{
    return roundTrip<T>(table, [table](T &r, const T &w) { r.NactiPole(rowOf(table, w.id)); });
}

const std::map<QString, std::function<void()>> &roundTrips()
{
    // The key is the name of the data row and also the lookup key in fullRowRoundTrips(), so a new
    // record type needs one entry here and nothing else.
    static const std::map<QString, std::function<void()>> all{
        // DATUM of an item is always the day of the save (checked apart).
        {QStringLiteral("TCenik"), byId<TCenik>(Tab_cenik, {QStringLiteral("datum")})},
        {QStringLiteral("TKalkulace"), byId<TKalkulace>(Tab_kalkulace)},
        {QStringLiteral("TPartner"), byId<TPartner>(Tab_partneri)},
        {QStringLiteral("TZakazky"), byId<TZakazky>(Tab_zakazky)},
        {QStringLiteral("TSklad"), byRow<TSklad>(Tab_sklad)},
        {QStringLiteral("TPohyby"), byRow<TPohyby>(Tab_pohyby)},
        {QStringLiteral("TDokumenty"),
         roundTrip<TDokumenty>(Tab_dokumenty,
                               [](TDokumenty &r, const TDokumenty &w) { QVERIFY(r.Nacti(w.id)); })},
        {QStringLiteral("TPoznamky"), byRow<TPoznamky>(Tab_poznamky)},
        {QStringLiteral("TPolozkyDB"), byId<TPolozkyDB>(Tab_polozky)},
    };
    return all;
}

// Saves a row from an archive, then again with the action; gives the number
// of rows and the user stamped on the row the record then names.
template <class T>
std::pair<int, QString> saveTwice(const QString &table, TTypAkce akce,
                                  std::function<void(T &, int)> distinct = {})
{
    T record;
    // Classes whose number would repeat in a second row get a different one before each save;
    // without that an insert could fail on a duplicate instead of being counted.
    if (distinct)
        distinct(record, 1);
    record.datum = ArchiveTime;
    record.uziv = Archiv;
    // The first save always adds a row stamped with the archive's user, so whatever the second
    // save does shows up in the row count and in the stamp.
    record.Zapis(AkceImportDat);
    if (distinct)
        distinct(record, 2);
    record.Zapis(akce);
    const int rows =
        Sql::value(TQZ_F_DATA::instance().Connection(), QStringLiteral("select count(*) from ") + table)
            .toInt();
    // An insert gives the record the id of the new row and an update leaves it as it was, so the
    // stamp is read from the row the second save wrote.
    return {rows, rowOf(table, record.id).value(QStringLiteral("uziv")).toString()};
}

using SaveTwice = std::function<std::pair<int, QString>(TTypAkce)>;

const std::map<QString, SaveTwice> &savers()
{
    // A class is given a function for distinct numbers only where it needs one; for the others
    // saveTwice() saves the same content twice.
    static const std::map<QString, SaveTwice> all{
        {QStringLiteral("TCenik"), [](TTypAkce a) { return saveTwice<TCenik>(Tab_cenik, a); }},
        {QStringLiteral("TKalkulace"), [](TTypAkce a) { return saveTwice<TKalkulace>(Tab_kalkulace, a); }},
        {QStringLiteral("TPartner"),
         [](TTypAkce a) {
             return saveTwice<TPartner>(Tab_partneri, a, [](TPartner &p, int n) { p.ico = n; });
         }},
        {QStringLiteral("TZakazky"),
         [](TTypAkce a) {
             return saveTwice<TZakazky>(Tab_zakazky, a, [](TZakazky &z, int n) { z.zakazka = n; });
         }},
        {QStringLiteral("TSklad"),
         [](TTypAkce a) {
             return saveTwice<TSklad>(Tab_sklad, a, [](TSklad &s, int n) { s.ucet_zasob = n; });
         }},
        {QStringLiteral("TPohyby"), [](TTypAkce a) { return saveTwice<TPohyby>(Tab_pohyby, a); }},
        {QStringLiteral("TDokumenty"), [](TTypAkce a) { return saveTwice<TDokumenty>(Tab_dokumenty, a); }},
        {QStringLiteral("TPoznamky"), [](TTypAkce a) { return saveTwice<TPoznamky>(Tab_poznamky, a); }},
        {QStringLiteral("TPolozkyDB"), [](TTypAkce a) { return saveTwice<TPolozkyDB>(Tab_polozky, a); }},
    };
    return all;
}

// The tables emptied before each test. A test that writes to another table, such as cis00, has to
// clear it itself.
const QStringList ChangedTables{Tab_cenik,     Tab_kalkulace, Tab_partneri,  Tab_zakazky,
                                Tab_sklad,     Tab_pohyby,    Tab_dokumenty, Tab_poznamky,
                                Tab_zaklparam, Tab_cis09,     Tab_polozky};

void recreateWithout(const QString &tableName, const QStringList &dropped)
{
    // Works on a copy, so the shared schema definition stays complete for other tests.
    Schema::Table older = *Schema::table(tableName);
    std::erase_if(older.columns, [&](const Schema::Column &c) { return dropped.contains(c.name); });
    // An index could name a dropped column, and its create statement would then fail.
    older.indexes.clear();
    // The rows are lost with the table, so a test inserts its data after this call.
    Sql::exec(TQZ_F_DATA::instance().Connection(), QStringLiteral("drop table ") + tableName);
    for (const QString &statement : Schema::createStatements(older, TQZ_F_DATA::instance().dialect()))
        Sql::exec(TQZ_F_DATA::instance().Connection(), statement);
}

void recreate(const QString &tableName)
{
    // Nothing is left out, so the table has its full set of columns again, but no rows.
    recreateWithout(tableName, {});
}
} // namespace

void TestBusinessRecords::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // These values come back as expectations: Tester as the stamp of ordinary saves, 3000 and
    // 202612 in the header of a new stock document.
    Relace().AktualniUzivatel = Tester;
    Relace().AktualniStredisko = 3000;
    Relace().AktualniObdobi = QStringLiteral("202612");
}

void TestBusinessRecords::init()
{
    for (const QString &table : ChangedTables)
        Sql::exec(db(), QStringLiteral("delete from ") + table);
}

void TestBusinessRecords::fullRowRoundTrips_data()
{
    QTest::addColumn<QString>("trida");
    for (const auto &[name, check] : roundTrips())
        QTest::newRow(qPrintable(name)) << name;
}

void TestBusinessRecords::fullRowRoundTrips()
{
    QFETCH(QString, trida);
    // The comparison happens inside the stored function, and a failure there is recorded against
    // the current data row.
    roundTrips().at(trida)();
}

void TestBusinessRecords::actionDecidesInsertAndStamp_data()
{
    QTest::addColumn<QString>("trida");
    QTest::addColumn<int>("akce");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("uziv");
    for (const auto &[name, save] : savers()) {
        // These two classes insert whatever the action, so even AkceUpdate leaves two rows for
        // them.
        const bool alwaysInserts = name == QLatin1String("TDokumenty") || name == QLatin1String("TPolozkyDB");
        QTest::addRow("%s AkceNew", qPrintable(name)) << name << int(AkceNew) << 2 << Tester;
        // Import is the one action here that keeps the archive's user; the other four stamp the
        // current one.
        QTest::addRow("%s AkceImportDat", qPrintable(name)) << name << int(AkceImportDat) << 2 << Archiv;
        QTest::addRow("%s AkceUpdate", qPrintable(name))
            << name << int(AkceUpdate) << (alwaysInserts ? 2 : 1) << Tester;
        // A copied order becomes a new row, while a copied partner, for example, overwrites its
        // own and leaves one.
        const bool copyInserts = alwaysInserts || name == QLatin1String("TZakazky");
        QTest::addRow("%s AkceCopy", qPrintable(name))
            << name << int(AkceCopy) << (copyInserts ? 2 : 1) << Tester;
        // Taking over inserts a price list item but updates an order, the reverse of copying.
        const bool takeOverInserts = alwaysInserts || name == QLatin1String("TCenik");
        QTest::addRow("%s AkcePrevzeti", qPrintable(name))
            << name << int(AkcePrevzeti) << (takeOverInserts ? 2 : 1) << Tester;
    }
}

void TestBusinessRecords::actionDecidesInsertAndStamp()
{
    QFETCH(QString, trida);
    QFETCH(int, akce);
    QFETCH(int, rows);
    QFETCH(QString, uziv);
    const auto [saved, stamped] = savers().at(trida)(static_cast<TTypAkce>(akce));
    QCOMPARE(saved, rows);
    QCOMPARE(stamped, uziv);
}

void TestBusinessRecords::updateOfDeletedRowRaises()
{
    TPohyby pohyb;
    pohyb.cvyr = QStringLiteral("A1");
    pohyb.Zapis(AkceNew);
    // The record still holds its id after the row is gone, so the update below finds nothing to
    // change and must raise an error.
    Sql::exec(db(), QStringLiteral("delete from pohyby"));
    pohyb.mnoz = 5;
    QVERIFY_THROWS_EXCEPTION(VelorError, pohyb.Zapis(AkceUpdate));
    TPartner partner;
    QVERIFY_THROWS_EXCEPTION(VelorError, partner.Zapis(AkceUpdate)); // id 0 names no row
    // Neither failed update may fall back to inserting a row.
    QCOMPARE(count(Tab_pohyby) + count(Tab_partneri), 0);
}

void TestBusinessRecords::priceListDateIsTodayAndNewItemDefaults()
{
    TCenik polozka;
    polozka.Init();
    QCOMPARE(polozka.skupina, QStringLiteral("V"));
    QCOMPARE(polozka.druh, QStringLiteral("S"));
    polozka.cvyr = QStringLiteral("X1");
    polozka.datum = ArchiveTime;
    polozka.uziv = Archiv;
    polozka.Zapis(AkceImportDat);
    TCenik read;
    read.Nacti(polozka.id);
    // The import kept the archive's user but not its date: a price list item gets the day of the
    // save, at midnight.
    QCOMPARE(read.datum, QDateTime(QDate::currentDate(), QTime(0, 0)));
    QCOMPARE(read.uziv, Archiv);

    // The table holds one row, so this id does not exist. Loading it clears the record to that of
    // a new item with the current user, leaving nothing of the item read before.
    read.Nacti(polozka.id + 100);
    QCOMPARE(read.cvyr, QString());
    QCOMPARE(read.uziv, Tester);
}

void TestBusinessRecords::olderTablesLoadAndSave()
{
    // Both tables lack a column the record knows, as in an older database. Loading and saving must
    // then work with the columns that are there.
    recreateWithout(Tab_cenik, {QStringLiteral("vybeh")});
    recreateWithout(Tab_partneri, {QStringLiteral("platcedph")});
    Sql::exec(db(), QStringLiteral("insert into cenik (cvyr, nvyr) values (?, ?)"),
              {QStringLiteral("S1"), QStringLiteral("šroub")});
    const qint64 item = Sql::value(db(), QStringLiteral("select id from cenik")).toLongLong();
    TCenik polozka;
    // Set to true so that the check below proves Nacti() resets a field whose column is missing
    // instead of leaving the old value.
    polozka.vybeh = true;
    polozka.Nacti(item);
    QCOMPARE(polozka.nvyr, QStringLiteral("šroub"));
    QCOMPARE(polozka.vybeh, false);
    polozka.nvyr = QStringLiteral("matice");
    polozka.Zapis(AkceUpdate);
    QCOMPARE(Sql::value(db(), QStringLiteral("select nvyr from cenik")).toString(), QStringLiteral("matice"));

    TPartner partner;
    partner.ico = 12345678;
    // The value has no column to go to, and the save must still succeed and store the rest.
    partner.platceDPH = true;
    partner.Zapis(AkceNew);
    TPartner read;
    read.Nacti(partner.id);
    QCOMPARE(read.ico, 12345678);

    // The tests that follow use the same database and need the complete tables.
    recreate(Tab_cenik);
    recreate(Tab_partneri);
}

void TestBusinessRecords::archiveRowWithoutNewerColumns()
{
    TPartner partner;
    partner.ico = 27;
    partner.nazev1 = QStringLiteral("Dřevo s.r.o.");
    partner.kategorie = QStringLiteral("K1");
    partner.Zapis(AkceNew);
    QSqlQuery archive =
        Sql::exec(db(), QStringLiteral("select id, ico, orgj, nazev1, datum, uziv from partneri"));
    QVERIFY(archive.next());
    TPartner read;
    // Unlike Nacti(), NactiPole() leaves a field alone when the row has no such column, so the
    // values set here must survive the load.
    read.drc_s = QStringLiteral("dřívější");
    read.platceDPH = true;
    read.NactiPole(archive.record());
    QCOMPARE(read.nazev1, QStringLiteral("Dřevo s.r.o."));
    QCOMPARE(read.drc_s, QStringLiteral("dřívější"));
    QCOMPARE(read.platceDPH, true);
    // Ends the open select before the same connection is used for writing.
    archive.finish();

    // The record carries the id of the row it was read from, yet an import adds a new row; the
    // changed number keeps the two partners apart.
    read.ico = 28;
    read.Zapis(AkceImportDat);
    QCOMPARE(count(Tab_partneri), 2);

    TPohyby pohyb;
    pohyb.mnoz = 2.5;
    pohyb.Zapis(AkceNew);
    QSqlQuery movement = Sql::exec(db(), QStringLiteral("select id, mnoz from pohyby"));
    QVERIFY(movement.next());
    TPohyby readMovement;
    readMovement.cvyr = QStringLiteral("zůstane");
    readMovement.NactiPole(movement.record());
    QCOMPARE(readMovement.mnoz, 2.5);
    QCOMPARE(readMovement.cvyr, QStringLiteral("zůstane"));
}

void TestBusinessRecords::orderNumbers()
{
    TZakazky prvni;
    prvni.Init();
    // Init() offers the highest order number plus one: 1 in an empty table, and 42 once order 41
    // is saved.
    QCOMPARE(prvni.zakazka, 1);
    QCOMPARE(prvni.frekvence, QStringLiteral("P"));
    QCOMPARE(prvni.ceny, QStringLiteral("V"));
    prvni.zakazka = 41;
    prvni.Zapis(AkceNew);

    TZakazky druha;
    druha.Init();
    QCOMPARE(druha.zakazka, 42);
    TZakazky soubezna;
    soubezna.Init();
    soubezna.Zapis(AkceNew); // another user's order takes 42 meanwhile
    {
        // The offered number is not reserved, so it may be taken by the time of the save. Saving
        // then moves on to 43 by itself, and the surrounding transaction must still be fit to
        // commit.
        Transakce transakce;
        druha.Zapis(AkceNew);
        transakce.commit();
    }
    QCOMPARE(druha.zakazka, 43);

    druha.pozn = QStringLiteral("X");
    druha.Zapis(AkceUpdate);
    TZakazky read;
    read.Nacti(druha.id);
    QCOMPARE(read.pozn, QStringLiteral("X"));
    // Changing another field of a loaded order and saving it must not lose the note mark.
    read.nazev = QStringLiteral("upraveno");
    read.Zapis(AkceUpdate);
    read.Nacti(druha.id);
    QCOMPARE(read.pozn, QStringLiteral("X"));
}

void TestBusinessRecords::partnerNoteKeys_data()
{
    QTest::addColumn<int>("ico");
    QTest::addColumn<int>("orgj");
    QTest::addColumn<double>("kod");
    // The key is the digits of ico followed by those of orgj, so 87654321 and 12 give 8765432112.
    // That is beyond 32 bits, but a double holds it exactly.
    QTest::newRow("orgj of one digit") << 87654321 << 5 << 876543215.0;
    QTest::newRow("orgj of two digits") << 87654321 << 12 << 8765432112.0;
    // 1234567 with 81 and 12345678 with 1 both give 123456781. A kod of 0 marks the row where a
    // refusal is expected.
    QTest::newRow("colliding key refused") << 1234567 << 81 << 0.0;
}

void TestBusinessRecords::partnerNoteKeys()
{
    QFETCH(int, ico);
    QFETCH(int, orgj);
    QFETCH(double, kod);
    // This partner is present in each row, but its key meets the other one only in the last.
    TPartner existing;
    existing.ico = 12345678;
    existing.orgj = 1;
    existing.Zapis(AkceNew);
    TPartner partner;
    partner.ico = ico;
    partner.orgj = orgj;
    partner.Zapis(AkceNew);
    if (kod == 0) {
        QVERIFY_THROWS_EXCEPTION(VelorError, TPoznamky::KodPartnera(ico, orgj));
        // The partner that was there first is refused as well, since the key no longer tells which
        // of the two a note belongs to.
        QVERIFY_THROWS_EXCEPTION(VelorError, TPoznamky::KodPartnera(12345678, 1));
        return;
    }
    QCOMPARE(TPoznamky::KodPartnera(ico, orgj), kod);
}

void TestBusinessRecords::stockDocumentLines()
{
    // This table is not among ChangedTables, so rows left from an earlier use are removed here.
    Sql::exec(db(), QStringLiteral("delete from cis00"));
    Sql::exec(db(),
              QStringLiteral("insert into cis00 (kod, obsah, typ, tabulka) values (9, ?, 'N', 'cis09')"),
              {QStringLiteral("Pohyby")});
    Sql::exec(db(),
              QStringLiteral(
                  "insert into cis09 (kod, obsah, druh) values (51, 'bez účtu', 0), (52, 'zboží', 131)"));
    Sql::exec(db(), QStringLiteral("insert into zaklparam (kod, poradi, hodnota) values (?, ?, ?)"),
              {QStringLiteral("UCET_ZASOB"), 1, QStringLiteral("132")});
    TSkladPrijemData lines;
    TSkladPrijem line;
    line.pohyb = 51;
    // With no lines yet, Init() starts a new document: centre and period come from Relace(),
    // today's date is set, the movement code 51 is cleared, and the stock account comes from the
    // UCET_ZASOB parameter.
    line.Init(lines);
    QCOMPARE(line.stredisko, 3000);
    QCOMPARE(line.obdobi, 202612);
    QCOMPARE(line.dat_poh.date(), QDate::currentDate());
    QCOMPARE(line.pohyb, 0);
    QCOMPARE(line.ucet_zasob, 132);

    line.pohyb = 51;
    line.cvyr = QStringLiteral("A1");
    line.mnoz = 1.23456;
    line.cena = *Money::fromDecimalText(u"1.23456");
    line.rabat = 1.23456;
    // The counter holds the last number used. A new line raises it from 7 to 8 and takes 8 as its
    // own number.
    int pocit = 7;
    line.Zapis(AkceNew, lines, pocit);
    QCOMPARE(pocit, 8);
    QCOMPARE(line.poradi, 8);
    QCOMPARE(lines.size(), size_t(1));
    // Price and discount are rounded to four places when the line is stored, so 1.23456 becomes
    // 1.2346, while the quantity keeps its full precision.
    QCOMPARE(lines[0].CENA.toDecimalText(), QStringLiteral("1.2346"));
    QCOMPARE(lines[0].RABAT, 1.2346);
    QCOMPARE(lines[0].MNOZ, 1.23456);

    line.stredisko = 4000;
    line.Init(lines); // lines exist: the header stays
    QCOMPARE(line.stredisko, 4000);
    QCOMPARE(line.pohyb, 51);
    QCOMPARE(line.cvyr, QString());
    QCOMPARE(line.ucet_zasob, 132); // the code list gives account 0
    // Code 52 has an account of its own in the list, 131, and it takes precedence over the
    // parameter's 132.
    line.pohyb = 52;
    line.Init(lines);
    QCOMPARE(line.ucet_zasob, 131);

    // Lines are found by their number and not by their place: number 8 is the first and only line
    // here.
    line.Nacti(8, lines);
    QCOMPARE(line.cvyr, QStringLiteral("A1"));
    line.mnoz = 3;
    // An update replaces the line in place, so the counter, the number and the count of lines stay
    // the same.
    line.Zapis(AkceUpdate, lines, pocit);
    QCOMPARE(pocit, 8);
    QCOMPARE(lines.size(), size_t(1));
    QCOMPARE(lines[0].PORADI, 8);
    QCOMPARE(lines[0].MNOZ, 3.0);

    // No line has this number, and an update must raise an error instead of adding one.
    line.poradi = 99;
    QVERIFY_THROWS_EXCEPTION(VelorError, line.Zapis(AkceUpdate, lines, pocit));

    TSkladPrijemKlic klic;
    // The key is read by index, and an index past the end, as in an empty list, gives number 0.
    klic.Nacti(lines, 0);
    QCOMPARE(klic.poradi, 8);
    klic.Nacti(TSkladPrijemData{}, 0);
    QCOMPARE(klic.poradi, 0);
}

void TestBusinessRecords::documentLoadOfDeletedRow()
{
    TDokumenty dokument;
    dokument.dodlist = 12;
    dokument.celytext = QByteArray("PK\x03\x04", 4);
    dokument.Zapis(AkceNew);
    const qint64 id = dokument.id;
    Sql::exec(db(), QStringLiteral("delete from dokumenty"));
    TDokumenty read;
    read.dodlist = 99;
    QVERIFY(!read.Nacti(id));
    // A failed load reports false and leaves the record as it was, whereas a price list item is
    // cleared in the same case.
    QCOMPARE(read.dodlist, 99);
}

void TestBusinessRecords::keysAndGuards()
{
    // The names are saved out of alphabetical order, so the searches below depend on their order
    // clause and not on the order of insertion.
    for (const char *nazev : {"Beta", "Alfa", "Gama"}) {
        TPartner partner;
        partner.ico = int(qHash(QLatin1String(nazev)) % 10000000);
        partner.nazev1 = QString::fromLatin1(nazev);
        partner.Zapis(AkceNew);
    }
    TPartnerKlic klic;
    // No name follows "Zeta", so the search falls back to the first partner in the given order
    // instead of ending with no result.
    klic.Najdi({QStringLiteral("where NAZEV1 >= ?"), {QStringLiteral("Zeta")}},
               QStringLiteral("order by NAZEV1, ICO, ORGJ"));
    QCOMPARE(klic.nazev1, QStringLiteral("Alfa"));
    klic.Najdi({QStringLiteral("where NAZEV1 >= ?"), {QStringLiteral("B")}},
               QStringLiteral("order by NAZEV1, ICO, ORGJ"));
    QCOMPARE(klic.nazev1, QStringLiteral("Beta"));
    QVERIFY(!klic.ExistujiZakazky());
    TZakazky zakazka;
    zakazka.ico = klic.ico;
    zakazka.zakazka = 7;
    // The order's date lies well in the past, and it still counts as an existing order of the
    // partner.
    zakazka.dat_uko = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    zakazka.Zapis(AkceNew);
    QVERIFY(klic.ExistujiZakazky());

    TZakazkyKlic zakazkaKlic;
    // The guard needs just the order number; no such order has to be loaded first.
    zakazkaKlic.zakazka = 7;
    QVERIFY(!zakazkaKlic.ExistujiPohyby());
    TPohyby pohyb;
    pohyb.zakazka = 7;
    pohyb.cvyr = QStringLiteral("A1");
    pohyb.Zapis(AkceNew);
    QVERIFY(zakazkaKlic.ExistujiPohyby());
    TCenikKlic cenikKlic;
    // The item code must match as a whole: "A" is not taken as the beginning of "A1".
    cenikKlic.cvyr = QStringLiteral("A");
    QVERIFY(!cenikKlic.ExistujiPohyby());
    cenikKlic.cvyr = QStringLiteral("A1");
    QVERIFY(cenikKlic.ExistujiPohyby());

    TPohybyKlic pohybKlic;
    // The fixed condition and the starting point are passed separately. The movement was saved
    // without setting dodlist here, and the search must still end on it.
    pohybKlic.Najdi({QStringLiteral("where STREDISKO = ?"), {3000}},
                    {QStringLiteral("and DODLIST >= ?"), {5}},
                    QStringLiteral("order by DODLIST, DOKLAD, PORADI"));
    QCOMPARE(pohybKlic.id, pohyb.id);
    QCOMPARE(pohybKlic.cvyr, QStringLiteral("A1"));
}

void TestBusinessRecords::nextFreeItemNumber()
{
    QCOMPARE(TPolozkyDB::DalsiVolnePoradi(5), 1);
    // The numbers come out of order and with gaps. The next one is the highest plus one, here 8,
    // and gaps are not filled; an order without items starts at 1.
    for (int cislo : {3, 7, 2}) {
        TPolozkyDB polozka;
        polozka.zakazka = 5;
        polozka.polozka = cislo;
        polozka.roz_x = 1.23456;
        polozka.Zapis(AkceNew);
    }
    QCOMPARE(TPolozkyDB::DalsiVolnePoradi(5), 8);
    QCOMPARE(TPolozkyDB::DalsiVolnePoradi(6), 1);

    TPolozkyDB read;
    read.soucastka = 4;
    read.hlavnijistic = 16;
    // The highest id is the row saved last. Its roz_x was stored rounded to four places, from
    // 1.23456 to 1.2346.
    read.Nacti(Sql::value(db(), QStringLiteral("select max(id) from polozky")).toLongLong());
    QCOMPARE(read.roz_x, 1.2346);
    // Init() on a record already in use must clear what is left of the previous item and set the
    // defaults again.
    read.Init();
    QCOMPARE(read.soucastka, 0);
    QCOMPARE(read.hlavnijistic, 0);
    QCOMPARE(read.puvod, QStringLiteral("S"));
}

// These tests open no windows, so an application object without GUI support is enough.
QTEST_GUILESS_MAIN(TestBusinessRecords)
#include "tst_businessrecords.moc"
