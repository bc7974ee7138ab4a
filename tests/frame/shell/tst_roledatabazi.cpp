#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/LoginFunctions.h"
#include "db/Loginy.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/ZakladniData.h"
#include "frame/shell/Prihlaseni.h"
#include "frame/shell/Registr.h"
#include "frame/upgrade/SkriptVerzi.h"
#include "frame/upgrade/UpgradeDB.h"
#include "frame/upgrade/VerzeDB.h"
#include "tests/support/PrihlaseniLoginu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <functional>
#include <memory>

// Two firms on one PostgreSQL server: each database the program makes has
// group roles of its own, so that a user or administrator of one firm
// neither connects to the other nor logs in to it through the program, and
// a database of the earlier server-wide roles keeps its users and rights
// when the structure upgrade moves it to roles of its own.
class TestRoleDatabazi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void connectsOnlyToOwnDatabase_data();
    void connectsOnlyToOwnDatabase();
    void programLogIn_data();
    void programLogIn();
    void anotherDatabasesLoginIsNotManaged_data();
    void anotherDatabasesLoginIsNotManaged();
    void upgradeKeepsUsersAndRights();

private:
    struct Firma {
        std::unique_ptr<TestDatabase> databaze;
        QString spravce;
        QString uzivatel;
    };
    // A login of this run, dropped at the end.
    QString newLogin(const QString &start);
    // A database as the program makes it: the server's administrator logs in
    // to an empty one and has the tables made, then adds the firm's
    // administrator and a user.
    void createFirm(Firma &firma, const QString &nazev);
    void useDatabase(const ConnectionSettings &settings) const;
    void connectAsServerAdministrator(const ConnectionSettings &settings) const;
    // A statement with names quoted by the server (%I) and literals (%L).
    static void formatted(const QString &pattern, const QVariantList &values);
    // Whether psql gets in as the login with his password.
    static std::optional<bool> psqlConnects(const ConnectionSettings &settings, const QString &login,
                                            const QString &heslo);
    const Firma &firm(const QString &nazev) const { return nazev == u'A' ? m_a : m_b; }
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }

    QTemporaryDir m_settingsFolder;
    QStringList m_logins;
    Firma m_a;
    Firma m_b;
    QString m_serverAdmin;
};

namespace
{
const QString HesloRoli = QStringLiteral("heslo 'firmy\"; 1");
const QString PlatnyUzivatel = QStringLiteral("Zadejte platného uživatele!");
const QString ChybaPripojeni = QStringLiteral("Při připojení k databázi došlo k chybě!");
} // namespace

QString TestRoleDatabazi::newLogin(const QString &start)
{
    const QString login = start + QUuid::createUuid().toString(QUuid::Id128).left(6);
    m_logins << login;
    return login;
}

void TestRoleDatabazi::formatted(const QString &pattern, const QVariantList &values)
{
    QString sql = QStringLiteral("select format(cast(? as text)");
    for (qsizetype i = 0; i < values.size(); ++i)
        sql += QStringLiteral(", cast(? as text)");
    sql += u')';
    Sql::exec(db(), Sql::value(db(), sql, QVariantList{pattern} + values).toString());
}

void TestRoleDatabazi::useDatabase(const ConnectionSettings &settings) const
{
    Registr::ZapisDoRegistru(ProviderPostgreSQL, QStringLiteral("DataProvider"));
    Registr::ZapisDoRegistru(settings.host + u':' + QString::number(settings.port), QStringLiteral("DataSource"));
    Registr::ZapisDoRegistru(settings.database, QStringLiteral("DatabaseName"));
    Registr::ZapisDoRegistru(QStringLiteral("0"), QStringLiteral("LoginType"));
}

void TestRoleDatabazi::connectAsServerAdministrator(const ConnectionSettings &settings) const
{
    OdhlaseniZDatabaze();
    TQZ_F_DATA::instance().Pripoj(settings);
}

void TestRoleDatabazi::createFirm(Firma &firma, const QString &nazev)
{
    firma.databaze = std::make_unique<TestDatabase>();
    const ConnectionSettings settings = firma.databaze->createEmpty();
    useDatabase(settings);
    {
        ScriptedMessages zpravy;
        zpravy.answer(QMessageBox::Yes); // "Databáze neobsahuje tabulky aplikace Velor. Přejete si je založit?"
        QVERIFY(PrihlaseniKDatabazi(settings.user, settings.password));
        QCOMPARE(zpravy.shown().size(), 1);
    }
    firma.spravce = newLogin(QStringLiteral("Správce %1 ").arg(nazev));
    firma.uzivatel = newLogin(QStringLiteral("Uživatel %1 ").arg(nazev));
    for (const QString &login : {firma.spravce, firma.uzivatel}) {
        Sql::exec(db(), QStringLiteral("insert into cis12 (kod, prijmeni) values (?, ?)"),
                  {login, QStringLiteral("Firma ") + nazev});
        ZalozUzivateleSQL(login, HesloRoli);
    }
    PridejSysAdmin(firma.spravce);
    OdhlaseniZDatabaze();
}

std::optional<bool> TestRoleDatabazi::psqlConnects(const ConnectionSettings &settings, const QString &login,
                                                   const QString &heslo)
{
    QString psql = QStandardPaths::findExecutable(QStringLiteral("psql"));
    if (psql.isEmpty()) {
        const QStringList bins = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &verze : bins)
            psql = QStandardPaths::findExecutable(QStringLiteral("psql"),
                                                  {QStringLiteral("/usr/lib/postgresql/%1/bin").arg(verze)});
    }
    if (psql.isEmpty())
        return std::nullopt;
    QProcess proces;
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("PGHOST"), settings.host);
    prostredi.insert(QStringLiteral("PGPORT"), QString::number(settings.port));
    prostredi.insert(QStringLiteral("PGDATABASE"), settings.database);
    prostredi.insert(QStringLiteral("PGUSER"), login);
    prostredi.insert(QStringLiteral("PGPASSWORD"), heslo);
    proces.setProcessEnvironment(prostredi);
    proces.start(psql, {QStringLiteral("-w"), QStringLiteral("-X"), QStringLiteral("-A"), QStringLiteral("-t"),
                        QStringLiteral("-c"), QStringLiteral("select 1")});
    if (!proces.waitForFinished(20000))
        return std::nullopt;
    return proces.exitCode() == 0 && proces.readAllStandardOutput().trimmed() == "1";
}

void TestRoleDatabazi::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    if (!TestDatabase::postgresRequested())
        QSKIP("roles of the server exist on PostgreSQL only");
    QVERIFY(m_settingsFolder.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsFolder.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrix"));
    QCoreApplication::setApplicationName(QStringLiteral("Velor"));
    createFirm(m_a, QStringLiteral("A"));
    createFirm(m_b, QStringLiteral("B"));
    // An administrator of the server who is no user of either firm.
    m_serverAdmin = newLogin(QStringLiteral("Správce serveru "));
    connectAsServerAdministrator(m_a.databaze->settings());
    formatted(QStringLiteral("create role %I login superuser password %L"), {m_serverAdmin, HesloRoli});
    TQZ_F_DATA::instance().Odpoj();
}

void TestRoleDatabazi::cleanupTestCase()
{
    OdhlaseniZDatabaze();
    if (!TestDatabase::postgresRequested() || !m_a.databaze)
        return;
    const ConnectionSettings server = TestDatabase::serverSettings();
    TQZ_F_DATA::instance().Pripoj(server);
    for (const QString &login : std::as_const(m_logins))
        formatted(QStringLiteral("drop role if exists %I"), {login});
    TQZ_F_DATA::instance().Odpoj();
}

void TestRoleDatabazi::cleanup()
{
    OdhlaseniZDatabaze();
}

void TestRoleDatabazi::connectsOnlyToOwnDatabase_data()
{
    QTest::addColumn<QString>("firmaLoginu");
    QTest::addColumn<bool>("spravce");
    QTest::addColumn<QString>("databaze");
    QTest::addColumn<bool>("pripojen");
    QTest::newRow("user of A to A") << "A" << false << "A" << true;
    QTest::newRow("user of A to B") << "A" << false << "B" << false;
    QTest::newRow("administrator of A to B") << "A" << true << "B" << false;
    QTest::newRow("administrator of B to A") << "B" << true << "A" << false;
    QTest::newRow("user of B to B") << "B" << false << "B" << true;
}

// The server itself refuses a login of another firm: its database grants
// CONNECT to its own group roles only.
void TestRoleDatabazi::connectsOnlyToOwnDatabase()
{
    QFETCH(QString, firmaLoginu);
    QFETCH(bool, spravce);
    QFETCH(QString, databaze);
    QFETCH(bool, pripojen);
    const Firma &vlastni = firm(firmaLoginu);
    const QString login = spravce ? vlastni.spravce : vlastni.uzivatel;
    const ConnectionSettings settings = firm(databaze).databaze->settings();
    QCOMPARE(LoginSePrihlasi(settings, login, HesloRoli), pripojen);
    const std::optional<bool> psql = psqlConnects(settings, login, HesloRoli);
    if (!psql)
        QSKIP("psql is not installed");
    QCOMPARE(*psql, pripojen);
}

void TestRoleDatabazi::programLogIn_data()
{
    QTest::addColumn<QString>("kdo");
    QTest::addColumn<QString>("databaze");
    QTest::addColumn<QString>("zprava"); // empty: logged in
    QTest::newRow("administrator of A to A") << "admin A" << "A" << QString();
    QTest::newRow("user of B to B") << "user B" << "B" << QString();
    QTest::newRow("administrator of A to B") << "admin A" << "B" << ChybaPripojeni;
    QTest::newRow("server administrator without a user row") << "server" << "B" << PlatnyUzivatel;
    QTest::newRow("member of B's administrators without a user row") << "B admin role only" << "B"
                                                                     << PlatnyUzivatel;
}

// The program admits only a user with a row in the database's user table,
// whatever roles of the server a login holds.
void TestRoleDatabazi::programLogIn()
{
    QFETCH(QString, kdo);
    QFETCH(QString, databaze);
    QFETCH(QString, zprava);
    const ConnectionSettings settings = firm(databaze).databaze->settings();
    QString login = kdo == QLatin1String("admin A")  ? m_a.spravce
                    : kdo == QLatin1String("user B") ? m_b.uzivatel
                    : kdo == QLatin1String("server") ? m_serverAdmin
                                                     : QString();
    if (login.isEmpty()) {
        // A firm's login given B's administrator role by the server's
        // administrator but no row in B's user table.
        login = m_a.uzivatel;
        connectAsServerAdministrator(settings);
        formatted(QStringLiteral("grant %I to %I"), {RoleDatabaze(RoleSpravce), login});
        QVERIFY(JeSysAdmin(login));
        TQZ_F_DATA::instance().Odpoj();
    }
    useDatabase(settings);
    ScriptedMessages zpravy;
    const bool prihlasen = PrihlaseniKDatabazi(login, HesloRoli);
    if (zprava.isEmpty()) {
        QVERIFY(prihlasen);
        QVERIFY(zpravy.shown().isEmpty());
        QCOMPARE(Relace().AktualniUzivatel, login);
        QCOMPARE(Relace().JeSpravce, kdo.startsWith(QLatin1String("admin")));
        return;
    }
    QVERIFY(!prihlasen);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, QStringLiteral("Chyba přihlášení"));
    QVERIFY2(zpravy.shown().first().text.startsWith(zprava), qPrintable(zpravy.shown().first().text));
    if (kdo == QLatin1String("B admin role only")) {
        connectAsServerAdministrator(settings);
        formatted(QStringLiteral("revoke %I from %I"), {RoleDatabaze(RoleSpravce), login});
    }
}

void TestRoleDatabazi::anotherDatabasesLoginIsNotManaged_data()
{
    QTest::addColumn<QString>("akce");
    QTest::newRow("password of B's user") << "password";
    QTest::newRow("drop of B's user") << "drop";
    QTest::newRow("password of B's user taken in as A's user") << "adopt and password";
    QTest::newRow("drop of B's user taken in as A's user") << "adopt and drop";
}

// An administrator of A changes nothing of a login of B through A's login
// functions, even after taking the login in as a user of A.
void TestRoleDatabazi::anotherDatabasesLoginIsNotManaged()
{
    QFETCH(QString, akce);
    ConnectionSettings jakoSpravceA = m_a.databaze->settings();
    jakoSpravceA.user = m_a.spravce;
    jakoSpravceA.password = HesloRoli;
    TQZ_F_DATA::instance().Pripoj(jakoSpravceA);
    const QString cizi = m_b.uzivatel;
    if (akce.startsWith(QLatin1String("adopt")))
        ZalozUzivateleSQL(cizi, QStringLiteral("jiné heslo"));
    bool provedeno = true;
    try {
        if (akce.endsWith(QLatin1String("password")))
            ZmenHesloSQL(cizi, QString(), QStringLiteral("převzaté heslo"));
        else
            ZrusUzivateleSQL(cizi, [] { return true; });
    } catch (const VelorError &) {
        provedeno = false;
    }
    if (akce.startsWith(QLatin1String("adopt")))
        ZrusUzivateleSQL(cizi, [] { return false; });
    TQZ_F_DATA::instance().Odpoj();
    QVERIFY(!provedeno);
    QVERIFY(LoginSePrihlasi(m_b.databaze->settings(), cizi, HesloRoli));
    QVERIFY(!LoginSePrihlasi(m_a.databaze->settings(), cizi, HesloRoli));
}

// A database of the earlier scheme: the four roles are the server's, every
// database grants them its tables and everybody may connect. The upgrade
// gives each user of the database (a login with a row in its user table)
// this database's roles for the server-wide ones, and the server-wide roles
// lose their rights here: an administrator of another firm no longer gets in.
void TestRoleDatabazi::upgradeKeepsUsersAndRights()
{
    TestDatabase stara;
    const QString spravce = newLogin(QStringLiteral("Starý správce "));
    const QString uzivatel = newLogin(QStringLiteral("Starý uživatel "));
    const QString bezpecnost = newLogin(QStringLiteral("Stará bezpečnost "));
    const QString cizi = newLogin(QStringLiteral("Cizí správce "));
    stara.createSeededAndConnect(spravce);
    const ConnectionSettings settings = stara.settings();

    for (const QString &role : {RoleUzivatel, RoleSpravce, RoleBezpecnost, RoleZaloha, RoleLoginu})
        createRoleIfMissing(db(), role, QStringLiteral("nologin"));
    for (const char *prikaz :
         {"grant select, insert, update, delete on all tables in schema public to velor_user",
          "grant usage, select, update on all sequences in schema public to velor_user",
          "alter default privileges in schema public grant select, insert, update, delete on tables to velor_user",
          "revoke insert, update, delete on cis12, cis12d, cis13, cis14 from velor_user",
          "grant update (datum, uziv) on cis12 to velor_user",
          "grant select, insert, update, delete on cis12, cis12d, cis13, cis14 to velor_admin, velor_security",
          "grant select on all tables in schema public to velor_backup",
          "alter default privileges in schema public grant select on tables to velor_backup"})
        Sql::exec(db(), QString::fromLatin1(prikaz));
    const QList<std::pair<QString, QString>> loginy{
        {spravce, QStringLiteral("velor_login, velor_user, velor_admin")},
        {uzivatel, QStringLiteral("velor_login, velor_user, velor_backup")},
        {bezpecnost, QStringLiteral("velor_login, velor_user, velor_security")},
        {cizi, QStringLiteral("velor_login, velor_user, velor_admin")}};
    for (const auto &[login, role] : loginy)
        formatted(QStringLiteral("create role %I login password %L in role ") + role, {login, HesloRoli});
    for (const QString &login : {uzivatel, bezpecnost})
        Sql::exec(db(), QStringLiteral("insert into cis12 (kod, prijmeni) values (?, 'Stará')"), {login});
    Sql::exec(db(), QStringLiteral("delete from versions"));
    ZapisVerzi(db(), QStringLiteral("1.2.1.8"));
    // The fault of the earlier scheme: another firm's administrator gets in.
    QVERIFY(LoginSePrihlasi(settings, cizi, HesloRoli));

    {
        ScriptedMessages zpravy;
        QStringList protokol;
        UpgradeDB upgrade(db(), SkriptVerzi::vestaveny(), CisloVerze(ZakladniData::VerzeStruktury),
                          [&protokol](const QString &radek) { protokol << radek; });
        upgrade.nastavCekani(1, 0, [](int) {});
        QVERIFY(upgrade.VyberVerzi());
        QVERIFY2(upgrade.ProvedUpgrade(), qPrintable(protokol.join(u'\n')));
    }
    QCOMPARE(VerzeDatabaze(db()), CisloVerze(ZakladniData::VerzeStruktury));
    QVERIFY(!Sql::value(db(), QStringLiteral("select has_database_privilege('public', current_database(), "
                                             "'connect')"))
                 .toBool());

    // Each login as the server sees it after the upgrade: (connects,
    // administrator, security administrator, backup operator).
    struct Ocekavani {
        QString login;
        bool pripojen, sysAdmin, security, backup;
    };
    const QList<Ocekavani> ocekavani{{spravce, true, true, false, false},
                                     {uzivatel, true, false, false, true},
                                     {bezpecnost, true, false, true, false},
                                     {cizi, false, false, false, false}};
    for (const Ocekavani &o : ocekavani) {
        QVERIFY2(LoginSePrihlasi(settings, o.login, HesloRoli) == o.pripojen, qPrintable(o.login));
        QVERIFY2(JeSysAdmin(o.login) == o.sysAdmin, qPrintable(o.login));
        QVERIFY2(JeSecurityAdmin(o.login) == o.security, qPrintable(o.login));
        QVERIFY2(JeBackupOperator(o.login) == o.backup, qPrintable(o.login));
    }

    // The rights on the tables as before: a user writes the firm's data but
    // not the rights; the security administrator writes the rights.
    const auto provede = [&settings](const QString &login, const QString &sql) {
        ConnectionSettings jako = settings;
        jako.user = login;
        jako.password = HesloRoli;
        TQZ_F_DATA::instance().Pripoj(jako);
        bool provedeno = true;
        try {
            Sql::exec(db(), sql, {login});
        } catch (const VelorError &) {
            provedeno = false;
        }
        return provedeno;
    };
    QVERIFY(provede(uzivatel, QStringLiteral("insert into cis03 (kod, obsah) values ('ST1', ?)")));
    QVERIFY(!provede(uzivatel, QStringLiteral("update cis14 set prohlizeni = 'X' where ? <> ''")));
    QVERIFY(provede(uzivatel, QStringLiteral("update cis12 set uziv = ?")));
    QVERIFY(provede(bezpecnost, QStringLiteral("insert into cis12d (kod, skupina) values (?, 'ADMIN')")));
    QVERIFY(provede(spravce, QStringLiteral("update cis14 set prohlizeni = 'X' where ? <> ''")));
    TQZ_F_DATA::instance().Odpoj();

    // The administrator logs in through the program as before; the other
    // firm's administrator is refused by the server.
    useDatabase(settings);
    {
        ScriptedMessages zpravy;
        QVERIFY(PrihlaseniKDatabazi(spravce, HesloRoli));
        QVERIFY(Relace().JeSpravce);
        OdhlaseniZDatabaze();
        QVERIFY(!PrihlaseniKDatabazi(cizi, HesloRoli));
        QVERIFY(zpravy.shown().constLast().text.startsWith(ChybaPripojeni));
    }
    TQZ_F_DATA::instance().Pripoj(settings);
}

QTEST_MAIN(TestRoleDatabazi)
#include "tst_roledatabazi.moc"
