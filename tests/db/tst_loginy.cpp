#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/Loginy.h"
#include "db/QZ_U_DATA.h"
#include "db/ScramVerifier.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "tests/support/PrihlaseniLoginu.h"
#include "tests/support/TestDatabase.h"

#include <QTest>
#include <QUuid>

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

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    static bool postgres() { return TQZ_F_DATA::instance().dialect().isPostgres(); }
    // A login that can be told apart from every earlier run's on the shared server.
    QString newLogin(const QString &start);
    void createUser(const QString &login, const QString &heslo);
    bool logsIn(const QString &login, const QString &heslo);
    bool loginExists(const QString &login);
    // Member of velor_user: may use the system's tables.
    bool isUser(const QString &login);
    void requireNothingSent(const QString &text);

    TestDatabase m_database;
    QStringList m_logins;
    QList<QPair<QString, QVariantList>> m_sent;
};

namespace
{
const QString HardPassword = QStringLiteral("Heslo'\"; ěščřžýáíé ŮÚ");
}

void TestLoginy::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    ZalozSkupinoveRole(db());
    ZalozSkupinoveRole(db()); // a second run changes nothing and fails nothing
}

void TestLoginy::cleanupTestCase()
{
    NastavSledovaniPrikazuLoginu({});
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
    NastavSledovaniPrikazuLoginu([this](const QString &sql, const QVariantList &params) {
        m_sent.append({sql, params});
    });
}

void TestLoginy::cleanup()
{
    NastavSledovaniPrikazuLoginu({});
}

QString TestLoginy::newLogin(const QString &start)
{
    const QString login = start + QUuid::createUuid().toString(QUuid::Id128).left(6);
    m_logins << login;
    return login;
}

void TestLoginy::createUser(const QString &login, const QString &heslo)
{
    if (!postgres())
        Sql::exec(db(), QStringLiteral("insert into cis12 (kod, prijmeni) values (?, ?)"),
                  {login, QStringLiteral("Zkušební")});
    ZalozUzivateleSQL(login, heslo);
}

bool TestLoginy::logsIn(const QString &login, const QString &heslo)
{
    return LoginSePrihlasi(m_database.settings(), login, heslo);
}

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
    if (postgres())
        return Sql::exists(
            db(),
            QStringLiteral(
                "select 1 from pg_auth_members m join pg_roles r on r.oid = m.roleid "
                "join pg_roles u on u.oid = m.member where r.rolname = 'velor_user' and u.rolname = ?"),
            {login});
    return Sql::exists(db(), QStringLiteral("select 1 from uzivrole where kod = ? and role = 'velor_user'"),
                       {login});
}

void TestLoginy::requireNothingSent(const QString &text)
{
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
    for (char i = 0; i < 16; ++i)
        salt.append(i);
    QCOMPARE(ScramVerifier::forPassword(QStringLiteral("heslo"), salt),
             QStringLiteral(
                 "SCRAM-SHA-256$4096:AAECAwQFBgcICQoLDA0ODw==$xL18Swwy1UN0yyTaf7yfvaJg+pLCILg3wWjWbvxY3tY=:"
                 "qR/mv6HJS7PubIhEtjWYJGnc9gBDGods6TmuiGvb9V0="));
}

void TestLoginy::zalozenyUzivatelSePrihlasi()
{
    const QString login = newLogin(QStringLiteral("Jiří O'Brien \"Ž\"; drop "));
    if (postgres())
        QCOMPARE(m_database.settings().host, QStringLiteral("127.0.0.1"));
    createUser(login, HardPassword);
    QVERIFY(logsIn(login, HardPassword));
    QVERIFY(!logsIn(login, HardPassword + u'x'));
    QVERIFY(isUser(login));
    requireNothingSent(HardPassword);
    // What was sent in its place: a SCRAM verifier, or the stored Argon2id hash.
    if (!postgres())
        QVERIFY(Sql::value(db(), QStringLiteral("select heslo from cis12 where kod = ?"), {login})
                    .toString()
                    .startsWith(QStringLiteral("$argon2id$")));
    QVERIFY(!JeSysAdmin(login));
    QVERIFY(!JeBackupOperator(login));
}

void TestLoginy::existujiciLoginSeNezmeni()
{
    const QString login = newLogin(QStringLiteral("opakovany"));
    createUser(login, QStringLiteral("první heslo"));
    ZalozUzivateleSQL(login, QStringLiteral("druhé heslo"));
    QVERIFY(logsIn(login, QStringLiteral("první heslo")));
    QVERIFY(!logsIn(login, QStringLiteral("druhé heslo")));
}

void TestLoginy::zmenaHeslaSpravcem()
{
    const QString login = newLogin(QStringLiteral("Změna hesla;'"));
    createUser(login, QStringLiteral("staré heslo"));
    m_sent.clear();
    ZmenHesloSQL(login, QString(), HardPassword);
    requireNothingSent(HardPassword);
    QVERIFY(logsIn(login, HardPassword));
    QVERIFY(!logsIn(login, QStringLiteral("staré heslo")));
}

void TestLoginy::zmenaVlastnihoHesla()
{
    const QString login = newLogin(QStringLiteral("vlastní'"));
    createUser(login, HardPassword);
    const ConnectionSettings spravce = m_database.settings();
    if (postgres()) {
        ConnectionSettings jakoUzivatel = spravce;
        jakoUzivatel.user = login;
        jakoUzivatel.password = HardPassword;
        TQZ_F_DATA::instance().Pripoj(jakoUzivatel);
    }
    Relace().AktualniUzivatel = login;
    try {
        ZmenHesloSQL(QString(), QStringLiteral("špatné"), QStringLiteral("nové heslo"));
        QFAIL("a wrong old password was accepted");
    } catch (const VelorError &chyba) {
        QCOMPARE(chyba.kod(), QStringLiteral("ERR4649"));
    }
    ZmenHesloSQL(QString(), HardPassword, QStringLiteral("nové heslo"));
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
    Relace().AktualniUzivatel = login;

    PridejSysAdmin(login);
    PridejSysAdmin(login); // already a member: nothing to do
    QVERIFY(JeSysAdmin(login));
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
                             QStringLiteral("select format('grant velor_security to %I', cast(? as text))"),
                             {login})
                      .toString());
    else
        Sql::exec(db(), QStringLiteral("insert into uzivrole (kod, role) values (?, 'velor_security')"),
                  {login});
    QVERIFY(JeSecurityAdmin(login));
    QVERIFY(!JeSysAdmin(login));
    NastavPriznakSpravce();
    QVERIFY(Relace().JeSpravce);

    PridejBackupOperator(login);
    QVERIFY(JeBackupOperator(login));
    OdeberBackupOperator(login);
    QVERIFY(!JeBackupOperator(login));

    QVERIFY(!JeSysAdmin(QStringLiteral("nikdo takový")));
    Relace().AktualniUzivatel.clear();
    Relace().JeSpravce = false;
}

void TestLoginy::zruseniUzivatele_data()
{
    QTest::addColumn<bool>("odpovedAno");
    QTest::newRow("No keeps the login") << false;
    QTest::newRow("Yes removes the login") << true;
}

void TestLoginy::zruseniUzivatele()
{
    QFETCH(bool, odpovedAno);
    const QString login = newLogin(QStringLiteral("rušený;"));
    createUser(login, QStringLiteral("heslo"));
    PridejBackupOperator(login);
    int otazek = 0;
    ZrusUzivateleSQL(login, [&] {
        ++otazek;
        return odpovedAno;
    });
    QCOMPARE(otazek, 1);
    QVERIFY(!isUser(login));
    QVERIFY(!JeBackupOperator(login));
    QCOMPARE(loginExists(login), !odpovedAno);
    QCOMPARE(logsIn(login, QStringLiteral("heslo")), !odpovedAno);
}

void TestLoginy::zruseniNeznamehoLoginu()
{
    if (!postgres())
        QSKIP("an embedded user without a row has nothing to remove");
    try {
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

QTEST_GUILESS_MAIN(TestLoginy)
#include "tst_loginy.moc"
