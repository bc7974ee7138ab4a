#include "core/VelorError.h"
#include "db/Loginy.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/shell/NovaDatabazeOkno.h"
#include "frame/shell/Prihlaseni.h"
#include "frame/shell/Registr.h"
#include "frame/shell/UkonceniAplikace.h"
#include "frame/shell/ZruseniUzivatele.h"
#include "tests/frame/shell/PrihlaseniFixture.h"
#include "tests/support/HelperProcess.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// The log-in on both engines: a new embedded database with its first
// administrator, right and wrong passwords, unknown users, and the one
// log-in of a user while another process holds it.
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
    void secondLogIn_data();
    void secondLogIn();
    void questionOfLoginRemoval_data();
    void questionOfLoginRemoval();

private:
    void prepareDatabase() { m_fixture.priprav(); }
    QTemporaryDir m_folder;
    PrihlaseniFixture m_fixture{m_folder.path()};
};

namespace {
const QString Spravce = PrihlaseniFixture::Spravce;
const QString Heslo = PrihlaseniFixture::Heslo;
constexpr int WaitMs = HelperProcess::WaitMs;

// A second instance of the program, logged in as long as it runs.
class SecondInstance : public HelperProcess
{
public:
    SecondInstance(const QString &settingsFolder, const QString &uzivatel, const QString &heslo)
        : HelperProcess(QStringLiteral(VELOR_PRIHLASENI_HELPER), {settingsFolder, uzivatel, heslo})
    {
    }
    void logOut() { send("konec"); }
};

// Logs in once the other session is gone: a killed process's session ends
// when the server notices the lost connection.
bool logsInWithin(const QString &uzivatel, const QString &heslo, int ms)
{
    const QDeadlineTimer deadline(ms);
    for (;;) {
        ScriptedMessages zpravy;
        if (PrihlaseniKDatabazi(uzivatel, heslo))
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
}
} // namespace

void TestPrihlaseni::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    QVERIFY(m_folder.isValid());
}

void TestPrihlaseni::cleanup() { OdhlaseniZDatabaze(); }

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
    // The connection would cut the password short at the NUL and let the
    // part before it in.
    QTest::newRow("password with a NUL after the right one")
        << Spravce << Heslo + QChar(0) + u'x' << false
        << QStringLiteral("Heslo obsahuje nepovolený řídicí znak");
}

void TestPrihlaseni::logIn()
{
    QFETCH(QString, uzivatel);
    QFETCH(QString, heslo);
    QFETCH(bool, prihlasen);
    QFETCH(QString, zprava);
    prepareDatabase();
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
    QVERIFY(zpravy.shown().first().text.contains(zprava));
}

void TestPrihlaseni::existingFileIsNotOverwritten()
{
    if (TestDatabase::postgresRequested())
        QSKIP("an embedded database only");
    prepareDatabase();
    QVERIFY_THROWS_EXCEPTION(VelorError, createEmbeddedDatabase(m_fixture.soubor(), QStringLiteral("jiny"), Heslo));
    QVERIFY(PrihlaseniKDatabazi(Spravce, Heslo));
}

void TestPrihlaseni::secondLogIn_data()
{
    QTest::addColumn<bool>("spravce");
    QTest::addColumn<bool>("killed");
    QTest::newRow("user, first ends") << false << false;
    QTest::newRow("user, first killed") << false << true;
    QTest::newRow("administrator") << true << false;
}

// While another process holds the user's log-in, a second one is refused:
// on PostgreSQL by the one-log-in lock (an administrator passes), on SQLite
// because one process owns the database file. It is allowed again once the
// first ends, however it ends.
void TestPrihlaseni::secondLogIn()
{
    QFETCH(bool, spravce);
    QFETCH(bool, killed);
    prepareDatabase();
    const bool postgres = TestDatabase::postgresRequested();
    if (spravce && !postgres)
        QSKIP("an embedded database is owned by one process whoever logs in");
    const QString uzivatel = spravce ? Spravce : m_fixture.uzivatel();
    const QString heslo = spravce ? Heslo : PrihlaseniFixture::HesloUzivatele;

    SecondInstance first(m_fixture.slozkaNastaveni(), uzivatel, heslo);
    QCOMPARE(first.nextLine(), QStringLiteral("PRIHLASEN"));
    {
        ScriptedMessages zpravy;
        const bool prihlasen = PrihlaseniKDatabazi(uzivatel, heslo);
        if (spravce) {
            QVERIFY(prihlasen);
            QVERIFY(zpravy.shown().isEmpty());
            OdhlaseniZDatabaze();
            return;
        }
        QVERIFY(!prihlasen);
        QCOMPARE(zpravy.shown().size(), 1);
        QCOMPARE(zpravy.shown().first().caption, QStringLiteral("Chyba přihlášení"));
        QCOMPARE(zpravy.shown().first().icon, QMessageBox::Critical);
        const QString expected =
            postgres ? QStringLiteral("Uživatel je již jednou přihlášen!")
                     : QStringLiteral("Při připojení k databázi došlo k chybě!\nZkontrolujte nastavení připojení k "
                                      "databázi.\n\nDatabázi %1 právě používá jiný program.")
                           .arg(m_fixture.soubor());
        QCOMPARE(zpravy.shown().first().text, expected);
    }
    // The refused attempt left nothing that keeps the first from ending.
    if (killed) {
        first.kill();
    } else {
        first.logOut();
        QCOMPARE(first.nextLine(), QStringLiteral("ODHLASEN"));
    }
    QVERIFY(logsInWithin(uzivatel, heslo, WaitMs));
    QCOMPARE(Relace().AktualniUzivatel, uzivatel);

    // Now this process holds the log-in and another instance is refused.
    SecondInstance second(m_fixture.slozkaNastaveni(), uzivatel, heslo);
    const QString refusal = second.nextLine();
    QVERIFY2(refusal.startsWith(QStringLiteral("ZPRAVA ")), qPrintable(refusal));
    QVERIFY(refusal.contains(postgres ? QStringLiteral("Uživatel je již jednou přihlášen!")
                                      : QStringLiteral("právě používá jiný program")));
    QCOMPARE(second.nextLine(), QStringLiteral("ODMITNUT"));
}

void TestPrihlaseni::questionOfLoginRemoval_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("odpoved");
    QTest::addColumn<bool>("zrusit");
    QTest::newRow("default answer keeps the login") << QMessageBox::No << false;
    QTest::newRow("Yes removes the login") << QMessageBox::Yes << true;
}

void TestPrihlaseni::questionOfLoginRemoval()
{
    QFETCH(QMessageBox::StandardButton, odpoved);
    QFETCH(bool, zrusit);
    ScriptedMessages messages;
    messages.answer(odpoved);
    QCOMPARE(OtazkaZruseniLoginu(), zrusit);
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().first().caption, QStringLiteral("Vymazání uživatele"));
    QCOMPARE(messages.shown().first().defaultButton, QMessageBox::No);
}

QTEST_MAIN(TestPrihlaseni)
#include "tst_prihlaseni.moc"
