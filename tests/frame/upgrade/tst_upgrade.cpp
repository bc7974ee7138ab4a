/*
 * Checks the upgrade of the database structure on a real engine, from parsing versions and dates,
 * through the built-in script, to whole runs of small scripts given as XML. One database serves
 * all tests; before each of them init resets only the versions table and the scratch table
 * zkouska_upg, so tests that change other tables must leave them fit for the next. Helpers read
 * indexes, triggers and rows from the engine's catalogue as lists of text. The script tests take
 * such a list, age the database, apply the script and expect the same list again.
 */
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/QZ_U_DATA.h"
#include "db/Schema.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/ZakladniData.h"
#include "frame/upgrade/KontrolaVerzeDB.h"
#include "frame/upgrade/KrokyVerzi.h"
#include "frame/upgrade/QZ_U_DB01.h"
#include "frame/upgrade/UpgradeDB.h"
#include "frame/upgrade/VerzeDB.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTest>

// The structure version, the upgrade script and the upgrade run.
class TestUpgrade : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cisloVerze_data();
    void cisloVerze();
    void spatnaVerze();
    void nahradDatumy_data();
    void nahradDatumy();
    void vestavenySkript();
    void vestavenySkriptCislaManipulacnichListu();
    void vestavenySkriptIndexySeznamu();
    void vestavenySkriptUdrzovanaTabulka_data();
    void vestavenySkriptUdrzovanaTabulka();
    void prikazBezStroje_data();
    void prikazBezStroje();
    void vyberVerzi_data();
    void vyberVerzi();
    void kontrolaVerze_data();
    void kontrolaVerze();
    void neuspesnaVerzeNechavaPredchozi();
    void oknoUkazujeProvedeneVerze();
    void sdilenePouzitiBraniUpgradu();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    TestDatabase m_database;
};

using namespace Qt::StringLiterals;

namespace
{
// A list of texts written as plain literals.
QStringList seznam(std::initializer_list<const char *> polozky)
{
    QStringList vysledek;
    for (const char *polozka : polozky)
        vysledek << QString::fromUtf8(polozka);
    return vysledek;
}
// The versions after 1.2.1.8 used by the runs: the second fails on its
// second statement.
const QByteArray DveVerze = R"(<?xml version="1.0" encoding="UTF-8"?>
<verzeDB>
  <verze id="1.2.2.0" datum="2.2.2027" predchoziVerze="1.2.1.9">
    <obsah>
      <SQL engine="both">alter table zkouska_upg add column poznamka varchar(20)</SQL>
      <SQL engine="both">insert into neexistujici_tabulka (id) values (1)</SQL>
    </obsah>
  </verze>
  <verze id="1.2.1.9" datum="1.1.2027" predchoziVerze="1.2.1.8">
    <obsah>
      <SQL engine="both">create table zkouska_upg (id integer, stroj varchar(10))</SQL>
      <SQL engine="sqlite">insert into zkouska_upg (id, stroj) values (1, 'sqlite')</SQL>
      <SQL engine="postgresql">insert into zkouska_upg (id, stroj) values (1, 'postgresql')</SQL>
      <poznamka>skipped</poznamka>
    </obsah>
  </verze>
  <nova_verze id="" datum="" predchoziVerze="1.2.2.0"><obsah/></nova_verze>
</verzeDB>)";

const QByteArray JednaVerze = R"(<verzeDB>
  <verze id="1.2.1.9" datum="1.1.2027" predchoziVerze="1.2.1.8">
    <obsah><SQL engine="both">create table zkouska_upg (id integer)</SQL></obsah>
  </verze>
</verzeDB>)";

// Historical-looking versions for the choice of versions.
const QByteArray RadaVerzi = R"(<verzeDB>
  <verze id="1.1.9.6" datum="12.10.2016" predchoziVerze="1.1.9.5"><obsah/></verze>
  <verze id="1.2.0.7" datum="17.07.2019" predchoziVerze="1.1.9.6"><obsah/></verze>
  <verze id="1.2.1.8" datum="18.07.2019" predchoziVerze="1.2.0.7"><obsah/></verze>
</verzeDB>)";

qint64 cislo(const char *verze)
{
    return CisloVerze(QString::fromLatin1(verze));
}

// Every index of the database with its definition as the engine keeps it,
// and on PostgreSQL every statistics object of columns together.
QStringList definiceIndexu(const QSqlDatabase &db)
{
    const bool postgres = TQZ_F_DATA::instance().dialect().isPostgres();
    // SQLite keeps no SQL text for the indexes it makes itself for primary keys and unique
    // constraints, so those are left out. Sorting by name makes two lists comparable whatever the
    // order in which the indexes were created.
    QSqlQuery indexy = Sql::exec(
        db,
        postgres
            ? QStringLiteral("select indexname, indexdef from pg_indexes where schemaname = current_schema() "
                             "union all select stxname, pg_get_statisticsobjdef(oid) from pg_statistic_ext "
                             "order by 1")
            : QStringLiteral("select name, sql from sqlite_master where type = 'index' and sql is not null "
                             "order by name"));
    QStringList vysledek;
    // Whitespace is collapsed and letters lowered, because SQLite keeps a definition as it was
    // typed; the same index written in another layout must not count as a difference.
    while (indexy.next())
        vysledek << indexy.value(0).toString() + QStringLiteral(": ") +
                        indexy.value(1).toString().simplified().toLower();
    return vysledek;
}

// The names of a table's triggers: on PostgreSQL their functions, which
// carry the triggers' names.
QStringList spousteceTabulky(const QSqlDatabase &db, const QString &tabulka)
{
    const bool postgres = TQZ_F_DATA::instance().dialect().isPostgres();
    QSqlQuery jmena = Sql::exec(db, postgres ? QStringLiteral("select proname from pg_proc order by 1")
                                             : QStringLiteral("select name from sqlite_master where type = "
                                                              "'trigger' order by 1"));
    QStringList vysledek;
    // The prefix with its underscore, such as sklad_nazvy_, picks out the triggers of this table;
    // the PostgreSQL query returns every function of the database, built-in ones included.
    while (jmena.next())
        if (jmena.value(0).toString().startsWith(tabulka + u'_'))
            vysledek << jmena.value(0).toString();
    return vysledek;
}

// A table kept beside others as the engine keeps it: its indexes, its
// triggers (on PostgreSQL with their functions) and the rows the query reads.
QStringList udrzovanaTabulka(const QSqlDatabase &db, const QString &tabulka, const QString &radkySql)
{
    const bool postgres = TQZ_F_DATA::instance().dialect().isPostgres();
    // The filter searches the whole text of name and definition, so an index on the table is taken
    // even if its own name does not contain the table's.
    QStringList vysledek = definiceIndexu(db).filter(tabulka);
    // On PostgreSQL a trigger's definition only names its function, so the function's source is
    // appended; otherwise a changed body would go unnoticed. Internal triggers, such as those
    // behind foreign keys, are left out.
    QSqlQuery spoustece = Sql::exec(
        db,
        postgres
            ? QStringLiteral("select t.tgname, pg_get_triggerdef(t.oid) || ' ' || p.prosrc from pg_trigger t "
                             "join pg_proc p on p.oid = t.tgfoid where not t.tgisinternal order by 1")
            : QStringLiteral("select name, sql from sqlite_master where type = 'trigger' order by name"));
    while (spoustece.next())
        if (spoustece.value(0).toString().startsWith(tabulka + u'_'))
            vysledek << spoustece.value(0).toString() + QStringLiteral(": ") +
                            spoustece.value(1).toString().simplified().toLower();
    // Each row becomes one text with its values joined by spaces, for example "5 112 A1 Alfa".
    // Every value after the first thus has a space before it, which the counts by name rely on.
    QSqlQuery radky = Sql::exec(db, radkySql);
    while (radky.next()) {
        QStringList hodnoty;
        for (int i = 0; i < radky.record().count(); ++i)
            hodnoty << radky.value(i).toString();
        vysledek << hodnoty.join(u' ');
    }
    return vysledek;
}

QStringList texty(const ScriptedMessages &zpravy)
{
    QStringList vysledek;
    for (const ZpravaOkna &zprava : zpravy.shown())
        vysledek << zprava.text;
    return vysledek;
}
} // namespace

void TestUpgrade::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // The table must exist before the first init, which deletes from it and writes a version;
    // initTestCase runs ahead of that.
    QVERIFY(ZalozTabulkuVerzi(db(), true));
}

void TestUpgrade::init()
{
    // Sql::exec throws when a statement fails, so the table is dropped only if it has columns,
    // that is, if an earlier test left it behind.
    if (!Schema::existingColumns(db(), QStringLiteral("zkouska_upg")).isEmpty())
        Sql::exec(db(), QStringLiteral("drop table zkouska_upg"));
    Sql::exec(db(), QStringLiteral("delete from versions"));
    // The starting point of the run tests: both short scripts begin with a version whose
    // predecessor is 1.2.1.8.
    ZapisVerzi(db(), QStringLiteral("1.2.1.8"));
}

void TestUpgrade::cisloVerze_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("cislo");
    QTest::addColumn<QString>("zobrazena");
    // Worked out: 1 * 10^12 + 2 * 10^8 + 1 * 10^4 + 8 = 1000200010008.
    QTest::newRow("required version") << "1.2.1.8" << Q_INT64_C(1000200010008) << "1.2.1.8";
    QTest::newRow("missing parts are 0") << "1.2" << Q_INT64_C(1000200000000) << "1.2.0.0";
    QTest::newRow("leading zeros dropped when shown")
        << "01.02.0003.4" << Q_INT64_C(1000200030004) << "1.2.3.4";
    QTest::newRow("empty pieces dropped") << "1..2" << Q_INT64_C(1000200000000) << "1.2.0.0";
    QTest::newRow("no version") << "" << Q_INT64_C(0) << "0.0.0.0";
}

void TestUpgrade::cisloVerze()
{
    QFETCH(QString, text);
    QFETCH(qint64, cislo);
    QFETCH(QString, zobrazena);
    QCOMPARE(CisloVerze(text), cislo);
    // The way back writes four parts without leading zeros, so it need not return the text that
    // was read.
    QCOMPARE(TextVerze(cislo), zobrazena);
}

void TestUpgrade::spatnaVerze()
{
    // A part that is not a number is an error, unlike a missing part, which counts as 0.
    QVERIFY_THROWS_EXCEPTION(VelorError, CisloVerze(QStringLiteral("1.x.0.0")));
}

void TestUpgrade::nahradDatumy_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("ocekavano");
    // Dates in the script are day.month.year, so 1.3.2008 is the first of March. The replacement
    // brings its own quotes, and the script must not write any around the tags.
    QTest::newRow("one date") << "update t set d = #DATE_BEGIN#1.3.2008#DATE_END# where 1 = 1"
                              << "update t set d = '2008-03-01 00:00:00.000' where 1 = 1";
    QTest::newRow("two dates, leading zeros")
        << "values (#DATE_BEGIN#25.09.2018#DATE_END#, #DATE_BEGIN#1.1.2000#DATE_END#)"
        << "values ('2018-09-25 00:00:00.000', '2000-01-01 00:00:00.000')";
    // One broken date leaves the whole statement alone: the first date is well formed, yet it is
    // not replaced either.
    QTest::newRow("missing end tag: as written")
        << "values (#DATE_BEGIN#1.1.2000#DATE_END#, #DATE_BEGIN#2.1.2000)"
        << "values (#DATE_BEGIN#1.1.2000#DATE_END#, #DATE_BEGIN#2.1.2000)";
    QTest::newRow("no date: as written") << "values (#DATE_BEGIN#zítra#DATE_END#)"
                                         << "values (#DATE_BEGIN#zítra#DATE_END#)";
}

void TestUpgrade::nahradDatumy()
{
    QFETCH(QString, sql);
    QFETCH(QString, ocekavano);
    QCOMPARE(NahradDatumy(sql), ocekavano);
}

void TestUpgrade::vestavenySkript()
{
    // The program's own script leads from the structure of the first
    // release to the present one; its steps are the program's.
    const SkriptVerzi skript = SkriptVerzi::vestaveny();
    // The target comes first and the starting version second. VyberVerzi takes them the other way
    // round, and since both are plain numbers the compiler does not notice a swap.
    QVERIFY(skript.SkriptVedeKVerzi(CisloVerze(ZakladniData::VerzeStruktury), cislo("1.2.1.8")));
    // The script's last version must equal the structure version the program declares; raising one
    // without the other fails here.
    QCOMPARE(skript.verze().back().verze, CisloVerze(ZakladniData::VerzeStruktury));
}

// A database whose handling-sheet numbers had a plain index: the script's
// statements make each number other than 0 unique, and leave the cutting
// sheets, which carry 0, as they were.
void TestUpgrade::vestavenySkriptCislaManipulacnichListu()
{
    // Ages the database: the present index gives way to a plain one of the same name, under which
    // equal numbers are allowed.
    Sql::exec(db(), QStringLiteral("drop index porezlist_manlist"));
    Sql::exec(db(), QStringLiteral("create index porezlist_manlist on porezlist (manlist)"));
    Sql::exec(db(), QStringLiteral("delete from porezlist"));
    const QString vloz = QStringLiteral("insert into porezlist (manlist, porlist) values (?, ?)");
    // Two rows with 0 are there before the script runs, so a unique index over all numbers could
    // not even be created.
    for (int porlist : {1, 2})
        Sql::exec(db(), vloz, {0, porlist});
    Sql::exec(db(), vloz, {7, 0});
    const Engine stroj = TQZ_F_DATA::instance().dialect().engine();
    const SkriptVerzi skript = SkriptVerzi::vestaveny();
    // Runs only the plain SQL that mentions this table and applies to the engine in use; named
    // steps are left to a test of their own.
    for (const VerzeSkriptu &verze : skript.verze())
        for (const PrikazVerze &prikaz : verze.prikazy)
            if (prikaz.krok.isEmpty() && prikaz.platiPro(stroj) && prikaz.sql.contains(QStringLiteral("porezlist")))
                Sql::exec(db(), prikaz.sql);
    QVERIFY_THROWS_EXCEPTION(VelorError, Sql::exec(db(), vloz, {7, 0}));
    // After the refused second 7, a further 0 must still go in. With the two rows from before,
    // that makes the 3 counted next.
    Sql::exec(db(), vloz, {0, 3});
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from porezlist where manlist = 0")).toInt(), 3);
    Sql::exec(db(), QStringLiteral("delete from porezlist"));
}

// A database of structure 1.2.3.0, whose list indexes held their order
// column alone and lacked those of the other orders (and, before 1.2.6.0,
// those of the orders by name and of the registers of issued documents and
// of sawmill sheets; before 1.2.7.0, those of the sawmill's movement lists,
// whose bundle index led with the store, and of the partners by name;
// before 1.2.9.0 and 1.2.10.0, the sawmill's movement indexes of their
// lists' orders lacked the columns of the lists' filters; before 1.2.11.0,
// the price list's indexes of its orders lacked the rest of the item's key
// and the group, and the stock cards' index by item the id; before
// 1.2.12.0, the price list had no indexes of one manufacturer, nor on
// PostgreSQL the statistics of its manufacturers and suppliers together):
// the script's statements give it the indexes (and statistics) a new
// database is created with.
void TestUpgrade::vestavenySkriptIndexySeznamu()
{
    // Read before anything is dropped, since this is the state the script has to bring back.
    const QStringList noveDatabaze = definiceIndexu(db());
    // Two kinds go here: indexes that did not exist in the older structure, which stay missing,
    // and indexes that had other columns, which are made again below in their older form.
    for (const char *index : {"pohyby_dodlist",       "faktury_obdobi",
                              "faktury_ico",          "cenik_nvyr",
                              "sklad_dat_poh",        "zakazky_nazev",
                              "protoktiskdok_porcis", "protoktiskdok_popisdok",
                              "porezlist_seznam_man", "rpohyby_balik",
                              "rpohyby_drevina",      "porezpol_porlist",
                              "porezpol_prumer",      "porezpol_dat_poh",
                              "porezpol_druhkul",     "rpohyby_rozmery",
                              "partneri_mesto",       "cenik_cvyr",
                              "sklad_cvyr",           "cenik_vyrobce",
                              "cenik_vyrobce_nvyr",   "cenik_vyrobce_dodavatel"})
        Sql::exec(db(), QStringLiteral("drop index ") + QLatin1String(index));
    const Engine stroj = TQZ_F_DATA::instance().dialect().engine();
    // Only PostgreSQL has statistics objects; SQLite does not know the statement.
    if (stroj == Engine::PostgreSQL)
        Sql::exec(db(), QStringLiteral("drop statistics cenik_vyrobce_dodavatel_spolu"));
    // The older forms carry the present names. A script that only created missing indexes would
    // pass over them, and the comparison at the end would show the old columns.
    Sql::exec(db(), QStringLiteral("create index pohyby_dodlist on pohyby (dodlist)"));
    Sql::exec(db(), QStringLiteral("create index faktury_obdobi on faktury (obdobi)"));
    Sql::exec(db(), QStringLiteral("create index rpohyby_balik on rpohyby (stredisko, balik)"));
    Sql::exec(db(), QStringLiteral("create index porezpol_porlist on porezpol (porlist)"));
    Sql::exec(db(), QStringLiteral("create index cenik_cvyr on cenik (cvyr)"));
    Sql::exec(db(), QStringLiteral("create index sklad_cvyr on sklad (cvyr)"));
    Sql::exec(db(), QStringLiteral("create index porezpol_dat_poh on porezpol (dat_poh, doklad, cvyr, id)"));
    Sql::exec(db(), QStringLiteral("create index porezpol_druhkul on porezpol (druhkul, prumer, delka, id)"));
    Sql::exec(db(),
              QStringLiteral("create index rpohyby_rozmery on rpohyby (rozmtlo, rozmsir, rozmdel, balik)"));
    const SkriptVerzi skript = SkriptVerzi::vestaveny();
    for (const VerzeSkriptu &verze : skript.verze())
        for (const PrikazVerze &prikaz : verze.prikazy)
            if (verze.verze > cislo("1.2.3.0") && prikaz.krok.isEmpty() && prikaz.platiPro(stroj))
                Sql::exec(db(), prikaz.sql);
    // Comparing whole lists catches a missing index, a surplus one and one with different columns
    // alike.
    QCOMPARE(definiceIndexu(db()), noveDatabaze);
}

// A database of an older structure, without a table the database keeps
// beside others (the names of the stock cards since 1.2.5.0, the partner
// names of the orders since 1.2.8.0): the script's step gives it the table,
// the indexes and the triggers a new database is created with, and the rows
// of what it holds. The kept rows then follow a change of a name.
void TestUpgrade::vestavenySkriptUdrzovanaTabulka_data()
{
    QTest::addColumn<QString>("krok");
    QTest::addColumn<QString>("tabulka");
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<QString>("radky");
    QTest::addColumn<QString>("prejmenovani");
    // Item A1 lies in two stores and B2 in one, so two kept rows carry Alfa and the renaming must
    // reach both.
    QTest::newRow("names of the stock cards")
        << u"nazvy_karet"_s << u"sklad_nazvy"_s
        << QStringList{u"delete from sklad"_s, u"delete from cenik"_s,
                       u"insert into cenik (cvyr, skupina, nvyr) values ('A1', 'V', 'Alfa'), ('B2', 'D', 'Dodavatel')"_s,
                       u"insert into sklad (stredisko, cvyr, ucet_zasob) values (1, 'A1', 112), (2, 'A1', "
                       u"131), "
                       "(1, 'B2', 112)"_s}
        << u"select karta, ucet_zasob, cvyr, nvyr from sklad_nazvy order by karta"_s
        << u"update cenik set nvyr = 'Beta' where cvyr = 'A1'"_s;
    // Orders 1 and 2 belong to partner 1 and order 3 to partner 2. Order 4 names partner 9, who
    // does not exist, so the step must treat an order without a partner as the triggers do.
    QTest::newRow("partner names of the orders")
        << u"nazvy_partneru_zakazek"_s << u"zakazky_partneri"_s
        << QStringList{u"delete from zakazky"_s, u"delete from partneri"_s,
                       u"insert into partneri (ico, orgj, nazev1) values (1, 0, 'Alfa'), (2, 0, 'Gama')"_s,
                       u"insert into zakazky (zakazka, ico, orgj) values (1, 1, 0), (2, 1, 0), (3, 2, 0), (4, 9, 0)"_s}
        << u"select zakazka_id, zakazka, ico, orgj, nazev_partner from zakazky_partneri order by zakazka_id"_s
        << u"update partneri set nazev1 = 'Beta' where ico = 1"_s;
}

void TestUpgrade::vestavenySkriptUdrzovanaTabulka()
{
    QFETCH(QString, krok);
    QFETCH(QString, tabulka);
    QFETCH(QStringList, data);
    QFETCH(QString, radky);
    QFETCH(QString, prejmenovani);
    // The rows go in while the triggers are still in place, so the reference read next holds what
    // the triggers themselves wrote.
    for (const QString &prikaz : data)
        Sql::exec(db(), prikaz);
    const QStringList noveDatabaze = udrzovanaTabulka(db(), tabulka, radky);
    // Guards against comparing two empty results. Definitions are lowered to small letters, so "
    // Alfa" with its capital can match kept rows only.
    QCOMPARE(noveDatabaze.filter(QStringLiteral(" Alfa")).size(), 2);

    const bool postgres = TQZ_F_DATA::instance().dialect().isPostgres();
    const QStringList spoustece = spousteceTabulky(db(), tabulka);
    // Fixes the number of triggers found by name, so that none is overlooked by the loop that
    // drops them.
    QCOMPARE(spoustece.size(), 6);
    // Triggers that fire on the source tables do not disappear with the kept table, so they are
    // dropped by name first. On PostgreSQL, dropping the function with cascade takes its trigger
    // along.
    for (const QString &spoustec : spoustece)
        Sql::exec(db(),
                  (postgres ? QStringLiteral("drop function %1 cascade") : QStringLiteral("drop trigger %1"))
                      .arg(spoustec));
    Sql::exec(db(), QStringLiteral("drop table ") + tabulka);

    const KrokVerze krokVerze = NajdiKrokVerze(krok);
    // An unknown name would give an empty function, and calling that would end the test with an
    // exception instead of a plain failure.
    QVERIFY(krokVerze);
    QVERIFY(db().transaction());
    krokVerze(db());
    QVERIFY(db().commit());
    // Indexes, triggers and rows must all match. The rows have to come from the step itself,
    // because the data was inserted before the table was dropped.
    QCOMPARE(udrzovanaTabulka(db(), tabulka, radky), noveDatabaze);
    Sql::exec(db(), prejmenovani);
    // Equal definitions do not yet show that the triggers fire; two rows following the new name
    // do.
    QCOMPARE(udrzovanaTabulka(db(), tabulka, radky).filter(QStringLiteral(" Beta")).size(), 2);
    // The delete statements that open the test data serve again as its clean-up, so no rows remain
    // for later tests.
    for (const QString &prikaz : data)
        if (prikaz.startsWith(QLatin1String("delete")))
            Sql::exec(db(), prikaz);
}

void TestUpgrade::prikazBezStroje_data()
{
    QTest::addColumn<QByteArray>("obsah");
    QTest::newRow("statement without an engine") << QByteArray("<SQL>select 1</SQL>");
    // The step is meant for PostgreSQL, yet it must be refused on SQLite too: names are checked
    // when the script is read, not when a step is due to run.
    QTest::newRow("step the program does not know")
        << QByteArray(R"(<KROK engine="postgresql">neznamy_krok</KROK>)");
}

void TestUpgrade::prikazBezStroje()
{
    QFETCH(QByteArray, obsah);
    // The wrapping is a valid version, so the exception can only come from the content under test.
    const QByteArray xml = R"(<verzeDB><verze id="1.2.1.9" datum="1.1.2027" predchoziVerze="1.2.1.8"><obsah>)" +
                           obsah + "</obsah></verze></verzeDB>";
    QVERIFY_THROWS_EXCEPTION(VelorError, SkriptVerzi::zXml(xml));
}

void TestUpgrade::vyberVerzi_data()
{
    QTest::addColumn<QString>("aktualni");
    QTest::addColumn<bool>("vede");
    QTest::addColumn<QStringList>("verze");
    QTest::newRow("one version behind") << "1.2.0.7" << true << seznam({"1.2.1.8"});
    QTest::newRow("from the first one's predecessor")
        << "1.1.9.5" << true << seznam({"1.1.9.6", "1.2.0.7", "1.2.1.8"});
    // No recorded version reads as 0, which lies below every predecessor in the script, so all
    // versions are chosen and the script counts as leading to the target.
    QTest::newRow("no versions recorded") << "" << true << seznam({"1.1.9.6", "1.2.0.7", "1.2.1.8"});
    QTest::newRow("version the script does not know") << "1.2.0.0" << false << seznam({"1.2.1.8"});
}

void TestUpgrade::vyberVerzi()
{
    QFETCH(QString, aktualni);
    QFETCH(bool, vede);
    QFETCH(QStringList, verze);
    const SkriptVerzi skript = SkriptVerzi::zXml(RadaVerzi);
    // Mind the order of arguments: target then current here, current then target in VyberVerzi
    // below.
    QCOMPARE(skript.SkriptVedeKVerzi(cislo("1.2.1.8"), CisloVerze(aktualni)), vede);
    QStringList vybrane;
    for (const VerzeSkriptu &v : skript.VyberVerzi(CisloVerze(aktualni), cislo("1.2.1.8")))
        vybrane << v.id;
    // The order counts as well: the versions must come oldest first, as each builds on the one
    // before.
    QCOMPARE(vybrane, verze);
}

void TestUpgrade::kontrolaVerze_data()
{
    QTest::addColumn<QString>("verzeDatabaze");
    QTest::addColumn<bool>("spravce");
    QTest::addColumn<QString>("zprava"); // the end of the one box shown; empty: none
    QTest::newRow("same version: silent") << "1.2.1.9" << true << "";
    QTest::newRow("database newer") << "1.2.2.1" << true << "Doporučujeme provést aktualizaci aplikace!";
    QTest::newRow("no path in the script") << "1.2.1.5" << true << "Kontaktujte správce aplikace!";
    QTest::newRow("path, not an administrator") << "1.2.1.8" << false
                                                << "Doporučujeme provést aktualizaci databázové struktury, "
                                                   "kterou může provést pouze administrátor databáze!";
    // The test scripts no answer to this question, and the outcome expected for it is a refusal.
    QTest::newRow("path, administrator declines")
        << "1.2.1.8" << true << "Přejete si provést aktualizaci databázové struktury?";
}

void TestUpgrade::kontrolaVerze()
{
    QFETCH(QString, verzeDatabaze);
    QFETCH(bool, spravce);
    QFETCH(QString, zprava);
    Sql::exec(db(), QStringLiteral("delete from versions"));
    ZapisVerzi(db(), verzeDatabaze);
    // The session is shared by the whole program and keeps its value between rows, so each row
    // sets it explicitly.
    Relace().JeSpravce = spravce;
    ScriptedMessages zpravy;
    // The result is false in every row, equal versions included, so it must not be read as a sign
    // that the structure does not fit.
    QVERIFY(!KontrolaVerzeDB(SkriptVerzi::zXml(JednaVerze), cislo("1.2.1.9")));
    QCOMPARE(zpravy.shown().size(), zprava.isEmpty() ? 0 : 1);
    if (!zprava.isEmpty())
        QVERIFY2(zpravy.shown().first().text.endsWith(zprava), qPrintable(zpravy.shown().first().text));
    // Whatever was shown, the check alone leaves the recorded version as it was.
    QCOMPARE(VerzeDatabaze(db()), CisloVerze(verzeDatabaze));
}

void TestUpgrade::neuspesnaVerzeNechavaPredchozi()
{
    QStringList log;
    ScriptedMessages zpravy;
    UpgradeDB upgrade(db(), SkriptVerzi::zXml(DveVerze), cislo("1.2.2.0"),
                      [&log](const QString &radek) { log << radek; });
    // The versions must be chosen before ProvedUpgrade; radky() then has one entry for each,
    // oldest first, although the XML lists the newest first.
    QVERIFY(upgrade.VyberVerzi());
    QCOMPARE(upgrade.radky().size(), size_t(2));
    QVERIFY(!upgrade.ProvedUpgrade());

    QCOMPARE(upgrade.radky().at(0).provedeno, std::optional<bool>(true));
    // An empty optional would not equal false, so this also shows that the second version was
    // attempted and not merely left out.
    QCOMPARE(upgrade.radky().at(1).provedeno, std::optional<bool>(false));
    // Each version is kept on its own: the first stays in force and recorded although the second
    // failed after it.
    QCOMPARE(VerzeDatabaze(db()), cislo("1.2.1.9"));
    QCOMPARE(
        Sql::value(db(), QStringLiteral("select count(*) from versions where versnr = '1.2.2.0'")).toInt(),
        0);
    const QString stroj = TQZ_F_DATA::instance().dialect().isPostgres() ? QStringLiteral("postgresql")
                                                                        : QStringLiteral("sqlite");
    // Of the two inserts only the one for the engine in use may run, and its text tells which one
    // did. The count that follows rules out that both ran.
    QCOMPARE(Sql::value(db(), QStringLiteral("select stroj from zkouska_upg")).toString(), stroj);
    QCOMPARE(Sql::value(db(), QStringLiteral("select count(*) from zkouska_upg")).toInt(), 1);
    // The failed version's first statement went back with it.
    QVERIFY(
        !Schema::existingColumns(db(), QStringLiteral("zkouska_upg")).contains(QStringLiteral("poznamka")));

    // The log must show the very statement that failed, so that the fault can be found from it.
    QVERIFY(log.contains(QStringLiteral("insert into neexistujici_tabulka (id) values (1)")));
    QVERIFY(log.contains(QStringLiteral("Chyba při procesu aktualizace databázové struktury!")));
    QCOMPARE(log.last(), QStringLiteral("Aktualizace databázové struktury nebyla provedena!"));
    const QStringList boxy = texty(zpravy);
    // One failure gives two boxes, the first for the error itself and the second for the attempt
    // as a whole, so their order is checked too.
    QCOMPARE(boxy.size(), 2);
    QVERIFY(boxy.at(0).startsWith(QStringLiteral("Během procesu aktualizace databázové struktury k chybě!")));
    QVERIFY(boxy.at(1).startsWith(
        QStringLiteral("Během pokusu o aktualizaci databázové struktury došlo k chybě!")));
}

void TestUpgrade::oknoUkazujeProvedeneVerze()
{
    ScriptedMessages zpravy;
    TQZ_F_DB01 okno;
    QVERIFY(okno.ProvedBehUpgradu(db(), SkriptVerzi::zXml(JednaVerze), cislo("1.2.1.9")));
    // One row for each version, with its number, its date and a check mark once it is done. The
    // script's 1.1.2027 is shown with two-digit day and month.
    QCOMPARE(okno.MD_VerzeDB()->rowCount(), 1);
    QCOMPARE(okno.MD_VerzeDB()->item(0, 0)->text(), QStringLiteral("1.2.1.9"));
    QCOMPARE(okno.MD_VerzeDB()->item(0, 1)->text(), QStringLiteral("01/01/2027"));
    QCOMPARE(okno.MD_VerzeDB()->item(0, 2)->data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
    // Only the end is compared, since the lines of the run stand above the closing message.
    QVERIFY(okno.E_Prubeh()->toPlainText().endsWith(
        QStringLiteral("Aktualizace databázové struktury byla úspěšně dokončena.")));
    QCOMPARE(texty(zpravy),
             QStringList{QStringLiteral("Aktualizace databázové struktury byla úspěšně dokončena.")});
    QCOMPARE(VerzeDatabaze(db()), cislo("1.2.1.9"));
}

void TestUpgrade::sdilenePouzitiBraniUpgradu()
{
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        QSKIP("on SQLite the database's lock file keeps other processes out");
    const QString druhe = QStringLiteral("velor_druha_relace");
    {
        // PostgreSQL locks do not conflict within one session, so the shared use needs a
        // connection of its own. The inner block destroys this copy before closeDatabase, as Qt
        // expects no copy in use when a connection is removed.
        const QSqlDatabase jinaRelace = openDatabase(m_database.settings(), druhe);
        QVERIFY(ZamkniSdilenePouzitiDB(jinaRelace));
        ScriptedMessages zpravy;
        UpgradeDB upgrade(db(), SkriptVerzi::zXml(JednaVerze), cislo("1.2.1.9"), [](const QString &) {});
        int cekani = 0;
        upgrade.nastavCekani(3, 0, [&cekani](int) { ++cekani; });
        QVERIFY(upgrade.VyberVerzi());
        QVERIFY(!upgrade.ProvedUpgrade());
        // With 3 passed above, two waits fit three attempts with a wait between them and none
        // after the last.
        QCOMPARE(cekani, 2);
        QVERIFY(texty(zpravy).first().startsWith(
            QStringLiteral("Chyba, databáze nelze přepnout do výhradního režimu!")));
        // The refusal comes before any statement of the script: neither the version nor the table
        // has changed.
        QCOMPARE(VerzeDatabaze(db()), cislo("1.2.1.8"));
        QVERIFY(Schema::existingColumns(db(), QStringLiteral("zkouska_upg")).isEmpty());
    }
    closeDatabase(druhe);
    // With the other session gone the upgrade runs, and holds the database
    // exclusively until it ends.
    ScriptedMessages zpravy;
    // A new object is used, so nothing of the refused run carries over; the recorder above it
    // catches the closing message box.
    UpgradeDB upgrade(db(), SkriptVerzi::zXml(JednaVerze), cislo("1.2.1.9"), [](const QString &) {});
    QVERIFY(upgrade.VyberVerzi());
    QVERIFY(upgrade.ProvedUpgrade());
    QCOMPARE(VerzeDatabaze(db()), cislo("1.2.1.9"));
}

// Unlike the tests without a GUI, this one creates a window, which needs the full application
// object that QTEST_MAIN sets up.
QTEST_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
