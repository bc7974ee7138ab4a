/*
 * Makes, changes, promotes and removes logins through the login functions and proves each outcome
 * by really logging in or by reading the server's catalogue and the user tables. Tests take fresh
 * names from newLogin, since PostgreSQL roles belong to the whole server and outlive a test
 * database. While a test runs, a watcher collects the statements and parameters the login
 * functions report, so that they can be searched for a plain password. The tests share one
 * database, one session connection and the session record, so a test that reconnects or sets the
 * current user has to put things back before the next one.
 */
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/LoginFunctions.h"
#include "db/Loginy.h"
#include "db/NovaDatabaze.h"
#include "db/QZ_U_DATA.h"
#include "db/ScramVerifier.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "tests/support/PrihlaseniLoginu.h"
#include "tests/support/TestDatabase.h"

#include <QMap>
#include <QTest>
#include <QUuid>
#include <functional>

// Logins and roles on both engines: PostgreSQL roles logging in over TCP
// with SCRAM, embedded users with Argon2id hashes; no password in any
// statement sent.
class TestLoginy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void scramVerifierMatchesKnownValue();
    void zalozenyUzivatelSePrihlasi();
    void existujiciLoginSeNezmeni();
    void zmenaHeslaSpravcem();
    void zmenaVlastnihoHesla();
    void roleSpravcuAZalohy();
    void zruseniUzivatele_data();
    void zruseniUzivatele();
    void zruseniNeznamehoLoginu();
    void serverNaTomtoPocitaci();
    void ridiciZnakyVeJmenuAHesle_data();
    void ridiciZnakyVeJmenuAHesle();
    void spravceBezMociServeru_data();
    void spravceBezMociServeru();
    void tvurceDatabazeBezSuperuzivatele();

private:
    // Asked for anew at each call, because connectAs and connectAsSuperuser change the session's
    // connection in the middle of a test.
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    static bool postgres() { return TQZ_F_DATA::instance().dialect().isPostgres(); }
    // A login that can be told apart from every earlier run's on the shared server.
    QString newLogin(const QString &start);
    void createUser(const QString &login, const QString &heslo);
    bool logsIn(const QString &login, const QString &heslo);
    bool loginExists(const QString &login);
    // Member of the database's velor_user: may use the system's tables.
    bool isUser(const QString &login);
    // Fails the test if the text occurs in a statement or parameter collected since m_sent was
    // last cleared.
    void requireNothingSent(const QString &text);
    // The session as the login, and back as the server's superuser.
    void connectAs(const QString &login, const QString &heslo);
    void connectAsSuperuser();
    // Whether the login holds a server power or a predefined role of the server.
    bool hasServerPower(const QString &login);

    TestDatabase m_database;
    // Names given out by newLogin. cleanupTestCase drops them as roles on PostgreSQL, so a role
    // created under any other name would stay on the server.
    QStringList m_logins;
    // Statement text and bound values as the watcher reports them, in the order sent. init empties
    // the list, and a test may clear it again to look at a single call.
    QList<QPair<QString, QVariantList>> m_sent;
};

namespace
{
// Both kinds of quotation mark, a semicolon, a space and letters outside ASCII: pasted into a
// statement it would end the literal early, and a different encoding at creation and at login
// would make the two disagree.
const QString HardPassword = QStringLiteral("Heslo'\"; ěščřžýáíé ŮÚ");
}

void TestLoginy::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // The group roles have to exist before a test creates a user or grants a membership.
    ZalozSkupinoveRole(db());
    ZalozSkupinoveRole(db()); // a second run changes nothing and fails nothing
}

void TestLoginy::cleanupTestCase()
{
    // The watcher's callback holds this object, so it is taken away before the object ends.
    NastavSledovaniPrikazuLoginu({});
    // Without a connection there is nothing to drop with, and embedded users are only rows in the
    // test database.
    if (!TQZ_F_DATA::instance().JePripojeno() || !postgres())
        return;
    for (const QString &login : std::as_const(m_logins))
        Sql::exec(db(),
                  Sql::value(db(), QStringLiteral("select format('drop role if exists %I', cast(? as text))"),
                             {login})
                      .toString());
}

void TestLoginy::init()
{
    m_sent.clear();
    // Statements are only recorded here and judged later by requireNothingSent, so a test can
    // decide which part of its run counts.
    NastavSledovaniPrikazuLoginu([this](const QString &sql, const QVariantList &params) {
        m_sent.append({sql, params});
    });
}

// QtTest runs this after a failed test too, so no watcher stays installed between tests.
void TestLoginy::cleanup()
{
    NastavSledovaniPrikazuLoginu({});
}

QString TestLoginy::newLogin(const QString &start)
{
    // Id128 writes the UUID as 32 hexadecimal digits without braces or hyphens, and six of them
    // are enough to tell runs apart: "opakovany" becomes something like "opakovany3fa91c".
    // PostgreSQL normally cuts names at 63 bytes and an accented letter takes two in UTF-8, so the
    // start may have at most 57 bytes or the random end is lost.
    const QString login = start + QUuid::createUuid().toString(QUuid::Id128).left(6);
    m_logins << login;
    return login;
}

// The embedded engine keeps the password in the user's row of cis12, so the row is inserted before
// the login is made. On PostgreSQL the login is a role of the server and needs no row first.
void TestLoginy::createUser(const QString &login, const QString &heslo)
{
    if (!postgres())
        Sql::exec(db(), QStringLiteral("insert into cis12 (kod, prijmeni) values (?, ?)"),
                  {login, QStringLiteral("Zkušební")});
    ZalozUzivateleSQL(login, heslo);
}

// Tries the login against the test database itself, apart from the session's own connection. On
// PostgreSQL the answer is therefore also false for a right password when the role may not connect
// to this database.
bool TestLoginy::logsIn(const QString &login, const QString &heslo)
{
    return LoginSePrihlasi(m_database.settings(), login, heslo);
}

// PostgreSQL is asked for the role on the whole server, whether or not it may use this database.
// On the embedded engine a row of cis12 with an empty password counts as no login.
bool TestLoginy::loginExists(const QString &login)
{
    if (postgres())
        return Sql::exists(db(), QStringLiteral("select 1 from pg_roles where rolname = ?"), {login});
    return !Sql::value(db(), QStringLiteral("select heslo from cis12 where kod = ?"), {login})
                .toString()
                .isEmpty();
}

bool TestLoginy::isUser(const QString &login)
{
    // pg_auth_members pairs a group (roleid) with its member, so pg_roles is joined twice to
    // compare both by name. Only direct membership is found; a login that gets the group through
    // another role gives false. RoleDatabaze supplies the group's name for this database.
    if (postgres())
        return Sql::exists(
            db(),
            QStringLiteral(
                "select 1 from pg_auth_members m join pg_roles r on r.oid = m.roleid "
                "join pg_roles u on u.oid = m.member where r.rolname = ? and u.rolname = ?"),
            {RoleDatabaze(RoleUzivatel), login});
    return Sql::exists(db(), QStringLiteral("select 1 from uzivrole where kod = ? and role = 'velor_user'"),
                       {login});
}

void TestLoginy::requireNothingSent(const QString &text)
{
    // An empty list would pass the search below without proving anything, so at least one
    // statement must have been reported. A failed check returns only from this helper: the test is
    // marked as failed, but its caller goes on.
    QVERIFY(!m_sent.isEmpty());
    for (const auto &[sql, params] : std::as_const(m_sent)) {
        QVERIFY2(!sql.contains(text), qPrintable(sql));
        for (const QVariant &param : params)
            QVERIFY(!param.toString().contains(text));
    }
}

void TestLoginy::scramVerifierMatchesKnownValue()
{
    QByteArray salt;
    // A fixed salt of the bytes 0 to 15 gives the same verifier on every run, so the whole text
    // can be compared: the method, the iteration count, the salt and the two derived keys. One
    // different byte in the derivation would make the server refuse the right password.
    for (char i = 0; i < 16; ++i)
        salt.append(i);
    QCOMPARE(ScramVerifier::forPassword(QStringLiteral("heslo"), salt),
             QStringLiteral(
                 "SCRAM-SHA-256$4096:AAECAwQFBgcICQoLDA0ODw==$xL18Swwy1UN0yyTaf7yfvaJg+pLCILg3wWjWbvxY3tY=:"
                 "qR/mv6HJS7PubIhEtjWYJGnc9gBDGods6TmuiGvb9V0="));
}

void TestLoginy::zalozenyUzivatelSePrihlasi()
{
    // An apostrophe, quotation marks and a semicolon followed by "drop": if the name were pasted
    // into a statement unquoted, the rest of it would be read as SQL.
    const QString login = newLogin(QStringLiteral("Jiří O'Brien \"Ž\"; drop "));
    // The logins below should go over TCP, because a server can have another authentication rule
    // for its local socket, one that may not ask for the password at all.
    if (postgres())
        QCOMPARE(m_database.settings().host, QStringLiteral("127.0.0.1"));
    createUser(login, HardPassword);
    QVERIFY(logsIn(login, HardPassword));
    // One character more must fail. Without this check a server that let everyone in, or a
    // comparison that stopped early, would pass.
    QVERIFY(!logsIn(login, HardPassword + u'x'));
    QVERIFY(isUser(login));
    // Covers what has been reported since init, the creation of the login included.
    requireNothingSent(HardPassword);
    // What was sent in its place: a SCRAM verifier, or the stored Argon2id hash.
    if (!postgres())
        QVERIFY(Sql::value(db(), QStringLiteral("select heslo from cis12 where kod = ?"), {login})
                    .toString()
                    .startsWith(QStringLiteral("$argon2id$")));
    // A new user starts as neither administrator nor backup operator; those roles are granted
    // separately.
    QVERIFY(!JeSysAdmin(login));
    QVERIFY(!JeBackupOperator(login));
}

void TestLoginy::existujiciLoginSeNezmeni()
{
    const QString login = newLogin(QStringLiteral("opakovany"));
    createUser(login, QStringLiteral("první heslo"));
    // Creating a login that exists is no error and leaves its password alone. The checks below
    // show that the first password still works and the second was never taken over.
    ZalozUzivateleSQL(login, QStringLiteral("druhé heslo"));
    QVERIFY(logsIn(login, QStringLiteral("první heslo")));
    QVERIFY(!logsIn(login, QStringLiteral("druhé heslo")));
}

void TestLoginy::zmenaHeslaSpravcem()
{
    const QString login = newLogin(QStringLiteral("Změna hesla;'"));
    createUser(login, QStringLiteral("staré heslo"));
    // Forgets the statements of the creation, so that the check below concerns the change alone
    // and also proves that the change was reported.
    m_sent.clear();
    // A login name with an empty old password is the administrator's form of the call. The user's
    // own form in zmenaVlastnihoHesla leaves the name empty and gives the old password.
    ZmenHesloSQL(login, QString(), HardPassword);
    requireNothingSent(HardPassword);
    QVERIFY(logsIn(login, HardPassword));
    QVERIFY(!logsIn(login, QStringLiteral("staré heslo")));
}

void TestLoginy::zmenaVlastnihoHesla()
{
    const QString login = newLogin(QStringLiteral("vlastní'"));
    createUser(login, HardPassword);
    // Kept so that the session can return to the superuser after the user has changed his
    // password.
    const ConnectionSettings spravce = m_database.settings();
    if (postgres()) {
        ConnectionSettings jakoUzivatel = spravce;
        jakoUzivatel.user = login;
        jakoUzivatel.password = HardPassword;
        TQZ_F_DATA::instance().Pripoj(jakoUzivatel);
    }
    // With an empty login name the call concerns the session's current user, so the name has to be
    // set here. On the embedded engine it is the only thing that says who is asking, since the
    // connection stays the same.
    Relace().AktualniUzivatel = login;
    try {
        // The wrong old password is tried first. The call below then succeeds with the real one,
        // which shows that the refused attempt changed nothing.
        ZmenHesloSQL(QString(), QStringLiteral("špatné"), QStringLiteral("nové heslo"));
        QFAIL("a wrong old password was accepted");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.kod(), QStringLiteral("ERR4649"));
    }
    ZmenHesloSQL(QString(), HardPassword, QStringLiteral("nové heslo"));
    // The session record outlives this test, so a name left in it would be the current user of the
    // next one.
    Relace().AktualniUzivatel.clear();
    if (postgres())
        TQZ_F_DATA::instance().Pripoj(spravce);
    QVERIFY(logsIn(login, QStringLiteral("nové heslo")));
    QVERIFY(!logsIn(login, HardPassword));
}

void TestLoginy::roleSpravcuAZalohy()
{
    const QString login = newLogin(QStringLiteral("správce\""));
    createUser(login, QStringLiteral("heslo"));
    // NastavPriznakSpravce takes no login: it works out the flag for the current user of the
    // session, so the name must be set before it is called.
    Relace().AktualniUzivatel = login;

    PridejSysAdmin(login);
    PridejSysAdmin(login); // already a member: nothing to do
    QVERIFY(JeSysAdmin(login));
    // The flag is not refreshed by granting or removing a role. It has to be computed again after
    // each change, as below after OdeberSysAdmin.
    NastavPriznakSpravce();
    QVERIFY(Relace().JeSpravce);
    OdeberSysAdmin(login);
    QVERIFY(!JeSysAdmin(login));
    NastavPriznakSpravce();
    QVERIFY(!Relace().JeSpravce);

    // A security administrator manages users too, without being an administrator.
    if (postgres())
        Sql::exec(db(),
                  Sql::value(db(),
                             QStringLiteral("select format('grant %I to %I', cast(? as text), cast(? as text))"),
                             {RoleDatabaze(RoleBezpecnost), login})
                      .toString());
    else
        Sql::exec(db(), QStringLiteral("insert into uzivrole (kod, role) values (?, 'velor_security')"),
                  {login});
    QVERIFY(JeSecurityAdmin(login));
    QVERIFY(!JeSysAdmin(login));
    // The flag covers both kinds of administrator: here JeSysAdmin is false and JeSecurityAdmin is
    // true, and JeSpravce still comes out true.
    NastavPriznakSpravce();
    QVERIFY(Relace().JeSpravce);

    PridejBackupOperator(login);
    QVERIFY(JeBackupOperator(login));
    OdeberBackupOperator(login);
    QVERIFY(!JeBackupOperator(login));

    // An unknown login gives a plain false, not an error.
    QVERIFY(!JeSysAdmin(QStringLiteral("nikdo takový")));
    // Both values live in the shared session record, and the flag would otherwise stay true for
    // later tests.
    Relace().AktualniUzivatel.clear();
    Relace().JeSpravce = false;
}

void TestLoginy::zruseniUzivatele_data()
{
    // The answer given to the question whether the login itself should go as well.
    QTest::addColumn<bool>("odpovedAno");
    QTest::newRow("No keeps the login") << false;
    QTest::newRow("Yes removes the login") << true;
}

void TestLoginy::zruseniUzivatele()
{
    QFETCH(bool, odpovedAno);
    const QString login = newLogin(QStringLiteral("rušený;"));
    createUser(login, QStringLiteral("heslo"));
    // A second membership, so that the test shows the removal takes away the backup role too and
    // not only the user role.
    PridejBackupOperator(login);
    int otazek = 0;
    // The callback stands in for the question put to the administrator. It is counted because it
    // must be asked exactly once, whatever the answer.
    ZrusUzivateleSQL(login, [&] {
        ++otazek;
        return odpovedAno;
    });
    QCOMPARE(otazek, 1);
    // Both memberships are gone with either answer; the question decides only about the login
    // itself.
    QVERIFY(!isUser(login));
    QVERIFY(!JeBackupOperator(login));
    // With Yes the login is gone and cannot log in on either engine. With No it exists on both,
    // but logs in only on the embedded engine, where the stored password alone decides.
    QCOMPARE(loginExists(login), !odpovedAno);
    // A kept login is no user of this database: the server lets it connect no more.
    QCOMPARE(logsIn(login, QStringLiteral("heslo")), !odpovedAno && !postgres());
}

void TestLoginy::zruseniNeznamehoLoginu()
{
    if (!postgres())
        QSKIP("an embedded user without a row has nothing to remove");
    try {
        // The name is not noted by newLogin, as no role is ever made from it. The callback agrees
        // to the removal, so the error can only come from the login being unknown.
        ZrusUzivateleSQL(QStringLiteral("neexistuje") + QUuid::createUuid().toString(QUuid::Id128).left(6),
                         [] { return true; });
        QFAIL("removing an unknown login succeeded");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.kod(), QStringLiteral("ERR4647"));
    }
}

void TestLoginy::serverNaTomtoPocitaci()
{
    QVERIFY(ServerNaTomtoPocitaci());
}

// Replaces the session's connection, the one db() returns, so the login functions and the helpers
// run with this login's rights until connectAsSuperuser is called.
void TestLoginy::connectAs(const QString &login, const QString &heslo)
{
    ConnectionSettings settings = m_database.settings();
    settings.user = login;
    settings.password = heslo;
    TQZ_F_DATA::instance().Pripoj(settings);
}

void TestLoginy::connectAsSuperuser()
{
    TQZ_F_DATA::instance().Pripoj(m_database.settings());
}

bool TestLoginy::hasServerPower(const QString &login)
{
    // The five flags are powers of the role itself; the inner query looks for direct membership in
    // a role whose name starts with "pg_". The backslash makes the underscore literal, because in
    // LIKE a bare one matches any character and a role called "pgxadmin" would count too. A role
    // made with only createdb, such as the foreign login below, gives true.
    return Sql::exists(
        db(),
        QStringLiteral("select 1 from pg_roles r where r.rolname = ? and (r.rolsuper or r.rolcreaterole "
                       "or r.rolcreatedb or r.rolreplication or r.rolbypassrls or exists (select 1 "
                       "from pg_auth_members m join pg_roles g on g.oid = m.roleid where m.member = "
                       "r.oid and g.rolname like 'pg\\_%'))"),
        {login});
}

void TestLoginy::ridiciZnakyVeJmenuAHesle_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("heslo");
    QTest::addColumn<bool>("zmenaHesla"); // else a new user
    // A QString carries NUL as an ordinary character, while a C string ends at it. Passed on as
    // one, "ab", NUL, "c" would become the password "ab", and the user could not log in with what
    // he typed.
    const QString nul(QChar(0));
    QTest::newRow("NUL in a new password")
        << QStringLiteral("nul") << (QStringLiteral("ab") + nul + u'c') << false;
    QTest::newRow("line feed in a new password") << QStringLiteral("lf") << QStringLiteral("ab\ncd") << false;
    QTest::newRow("NUL in a login name")
        << (QStringLiteral("jm") + nul + u'x') << QStringLiteral("heslo") << false;
    // With NUL in the first place a cut password would be empty, the worst case of the shortening.
    QTest::newRow("NUL in a changed password")
        << QStringLiteral("zmena") << (nul + QStringLiteral("heslo")) << true;
}

// A password or name that the server's connection or the hash would cut
// short is refused before anything is created or changed.
void TestLoginy::ridiciZnakyVeJmenuAHesle()
{
    QFETCH(QString, login);
    QFETCH(QString, heslo);
    QFETCH(bool, zmenaHesla);
    // A name that cannot be made is no login to drop at the end.
    const bool platneJmeno = !login.contains(QChar(0));
    // The name with NUL skips newLogin because PostgreSQL's text cannot hold that character, and
    // the query that builds the drop statement at the end would fail on it.
    const QString jmeno = platneJmeno ? newLogin(login) : login;
    // What the call needs is prepared first: an existing login for a change, a row in cis12 for a
    // new embedded user. The refusal then comes from the character and not from a missing user.
    if (zmenaHesla)
        createUser(jmeno, QStringLiteral("původní"));
    else if (!postgres() && platneJmeno)
        Sql::exec(db(), QStringLiteral("insert into cis12 (kod, prijmeni) values (?, ?)"),
                  {jmeno, QStringLiteral("Z")});
    try {
        if (zmenaHesla)
            ZmenHesloSQL(jmeno, QString(), heslo);
        else
            ZalozUzivateleSQL(jmeno, heslo);
        QFAIL("the control character was taken");
    } catch (const VelorError &chyba) {
        // A refused change and a refused creation carry different codes, and the text must name
        // the control character as the reason.
        QCOMPARE(chyba.kod(), zmenaHesla ? QStringLiteral("ERR4649") : QStringLiteral("ERR4648"));
        QVERIFY2(chyba.zprava().contains(QStringLiteral("nepovolený řídicí znak")),
                 qPrintable(chyba.zprava()));
        // Messages get shown and stored, so they must not repeat the password. In the row with the
        // bad login name the password is "heslo", so there the message may not contain that word
        // at all.
        QVERIFY(!chyba.zprava().contains(heslo));
    }
    // Nothing may be left half done: after a refused creation there is no login, after a refused
    // change the earlier one is still there. The name with NUL is not asked about, as it cannot be
    // sent to the server.
    if (platneJmeno)
        QCOMPARE(loginExists(jmeno), zmenaHesla);
    if (zmenaHesla)
        QVERIFY(logsIn(jmeno, QStringLiteral("původní")));
}

void TestLoginy::spravceBezMociServeru_data()
{
    QTest::addColumn<QString>("kdo");
    QTest::addColumn<QString>("akce");
    QTest::addColumn<bool>("povoleno");
    // kdo and akce are keys into the two maps of the test, and povoleno says whether the server
    // should let the action through. A new akce needs an entry there as well.
    const auto row = [](const char *name, const char *kdo, const char *akce, bool povoleno) {
        QTest::newRow(name) << QString::fromLatin1(kdo) << QString::fromLatin1(akce) << povoleno;
    };
    row("administrator grants itself running programs", "spravce", "pg_execute_server_program", false);
    row("administrator grants itself reading files", "spravce", "pg_read_server_files", false);
    row("administrator creates a role directly", "spravce", "create role", false);
    row("administrator gives itself CREATEROLE", "spravce", "alter createrole", false);
    row("administrator gives a foreign login a role", "spravce", "foreign role", false);
    row("administrator sets a foreign login's password", "spravce", "foreign password", false);
    row("administrator drops a foreign login", "spravce", "foreign drop", false);
    row("administrator manages a user", "spravce", "manage user", true);
    row("administrator writes the rights tables", "spravce", "write cis12d", true);
    // The same action is tried by all three kinds of login: both administrators may manage users,
    // the plain user may not.
    row("security administrator manages a user", "bezpecnost", "manage user", true);
    row("security administrator makes itself administrator", "bezpecnost", "self admin", false);
    row("security administrator sets an administrator's password", "bezpecnost", "admin password", false);
    row("user writes a group membership", "uzivatel", "write cis12d", false);
    row("user grants himself a right", "uzivatel", "write cis14", false);
    row("user renames his row", "uzivatel", "rename cis12", false);
    // Pairs with the rename above: the user may write the stamp in cis12 but not change the key,
    // so the refusal of the rename is not just a ban on the whole table.
    row("user stamps his row", "uzivatel", "stamp cis12", true);
    row("user creates a login", "uzivatel", "manage user", false);
}

// On PostgreSQL Velor's administrators manage Velor's logins and nothing
// else on the server, and users cannot change their rights around the
// program: the server refuses it.
void TestLoginy::spravceBezMociServeru()
{
    if (!postgres())
        QSKIP("roles of the server exist on PostgreSQL only");
    QFETCH(QString, kdo);
    QFETCH(QString, akce);
    QFETCH(bool, povoleno);
    const QString heslo = QStringLiteral("heslo správce");
    const QString spravce = newLogin(QStringLiteral("správce "));
    const QString bezpecnost = newLogin(QStringLiteral("bezpečnost "));
    const QString uzivatel = newLogin(QStringLiteral("uživatel "));
    const QString cizi = newLogin(QStringLiteral("cizí "));
    // The fourth name, cizi, is left out on purpose: that login is made directly on the server and
    // is no user of Velor.
    for (const QString &login : {spravce, bezpecnost, uzivatel})
        createUser(login, heslo);
    PridejSysAdmin(spravce);
    Sql::exec(db(), QStringLiteral("select velor_logins.set_membership(?, 'velor_security', true)"),
              {bezpecnost});
    Sql::exec(db(), Sql::value(db(),
                               QStringLiteral("select format('create role %I login createdb password %L', "
                                              "cast(? as text), cast(? as text))"),
                               {cizi, heslo})
                        .toString());
    const QMap<QString, QString> kdoJe{{QStringLiteral("spravce"), spravce},
                                       {QStringLiteral("bezpecnost"), bezpecnost},
                                       {QStringLiteral("uzivatel"), uzivatel}};
    const QString ja = kdoJe.value(kdo);
    // Noted before the action runs, so the role is dropped at the end even if the server lets
    // "create role" through or "manage user" stops halfway.
    const QString novy = newLogin(QStringLiteral("nový "));
    const auto prikaz = [](const QString &pattern, const QString &login) {
        Sql::exec(db(), Sql::value(db(), QStringLiteral("select format(cast(? as text), cast(? as text))"),
                                   {pattern, login})
                            .toString());
    };
    // The actions are only prepared here and run after connectAs. They hold the local names by
    // reference, so they must not outlive this function.
    const QMap<QString, std::function<void()>> akce_{
        {QStringLiteral("pg_execute_server_program"),
         [&] { prikaz(QStringLiteral("grant pg_execute_server_program to %I"), ja); }},
        {QStringLiteral("pg_read_server_files"),
         [&] { prikaz(QStringLiteral("grant pg_read_server_files to %I"), ja); }},
        {QStringLiteral("create role"), [&] { prikaz(QStringLiteral("create role %I login"), novy); }},
        {QStringLiteral("alter createrole"), [&] { prikaz(QStringLiteral("alter role %I createrole"), ja); }},
        {QStringLiteral("foreign role"), [&] { PridejBackupOperator(cizi); }},
        {QStringLiteral("foreign password"),
         [&] { ZmenHesloSQL(cizi, QString(), QStringLiteral("převzato")); }},
        {QStringLiteral("foreign drop"), [&] { ZrusUzivateleSQL(cizi, [] { return true; }); }},
        {QStringLiteral("manage user"),
         [&] {
             // A whole life of a user in one action: creation, new password, login, backup role on
             // and off, removal. The first step refused ends it, so povoleno is true only where
             // all of them are allowed.
             ZalozUzivateleSQL(novy, heslo);
             ZmenHesloSQL(novy, QString(), QStringLiteral("nové heslo"));
             // A failed login raises no error by itself; it is thrown as a VelorError so that the
             // action counts as not done.
             if (!logsIn(novy, QStringLiteral("nové heslo")))
                 throw VelorError(QStringLiteral("the new password does not log in"));
             PridejBackupOperator(novy);
             OdeberBackupOperator(novy);
             ZrusUzivateleSQL(novy, [] { return true; });
         }},
        {QStringLiteral("self admin"), [&] { PridejSysAdmin(ja); }},
        {QStringLiteral("admin password"),
         [&] { ZmenHesloSQL(spravce, QString(), QStringLiteral("převzato")); }},
        {QStringLiteral("write cis12d"),
         [&] {
             // Membership in the ADMIN group would widen the user's own rights, so the same insert
             // must pass for the administrator and fail for the plain user.
             Sql::exec(db(), QStringLiteral("insert into cis12d (kod, skupina) values (?, 'ADMIN')"), {ja});
         }},
        {QStringLiteral("write cis14"),
         [&] { Sql::exec(db(), QStringLiteral("update cis14 set prohlizeni = 'X'")); }},
        {QStringLiteral("rename cis12"),
         [&] { Sql::exec(db(), QStringLiteral("update cis12 set kod = 'spravce' where kod = ?"), {ja}); }},
        {QStringLiteral("stamp cis12"),
         [&] {
             Sql::exec(db(), QStringLiteral("update cis12 set uziv = ? where kod = ?"), {ja, ja});
         }},
    };
    // A mistyped akce would yield an empty function, and calling it throws an exception that the
    // catch below does not take.
    QVERIFY(akce_.contains(akce));

    connectAs(ja, heslo);
    // Only a VelorError turns this to false. The number of rows a statement touches is not looked
    // at.
    bool provedeno = true;
    QString chyba;
    try {
        akce_.value(akce)();
    } catch (const VelorError &e) {
        provedeno = false;
        chyba = e.zprava();
    }
    // Comes before the checks, because a failed one returns from the test at once and would leave
    // the session with the restricted login.
    connectAsSuperuser();
    // Shows the server's refusal if an allowed action failed. The text is empty when a forbidden
    // one went through.
    QVERIFY2(provedeno == povoleno, qPrintable(chyba));
    // Checked after allowed actions as well: managing users must not bring a server power to
    // anyone.
    for (const QString &login : {spravce, bezpecnost, uzivatel})
        QVERIFY(!hasServerPower(login));
    // These checks hold for every row, but each is aimed at one kind of action: this one at "self
    // admin", the next at "foreign drop", the foreign login's password at "foreign password" and
    // the last at "admin password".
    QVERIFY(!JeSysAdmin(bezpecnost));
    QVERIFY(loginExists(cizi));
    // The foreign login is no user of this database; its password still opens the server.
    QVERIFY(LoginSePrihlasi(TestDatabase::serverSettings(), cizi, heslo));
    QVERIFY(logsIn(spravce, heslo));
}

// The database's creator needs CREATEROLE, not the server's superuser: he
// makes the login functions of the owner role, is a member of that role
// only while he does, becomes the first administrator and creates users.
void TestLoginy::tvurceDatabazeBezSuperuzivatele()
{
    if (!postgres())
        QSKIP("roles of the server exist on PostgreSQL only");
    const QString tvurce = newLogin(QStringLiteral("tvůrce "));
    const QString heslo = QStringLiteral("heslo tvůrce");
    // The only power given is createrole; the superuser makes this role, and from the connection
    // below on the creator acts for himself.
    Sql::exec(db(), Sql::value(db(),
                               QStringLiteral("select format('create role %I login createrole password %L', "
                                              "cast(? as text), cast(? as text))"),
                               {tvurce, heslo})
                        .toString());
    const QString novy = newLogin(QStringLiteral("první uživatel "));
    {
        // The new database lives only inside this block, so the login check after it runs when the
        // database is gone.
        TestDatabase nova;
        ConnectionSettings settings = nova.createEmpty();
        // As the owner of the database the creator may make schemas and tables in it without being
        // a superuser.
        Sql::exec(db(), Sql::value(db(),
                                   QStringLiteral("select format('alter database %I owner to %I', "
                                                  "cast(? as text), cast(? as text))"),
                                   {settings.database, tvurce})
                            .toString());
        // A copy, because settings keeps the superuser's access to the new database, needed again
        // at the end of the block.
        ConnectionSettings jakoTvurce = settings;
        jakoTvurce.user = tvurce;
        jakoTvurce.password = heslo;
        TQZ_F_DATA::instance().Pripoj(jakoTvurce);
        // If the session were a superuser's after all, the steps below would succeed without
        // proving anything.
        QVERIFY(
            !Sql::value(db(), QStringLiteral("select rolsuper from pg_roles where rolname = current_user"))
                 .toBool());
        // The creator takes the steps in this order over his own connection: the database's
        // contents, then the group roles, then his own membership, which needs those roles to
        // exist.
        NovaDatabaze::zaloz(db(), tvurce);
        ZalozSkupinoveRole(db());
        PridejTvurceDatabaze(tvurce);
        QVERIFY(JeSysAdmin(tvurce));
        // Asks about membership in the owner role once the work is done, indirect membership
        // included.
        QVERIFY(!Sql::value(db(), QStringLiteral("select pg_has_role(current_user, ?, 'member')"),
                            {RoleVlastnikaLoginu})
                     .toBool());
        // Counts the functions in the login schema that belong to anyone but the owner role. One
        // left in the creator's name would make it 1.
        QCOMPARE(
            Sql::value(
                db(),
                QStringLiteral("select count(*) from pg_proc p join pg_namespace n on n.oid = p.pronamespace "
                               "where n.nspname = ? and p.proowner <> "
                               "(select oid from pg_roles where rolname = ?)"),
                {SchemaLoginu, RoleVlastnikaLoginu})
                .toInt(),
            0);
        // The creator, now administrator, makes an ordinary user, who gets the user role and no
        // server power.
        ZalozUzivateleSQL(novy, HardPassword);
        QVERIFY(isUser(novy));
        QVERIFY(!hasServerPower(novy));
        // What the creator owns goes back to the server's superuser, so that he can be dropped.
        ConnectionSettings jakoSuperuzivatel = settings;
        // The superuser connects to the new database and not to the shared one, because reassign
        // owned and drop owned reach only objects of the current database and those shared by the
        // whole server.
        TQZ_F_DATA::instance().Pripoj(jakoSuperuzivatel);
        Sql::exec(db(), Sql::value(db(),
                                   QStringLiteral("select format('reassign owned by %1$I to current_user; "
                                                  "drop owned by %1$I', cast(? as text))"),
                                   {tvurce})
                            .toString());
    }
    // The session was still set to the new database, so it returns to the shared one for
    // cleanupTestCase.
    connectAsSuperuser();
    // The login outlives the creator; with its database gone it is a user of none, but its password opens the server.
    QVERIFY(LoginSePrihlasi(TestDatabase::serverSettings(), novy, HardPassword));
}

// Runs without a graphical interface, so the test needs no display.
QTEST_GUILESS_MAIN(TestLoginy)
#include "tst_loginy.moc"
