/*
 * Logs in with name and password against a real database, embedded or PostgreSQL, and checks the
 * session, the stored settings and the message shown on refusal. The database is built once, by
 * whichever test first calls prepareDatabase, and shared through m_prepared; cleanup logs out
 * after each test so that the next log-in starts afresh.
 */
#include "core/VelorError.h"
#include "db/Loginy.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/NovaDatabazeOkno.h"
#include "frame/Prihlaseni.h"
#include "frame/Registr.h"
#include "frame/UkonceniAplikace.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The log-in on both engines: a new embedded database with its first
// administrator, right and wrong passwords, unknown users.
class TestPrihlaseni : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void firstRunCreatesDatabaseAndAdministrator();
    void logIn_data();
    void logIn();
    void existingFileIsNotOverwritten();

private:
    void prepareDatabase();
    QTemporaryDir m_folder;
    TestDatabase m_database;
    bool m_prepared = false;
};

namespace {
// Quotes of both kinds, a semicolon and a letter outside ASCII: a name or password pasted into SQL
// without quoting would break the statement.
const QString Spravce = QStringLiteral("Správce 'Č\"; x");
const QString Heslo = QStringLiteral("tajné 'heslo\"; 1");
} // namespace

void TestPrihlaseni::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    QVERIFY(m_folder.isValid());
    // The user's settings go to a folder of the test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    // A QSettings made without arguments finds its storage by these two names, so they must be set
    // before settings are first read or written.
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrix"));
    QCoreApplication::setApplicationName(QStringLiteral("Velor"));
}

void TestPrihlaseni::cleanup() { OdhlaseniZDatabaze(); }

void TestPrihlaseni::prepareDatabase()
{
    if (m_prepared)
        return;
    // Set before the work, so a preparation that throws is not begun again over a half-made
    // database.
    m_prepared = true;
    if (!TestDatabase::postgresRequested()) {
        createEmbeddedDatabase(m_folder.filePath(QStringLiteral("velor.db")), Spravce, Heslo);
        return;
    }
    // On PostgreSQL the administrator is a login of the server.
    m_database.createSeededAndConnect(Spravce);
    // These calls need the connection that was just opened, so they come before Odpoj; the tests
    // then connect again as the user made here.
    ZalozSkupinoveRole(TQZ_F_DATA::instance().Connection());
    ZalozUzivateleSQL(Spravce, Heslo);
    PridejSysAdmin(Spravce);
    const ConnectionSettings settings = m_database.settings();
    TQZ_F_DATA::instance().Odpoj();
    // The log-in takes only a name and a password, so where the server is must be stored
    // beforehand. Host and port share one entry, such as localhost:5432.
    Registr::ZapisDoRegistru(ProviderPostgreSQL, QStringLiteral("DataProvider"));
    Registr::ZapisDoRegistru(settings.host + u':' + QString::number(settings.port), QStringLiteral("DataSource"));
    Registr::ZapisDoRegistru(settings.database, QStringLiteral("DatabaseName"));
    Registr::ZapisDoRegistru(QStringLiteral("0"), QStringLiteral("LoginType"));
}

void TestPrihlaseni::firstRunCreatesDatabaseAndAdministrator()
{
    prepareDatabase();
    QVERIFY(Registr::jeNastaveno());
    QVERIFY(PrihlaseniKDatabazi(Spravce, Heslo));
    QCOMPARE(Relace().AktualniUzivatel, Spravce);
    QVERIFY(Relace().JeSpravce);
    QVERIFY(!Relace().AktualniObdobi.isEmpty());
    QCOMPARE(Registr::NactiZRegistru(QStringLiteral("LastUserName")), Spravce);
    // No password is kept in the user's row.
    const QString stored = Sql::value(TQZ_F_DATA::instance().Connection(),
                                      QStringLiteral("select heslo from cis12 where kod = ?"), {Spravce})
                               .toString();
    // Looks for the password anywhere in the stored text, so a longer value with the password
    // inside it would fail too.
    QVERIFY(!stored.contains(Heslo));
}

void TestPrihlaseni::logIn_data()
{
    QTest::addColumn<QString>("uzivatel");
    QTest::addColumn<QString>("heslo");
    QTest::addColumn<bool>("prihlasen");
    QTest::addColumn<QString>("zprava");
    QTest::newRow("right password") << Spravce << Heslo << true << QString();
    QTest::newRow("wrong password") << Spravce << QStringLiteral("jine heslo") << false << QString();
    QTest::newRow("unknown user") << QStringLiteral("nikdo") << Heslo << false << QString();
}

void TestPrihlaseni::logIn()
{
    QFETCH(QString, uzivatel);
    QFETCH(QString, heslo);
    QFETCH(bool, prihlasen);
    prepareDatabase();
    // Must exist before the log-in, so that a box shown by it is recorded.
    ScriptedMessages zpravy;
    QCOMPARE(PrihlaseniKDatabazi(uzivatel, heslo), prihlasen);
    if (prihlasen) {
        QVERIFY(zpravy.shown().isEmpty());
        // The shutdown saves the settings of what was created and closes its progress.
        UkonceniAplikace();
        return;
    }
    // The embedded database refuses in its own words; the server refuses the connection.
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, QStringLiteral("Chyba přihlášení"));
}

void TestPrihlaseni::existingFileIsNotOverwritten()
{
    if (TestDatabase::postgresRequested())
        QSKIP("an embedded database only");
    prepareDatabase();
    QVERIFY_THROWS_EXCEPTION(VelorError, createEmbeddedDatabase(m_folder.filePath(QStringLiteral("velor.db")),
                                                                QStringLiteral("jiny"), Heslo));
    // The first administrator still gets in, which shows that the refused creation left the file's
    // users as they were.
    QVERIFY(PrihlaseniKDatabazi(Spravce, Heslo));
}

QTEST_MAIN(TestPrihlaseni)
#include "tst_prihlaseni.moc"
