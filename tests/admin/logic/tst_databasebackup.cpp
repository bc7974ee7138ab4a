/*
 * Checks the backup and restore of the database from archive names and stored settings up to full
 * round trips on SQLite or PostgreSQL. The pure functions are tested from data rows; the round
 * trips go through zaloha(), which makes a zip, and obnov(), which closes the session, replaces
 * the database and connects again. A marker parameter, reset before each test, tells whether the
 * data are those of the backup. Logins need tests of their own, because PostgreSQL keeps roles in
 * the server and not in the database.
 */
#include "admin/logic/BackupSettings.h"
#include "admin/logic/DatabaseArchiveNames.h"
#include "admin/logic/DatabaseBackup.h"
#include "admin/logic/DatabaseRestore.h"
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/Loginy.h"
#include "db/Sql.h"
#include "output/ZipArchivu.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestRows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

namespace databasebackup
{
// Reads the marker through the current session, so after obnov() it also shows that the session is
// connected again.
QString hodnotaParametru()
{
    return Sql::value(db(), u"select hodnota from zaklparam where kod = 'TEST_ZALOHY'"_s).toString();
}

// The content defaults to one byte because the tests of old archives go by the name alone.
void soubor(const QString &cesta, const QByteArray &obsah = "x")
{
    QFile vystup(cesta);
    QVERIFY(vystup.open(QIODevice::WriteOnly));
    vystup.write(obsah);
}
} // namespace databasebackup

using namespace databasebackup;

class TestDatabaseBackup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void archiveName_data();
    void archiveName();
    void oldArchives_data();
    void oldArchives();
    void settingsItems_data();
    void settingsItems();
    void settingsChecks_data();
    void settingsChecks();
    void restoreBringsBackTheBackup();
    void refusedBackupsLeaveTheDatabase_data();
    void refusedBackupsLeaveTheDatabase();
    void exclusiveUseWaits_data();
    void exclusiveUseWaits();
    void usersGetTheirLogins();
    void backupOperatorDumpsWithItsOwnLogin();

private:
    // The copy, the zip and the server queries all build on this one name, derived from the
    // connection settings, so they agree on either engine.
    QString nazev() const { return NazevDatabaze(m_database.settings()); }
    // The backup as the window makes it: the working copy zipped; returns the zip.
    QString zaloha();
    // The database replaced by the working copy in the zip, the session
    // closed meanwhile and opened again after.
    void obnov(const QString &zip);

    TestDatabase m_database;
    // Shared by all tests of the run: working copies, zips and the password file of the dump end
    // up here, and the folder is deleted with the test object.
    QTemporaryDir m_slozka;
};

// The group roles are set up once after seeding, because the login tests later expect new users to
// be members of them.
void TestDatabaseBackup::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect(u"spravce"_s);
    ZalozSkupinoveRole(db());
}

// The marker must hold its original value before each test, since one test changes it and others
// conclude from it that the database was left alone.
void TestDatabaseBackup::init()
{
    parametr(u"TEST_ZALOHY"_s, u"původní"_s);
}

// The copy is made first, then zipped, then deleted, so only the zip is left. The zip's name
// depends on the database alone, so a later call uses the same path.
QString TestDatabaseBackup::zaloha()
{
    const QString kopie = QDir(m_slozka.path()).filePath(PracovniKopieDatabaze(nazev()));
    const QString zip = QDir(m_slozka.path()).filePath(nazev().toUpper() + u".ZIP"_s);
    VytvorPracovniKopii(db(), m_database.settings(), kopie, m_slozka.path());
    KomprimujPracovniKopii(kopie, zip);
    QFile::remove(kopie);
    return zip;
}

void TestDatabaseBackup::obnov(const QString &zip)
{
    const QString kopie = QDir(m_slozka.path()).filePath(u"obnova.bak"_s);
    // The session must be closed first, because the database it is connected to is about to be
    // replaced.
    TQZ_F_DATA::instance().Odpoj();
    try {
        RozbalPracovniKopii(zip, nazev(), kopie);
        if (m_database.settings().engine == Engine::SQLite)
            ObnovSQLite(kopie, m_database.settings().file);
        else
            ObnovPostgres(TestDatabase::serverSettings(), nazev(), kopie, m_slozka.path());
    } catch (const VelorError &) {
        TQZ_F_DATA::instance().Pripoj(m_database.settings());
        throw;
    }
    TQZ_F_DATA::instance().Pripoj(m_database.settings());
}

// The name is the database, "_D", the date, "T", the time on the 24-hour clock and ".ZIP". Firma_2
// has an underscore of its own, which must not confuse the reading back.
void TestDatabaseBackup::archiveName_data()
{
    QTest::addColumn<QString>("databaze");
    QTest::addColumn<QDateTime>("cas");
    QTest::addColumn<QString>("nazev");
    // Seconds are part of the name: two backups in one minute keep two archives.
    QTest::newRow("seconds kept") << u"velor"_s << QDateTime({2026, 1, 2}, {3, 4, 5})
                                  << u"velor_D20260102T030405.ZIP"_s;
    QTest::newRow("afternoon") << u"Firma_2"_s << QDateTime({2026, 12, 31}, {23, 59, 58})
                               << u"Firma_2_D20261231T235958.ZIP"_s;
}

// Checks both directions: the time gives the name, and the name gives back the same time to the
// second.
void TestDatabaseBackup::archiveName()
{
    QFETCH(QString, databaze);
    QFETCH(QDateTime, cas);
    QFETCH(QString, nazev);
    QCOMPARE(NazevArchivuDatabaze(databaze, cas), nazev);
    QCOMPARE(CasArchivuDatabaze(databaze, nazev), std::optional<QDateTime>(cas));
}

// Now is 31 March 2026, 12:00. Two weeks back is 17 March, so the archive of the 16th goes and
// that of the 18th stays. Thirty days back is 1 March, which takes both February archives. One
// calendar month back is 28 February, 12:00, as February has no 31st, so the 11:00 archive goes
// and the 13:00 one stays. The expected lists run from the oldest.
void TestDatabaseBackup::oldArchives_data()
{
    QTest::addColumn<int>("pocet");
    QTest::addColumn<JednotkaStari>("jednotka");
    QTest::addColumn<QStringList>("smazane");
    const QString d15 = u"velor_D20260316T120000.ZIP"_s;          // 15 days before now
    const QString d13 = u"velor_D20260318T120000.ZIP"_s;          // 13 days before
    const QString mesicAHodina = u"velor_D20260228T110000.ZIP"_s; // an hour past one month back
    const QString pred31dny = u"velor_D20260228T130000.ZIP"_s;    // within the month, 31 days back
    QTest::newRow("2 weeks") << 2 << JednotkaStari::Tydny << QStringList{mesicAHodina, pred31dny, d15};
    QTest::newRow("14 days") << 14 << JednotkaStari::Dny << QStringList{mesicAHodina, pred31dny, d15};
    QTest::newRow("30 days") << 30 << JednotkaStari::Dny << QStringList{mesicAHodina, pred31dny};
    QTest::newRow("1 calendar month") << 1 << JednotkaStari::Mesice << QStringList{mesicAHodina};
    QTest::newRow("3 weeks") << 3 << JednotkaStari::Tydny << QStringList{mesicAHodina, pred31dny};
}

// The age comes from the time in the name, not from the file's own date: all files here are
// created within the same moment.
void TestDatabaseBackup::oldArchives()
{
    QFETCH(int, pocet);
    QFETCH(JednotkaStari, jednotka);
    QFETCH(QStringList, smazane);
    QTemporaryDir cil;
    const QDir slozka(cil.path());
    for (const QString &nazev :
         {u"velor_D20260316T120000.ZIP"_s, u"velor_D20260318T120000.ZIP"_s, u"velor_D20260228T110000.ZIP"_s,
          u"velor_D20260228T130000.ZIP"_s,
          // Never touched: another database, a name off the scheme, an impossible date.
          u"jina_D20200101T000000.ZIP"_s, u"velor_D20200101T000000.ZIP.txt"_s, u"velor_D20200101T0000.ZIP"_s,
          u"velor_D20201301T000000.ZIP"_s, u"poznamka.txt"_s})
        soubor(slozka.filePath(nazev));
    // A folder whose name fits the scheme and is old enough must not be listed either.
    QVERIFY(slozka.mkdir(u"velor_D20200101T000000.ZIP"_s));

    // A fixed time at the end of a long month keeps the results independent of the day the test
    // runs and makes months and 30 days differ.
    const QDateTime ted({2026, 3, 31}, {12, 0});
    QStringList nalezene;
    for (const QString &cesta :
         StareArchivyDatabaze(cil.path(), u"velor"_s, HraniceStariArchivu(ted, pocet, jednotka)))
        nalezene << QFileInfo(cesta).fileName();
    QCOMPARE(nalezene, smazane);
    // The archive just written stays whatever its name says.
    const QString posledni = slozka.filePath(smazane.constLast());
    QVERIFY(!StareArchivyDatabaze(cil.path(), u"velor"_s, HraniceStariArchivu(ted, pocet, jednotka), posledni)
                 .contains(posledni));
}

// Settings are stored as named items. X means yes and an empty value no; a count of 0 becomes 1,
// and other characters are dropped from numbers, so " 1x2" is read as 12. Without any items the
// count is 1 and there is no unit.
void TestDatabaseBackup::settingsItems_data()
{
    QTest::addColumn<QString>("polozky");
    QTest::addColumn<int>("pocet");
    QTest::addColumn<JednotkaStari>("jednotka");
    QTest::addColumn<bool>("kontrola");
    QTest::addColumn<bool>("odstranit");
    QTest::newRow("weeks") << u"Kontrola:X;Komprimace:;Odstranit:X;Doba_pocet:2;Doba_typ:1"_s << 2
                           << JednotkaStari::Tydny << true << true;
    QTest::newRow("count 0 is 1, no unit")
        << u"Kontrola:;Odstranit:;Doba_pocet:0;Doba_typ:"_s << 1 << JednotkaStari::Zadna << false << false;
    QTest::newRow("digits cleaned") << u"Doba_pocet: 1x2;Doba_typ:2 "_s << 12 << JednotkaStari::Mesice
                                    << false << false;
    QTest::newRow("nothing stored") << QString() << 1 << JednotkaStari::Zadna << false << false;
}

void TestDatabaseBackup::settingsItems()
{
    QFETCH(QString, polozky);
    QFETCH(int, pocet);
    QFETCH(JednotkaStari, jednotka);
    QFETCH(bool, kontrola);
    QFETCH(bool, odstranit);
    // Each item is split at its first colon. Empty parts are skipped, so an empty text gives an
    // empty list of pairs and not one nameless pair.
    std::vector<std::pair<QString, QString>> pary;
    for (const QString &polozka : polozky.split(u';', Qt::SkipEmptyParts))
        pary.emplace_back(polozka.section(u':', 0, 0), polozka.section(u':', 1));
    const TRec_Archivace nastaveni = ArchivaceZPolozek(pary);
    QCOMPARE(nastaveni.dobaPocet, pocet);
    QCOMPARE(nastaveni.dobaTyp, jednotka);
    QCOMPARE(nastaveni.kontrolaDatabaze, kontrola);
    QCOMPARE(nastaveni.odstranitStareSoubory, odstranit);
}

// Each row names the field to blame and the exact message; a valid setting has no field and an
// empty text. The unit is passed as a number so that -1 can stand for a missing one.
void TestDatabaseBackup::settingsChecks_data()
{
    QTest::addColumn<QString>("cil");
    QTest::addColumn<bool>("odstranit");
    QTest::addColumn<int>("jednotka");
    QTest::addColumn<int>("pole");
    QTest::addColumn<QString>("text");
    // The system's temporary folder serves as a target that exists on any machine.
    const QString existuje = QDir::tempPath();
    QTest::newRow("empty folder") << u"  "_s << false << 0 << int(PoleArchivace::Cil)
                                  << u"Cílový adresář pro export archivu musí být zadaný!"_s;
    QTest::newRow("missing folder") << u"/neni/takovy/adresar"_s << false << 0 << int(PoleArchivace::Cil)
                                    << u"Cílový adresář pro export archivu neexistuje!"_s;
    QTest::newRow("age without unit") << existuje << true << -1 << int(PoleArchivace::Doba)
                                      << u"Stáří souborů k odstranění musí být vyplněné!"_s;
    // The unit matters only when old files are to be deleted, so the same missing unit passes
    // here.
    QTest::newRow("no unit needed without deletion")
        << existuje << false << -1 << int(PoleArchivace::Zadne) << QString();
    QTest::newRow("valid") << existuje << true << 2 << int(PoleArchivace::Zadne) << QString();
}

// Only the three values under test are set; the other settings keep their defaults.
void TestDatabaseBackup::settingsChecks()
{
    QFETCH(QString, cil);
    QFETCH(bool, odstranit);
    QFETCH(int, jednotka);
    QFETCH(int, pole);
    QFETCH(QString, text);
    TRec_Archivace nastaveni;
    nastaveni.cilArchivu = cil;
    nastaveni.odstranitStareSoubory = odstranit;
    nastaveni.dobaTyp = static_cast<JednotkaStari>(jednotka);
    const ChybaArchivace chyba = KontrolaNastaveniArchivace(nastaveni);
    QCOMPARE(int(chyba.pole), pole);
    QCOMPARE(chyba.text, text);
}

// The marker is changed after the backup was made, so finding the original value again proves that
// the data came from the zip.
void TestDatabaseBackup::restoreBringsBackTheBackup()
{
    KontrolaDatabaze(db());
    const QString zip = zaloha();
    // The zip must hold exactly one entry, named as the restore will look for it.
    QCOMPARE(CteniZipu(zip).polozky(), QStringList{PracovniKopieDatabaze(nazev())});
    parametr(u"TEST_ZALOHY"_s, u"změněná"_s);
    obnov(zip);
    QCOMPARE(hodnotaParametru(), u"původní"_s);
    KontrolaDatabaze(db());
}

// An empty entry name stands for the right one, which is known only when the test runs. The first
// row fails on the name, with an error code; the second has the right name but 64 KiB that are no
// backup, and its error carries no code.
void TestDatabaseBackup::refusedBackupsLeaveTheDatabase_data()
{
    QTest::addColumn<QString>("polozka");
    QTest::addColumn<QByteArray>("obsah");
    QTest::addColumn<QString>("kod");
    QTest::newRow("another database's backup") << u"JINA.BAK"_s << QByteArray("x") << ChybaChybejiciKopie;
    QTest::newRow("corrupt backup") << QString() << QByteArray(64 * 1024, 'z') << QString();
}

void TestDatabaseBackup::refusedBackupsLeaveTheDatabase()
{
    QFETCH(QString, polozka);
    QFETCH(QByteArray, obsah);
    QFETCH(QString, kod);
    const QString zip = QDir(m_slozka.path()).filePath(u"cizi.ZIP"_s);
    {
        ZapisZipu zapis(zip);
        // The right name is written in lower case, and the row still expects no missing-copy code,
        // so the entry must be found whatever its case.
        zapis.pridejData(polozka.isEmpty() ? PracovniKopieDatabaze(nazev()).toLower() : polozka, obsah);
        zapis.zavri();
    }
    const bool postgres = TQZ_F_DATA::instance().dialect().isPostgres();
    // The oid belongs to the database itself: one dropped and created again under the same name
    // would have another. Comparing it shows more than comparing names would.
    const auto oidDatabaze = [] {
        return Sql::value(db(), u"select oid from pg_database where datname = current_database()"_s)
            .toString();
    };
    const QString oid = postgres ? oidDatabaze() : QString();
    try {
        obnov(zip);
        QFAIL("the archive was restored");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.kod(), kod);
        if (!kod.isEmpty())
            QCOMPARE(chyba.zprava(), u"Určený soubor ('%1') neobsahuje požadovaný archiv ('%2')!"_s.arg(
                                         zip, nazev().toUpper()));
    }
    // These queries can run because obnov() reconnected before it passed the error on.
    QCOMPARE(hodnotaParametru(), u"původní"_s);
    KontrolaDatabaze(db());
    if (!postgres)
        return;
    // The same database as before, and nothing of the restore's left on the server.
    QCOMPARE(oidDatabaze(), oid);
    QVERIFY(!Sql::exists(
        db(), u"select 1 from pg_database where datname in ('velor_obnova_' || ?, 'velor_puvodni_' || ?)"_s,
        {oid, oid}));
}

// The first column says after which wait the other user leaves; -1 never equals the number of
// waits, so in that row the user stays. The last column is the number of waits expected.
void TestDatabaseBackup::exclusiveUseWaits_data()
{
    QTest::addColumn<int>("odchodPoCekani");
    QTest::addColumn<bool>("vyhradni");
    QTest::addColumn<int>("cekani");
    QTest::newRow("the other stays") << -1 << false << 3;
    QTest::newRow("the other leaves after two waits") << 2 << true << 2;
}

// Checks that waiting stops as soon as the database is free and gives up after the three waits
// allowed.
void TestDatabaseBackup::exclusiveUseWaits()
{
    QFETCH(int, odchodPoCekani);
    QFETCH(bool, vyhradni);
    QFETCH(int, cekani);
    const bool postgres = TQZ_F_DATA::instance().dialect().isPostgres();
    // The session stands for the other user; PostgreSQL counts from the server's maintenance database.
    ConnectionSettings server = TestDatabase::serverSettings();
    const QString nazevServeru = u"zaloha_server"_s;
    if (postgres)
        openDatabase(server, nazevServeru);
    // The number of connections in the way, asked anew each time: from the server on PostgreSQL,
    // by the file on SQLite.
    const auto pocet = [&] {
        return postgres ? PocetJinychSpojeniPostgres(QSqlDatabase::database(nazevServeru), nazev())
                        : PocetSpojeniSouboru(m_database.settings().file);
    };
    QList<std::chrono::milliseconds> cekano;
    // The function given here replaces the real pause: it notes the length asked for and, at the
    // chosen wait, closes the session. The loop gives the server up to 250 times 20 ms, five
    // seconds, to drop it from the count.
    CekaniNaVyhradniPristup nastaveni{3, std::chrono::milliseconds(7),
                                      [&](std::chrono::milliseconds prodleva) {
                                          cekano << prodleva;
                                          if (cekano.size() != odchodPoCekani)
                                              return;
                                          // Gone once the server has ended its sessions too.
                                          TQZ_F_DATA::instance().Odpoj();
                                          for (int i = 0; i < 250 && pocet() > 0; ++i)
                                              QThread::msleep(20);
                                      }};
    const bool vysledek = CekejNaVyhradniPristup(pocet, nastaveni);
    // The session and the extra connection are put in order before the comparisons, because a
    // failed QCOMPARE leaves the function at once and later tests need the session.
    if (!TQZ_F_DATA::instance().JePripojeno())
        TQZ_F_DATA::instance().Pripoj(m_database.settings());
    closeDatabase(nazevServeru);
    QCOMPARE(vysledek, vyhradni);
    QCOMPARE(cekano, QList<std::chrono::milliseconds>(cekani, std::chrono::milliseconds(7)));
}

// The backup holds the user's row but not the PostgreSQL role. After the restore ObnovaUzivatelu
// has to create the missing login from the row and report on each user.
void TestDatabaseBackup::usersGetTheirLogins()
{
    const bool postgres = TQZ_F_DATA::instance().dialect().isPostgres();
    radek("cis12", u"kod, obsah, prijmeni"_s, {u"zl_novak"_s, u"Novák Jan"_s, u"Novák"_s});
    if (postgres)
        ZalozUzivateleSQL(u"zl_novak"_s, u"heslo-12345"_s);
    const QString zip = zaloha();
    // Row and login are removed after the backup, so the row can come back only from the zip and
    // the login only from ObnovaUzivatelu.
    Sql::exec(db(), u"delete from cis12 where kod = 'zl_novak'"_s);
    if (postgres) {
        ZrusUzivateleSQL(u"zl_novak"_s, [] { return true; });
        QVERIFY(!Sql::exists(db(), u"select 1 from pg_roles where rolname = 'zl_novak'"_s));
    }
    obnov(zip);

    QStringList radky;
    // On PostgreSQL the logins are created over a connection with the server's settings, pointed
    // at the restored database.
    ConnectionSettings spravce = postgres ? TestDatabase::serverSettings() : m_database.settings();
    spravce.database = m_database.settings().database;
    const QString nazevSpojeni = u"zaloha_uzivatele"_s;
    {
        const QSqlDatabase obnovena = postgres ? openDatabase(spravce, nazevSpojeni) : db();
        ObnovaUzivatelu(obnovena, [&radky](const QString &radek) { radky << radek; });
    }
    if (postgres)
        closeDatabase(nazevSpojeni);
    // Accepts the report with or without the note on the password. On PostgreSQL the check further
    // down insists on the note, as the recreated login has no password.
    QVERIFY2(radky.contains(u"zl_novak: Novák Jan   Novák - OK"_s) ||
                 radky.contains(
                     u"zl_novak: Novák Jan   Novák - OK (login bez hesla, heslo nastavte v „Kontrola login "
                     "databáze“)"_s),
             qPrintable(radky.join(u'\n')));
    QVERIFY(radky.size() >= 2); // the first administrator too
    if (postgres) {
        QVERIFY(radky.contains(
            u"zl_novak: Novák Jan   Novák - OK (login bez hesla, heslo nastavte v „Kontrola login "
            "databáze“)"_s));
        QVERIFY(
            Sql::value(db(), u"select pg_has_role('zl_novak', ?, 'member')"_s, {RoleDatabaze(RoleUzivatel)})
                .toBool());
        // Roles belong to the whole server and would outlive the test database, so the role is
        // dropped by hand.
        Sql::exec(db(), u"drop role zl_novak"_s);
    }
    Sql::exec(db(), u"delete from cis12 where kod = 'zl_novak'"_s);
}

// On PostgreSQL the dump runs with the session's login: a backup operator
// reads every table through its role alone.
void TestDatabaseBackup::backupOperatorDumpsWithItsOwnLogin()
{
    if (!TQZ_F_DATA::instance().dialect().isPostgres())
        QSKIP("SQLite copies the file the session holds");
    radek("cis12", u"kod, obsah, prijmeni"_s, {u"zl_operator"_s, u"Zálohář Petr"_s, u"Zálohář"_s});
    ZalozUzivateleSQL(u"zl_operator"_s, u"heslo-12345"_s);
    PridejBackupOperator(u"zl_operator"_s);
    // Only the settings for the dump name the operator; db() stays the session of the test, which
    // also created the login.
    ConnectionSettings zalohar = m_database.settings();
    zalohar.user = u"zl_operator"_s;
    zalohar.password = u"heslo-12345"_s;
    const QString kopie = QDir(m_slozka.path()).filePath(u"operator.BAK"_s);
    VytvorPracovniKopii(db(), zalohar, kopie, m_slozka.path());
    QVERIFY(QFileInfo(kopie).size() > 0);
    // The password went through the file of the run's folder, readable by its owner alone.
    const QFileInfo heslo(QDir(m_slozka.path()).filePath(u"pgpass"_s));
    // Of the permissions only reading by group and others is compared, and neither bit may be set.
    QCOMPARE(heslo.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
    QFile::remove(kopie);
    // The login and the row go again, as the role would otherwise stay on the server after the
    // run.
    ZrusUzivateleSQL(u"zl_operator"_s, [] { return true; });
    Sql::exec(db(), u"delete from cis12 where kod = 'zl_operator'"_s);
}

QTEST_GUILESS_MAIN(TestDatabaseBackup)
#include "tst_databasebackup.moc"
