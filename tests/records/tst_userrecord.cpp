/*
 * Saves users through TCiselnik12 and judges the result from outside: by trying to log in, by
 * reading the tables, and by looking at the statements sent to the login services. The setup
 * creates the database and the group roles, and on PostgreSQL also an administrator login under
 * which the shared connection then runs. Before each test the user tables are emptied and an
 * observer starts to collect statements in m_sent. Login names are noted in m_logins, because
 * roles belong to the server and must be dropped at the end under the original connection.
 */
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/Loginy.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "records/TCiselnik12.h"
#include "tests/support/PrihlaseniLoginu.h"
#include "tests/support/TestDatabase.h"

#include <QTest>
#include <QUuid>

// Saving a user of code list 12 with the login: a new user can log in, a
// changed password is the one that works, and a save that cannot make or
// change the login saves nothing. On PostgreSQL the saves run as an
// administrator of the program, who holds no power of the server.
class TestUserRecord : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void newUserLogsIn();
    void passwordChangedOnlyWhenTyped();
    void refusedSaves_data();
    void refusedSaves();
    void failedLoginStepSavesNothing();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    static bool postgres() { return TQZ_F_DATA::instance().dialect().isPostgres(); }
    static int count(const QString &table)
    {
        return Sql::value(db(), QStringLiteral("select count(*) from ") + table).toInt();
    }
    // A login that can be told apart from every earlier run's on the shared server.
    QString newLogin(const QString &start);
    bool logsIn(const QString &login, const QString &heslo);
    TCiselnik12 newUser(const QString &login, const QString &heslo);

    TestDatabase m_database;
    QStringList m_logins;
    // Statement texts and their parameters as the observer saw them, emptied before each test and
    // wherever a test wants to look at one save alone.
    QStringList m_sent;
};

namespace
{
// The apostrophe, semicolon, quotation marks and accented letter would break a statement that put
// the password in without proper quoting.
const QString Password = QStringLiteral("Tajné'heslo; \"x\"");
const QDateTime Earlier(QDate(2024, 5, 6), QTime(7, 8, 9));
} // namespace

void TestUserRecord::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    // On SQLite this also creates the table uzivrole, which one test drops and restores with the
    // same call.
    ZalozSkupinoveRole(db());
    if (postgres()) {
        // A changed copy; m_database keeps the settings it was created with, and the cleanup needs
        // them.
        ConnectionSettings spravce = m_database.settings();
        spravce.user = newLogin(QStringLiteral("správce "));
        spravce.password = Password;
        ZalozUzivateleSQL(spravce.user, spravce.password);
        PridejSysAdmin(spravce.user);
        TQZ_F_DATA::instance().Pripoj(spravce);
        // Confirms that the connected role is neither a superuser nor allowed to create roles.
        // Otherwise the saves could succeed through the server's own rights and prove nothing
        // about the program's administrator.
        QVERIFY(!Sql::value(db(), QStringLiteral("select rolsuper or rolcreaterole from pg_roles "
                                                 "where rolname = current_user"))
                     .toBool());
    }
    // The saves take the current user from the session; a new group is later expected to carry
    // this name.
    Relace().AktualniUzivatel = QStringLiteral("spravce");
    Relace().AktualniStredisko = 1000;
}

void TestUserRecord::cleanupTestCase()
{
    NastavSledovaniPrikazuLoginu({});
    if (!TQZ_F_DATA::instance().JePripojeno() || !postgres())
        return;
    // PostgreSQL does not let a role drop itself, and the administrator may not drop the others,
    // so the first connection is needed again.
    TQZ_F_DATA::instance().Pripoj(m_database.settings());
    for (const QString &login : std::as_const(m_logins))
        Sql::exec(db(),
                  Sql::value(db(), QStringLiteral("select format('drop role if exists %I', cast(? as text))"),
                             {login})
                      .toString());
}

void TestUserRecord::init()
{
    Sql::exec(db(), QStringLiteral("delete from cis12"));
    Sql::exec(db(), QStringLiteral("delete from cis12d"));
    m_sent.clear();
    // The parameters are recorded as well, so a password passed as a bound value would be found
    // just like one inside the statement. The observer holds this object and is removed after each
    // test.
    NastavSledovaniPrikazuLoginu([this](const QString &sql, const QVariantList &params) {
        m_sent << sql;
        for (const QVariant &param : params)
            m_sent << param.toString();
    });
}

void TestUserRecord::cleanup()
{
    NastavSledovaniPrikazuLoginu({});
}

QString TestUserRecord::newLogin(const QString &start)
{
    // Six hexadecimal digits give about 16.7 million endings. The name is noted before any role is
    // made, so the cleanup knows it even if the test fails halfway.
    const QString login = start + QUuid::createUuid().toString(QUuid::Id128).left(6);
    m_logins << login;
    return login;
}

bool TestUserRecord::logsIn(const QString &login, const QString &heslo)
{
    return LoginSePrihlasi(m_database.settings(), login, heslo);
}

TCiselnik12 TestUserRecord::newUser(const QString &login, const QString &heslo)
{
    TCiselnik12 uzivatel;
    uzivatel.Init();
    uzivatel.kod = login;
    uzivatel.heslo = heslo;
    uzivatel.prijmeni = QStringLiteral("Nováková");
    uzivatel.jmeno = QStringLiteral("Jana");
    // The blanks are deliberate: the save must turn this into 2000.
    uzivatel.stredisko = QStringLiteral(" 2 000 ");
    return uzivatel;
}

void TestUserRecord::newUserLogsIn()
{
    const QString login = newLogin(QStringLiteral("Nová O'Hara "));
    TCiselnik12 uzivatel = newUser(login, Password);
    uzivatel.Zapis(
        {{QStringLiteral("ADMIN"), QStringLiteral("Správci"), QString(), QString()},
         {QStringLiteral("SKLAD"), QStringLiteral("Sklad"), DatumCasText(Earlier), QStringLiteral("dříve")}},
        AkceNew);
    // A save called outside a transaction must finish its own and leave none open.
    QVERIFY(!isInTransaction(db()));
    QVERIFY(logsIn(login, Password));
    // The wrong password must fail too, or a server that lets anyone in would pass the check
    // above.
    QVERIFY(!logsIn(login, Password + u'x'));
    QVERIFY(!m_sent.join(u'\n').contains(Password));

    const QString stored =
        Sql::value(db(), QStringLiteral("select heslo from cis12 where kod = ?"), {login}).toString();
    // On PostgreSQL the server's role holds the password and the column stays empty. On SQLite the
    // column holds an Argon2id hash, not the typed text.
    if (postgres())
        QVERIFY(stored.isEmpty());
    else
        QVERIFY(stored.startsWith(QStringLiteral("$argon2id$")));

    std::vector<TSkupinaUzivatele> skupiny;
    TCiselnik12 read;
    read.Nacti(login, skupiny);
    // The save must have put the new row's id and stamp into the saved object, since both are
    // compared with what is read.
    QCOMPARE(read.id, uzivatel.id);
    QCOMPARE(read.obsah, QStringLiteral("Nováková Jana"));
    QCOMPARE(read.stredisko, QStringLiteral("2000"));
    // The password does not come back on reading, so an edit starts with an empty field, and an
    // empty field must mean unchanged.
    QCOMPARE(read.heslo, QString());
    QCOMPARE(skupiny.size(), size_t(2));
    QCOMPARE(skupiny[0].datum, uzivatel.datum); // a new group gets the user row's stamp
    QCOMPARE(skupiny[0].uziv, QStringLiteral("spravce"));
    QCOMPARE(skupiny[1].datum, DatumCasText(Earlier)); // a kept one its own
    QCOMPARE(skupiny[1].uziv, QStringLiteral("dříve"));
}

void TestUserRecord::passwordChangedOnlyWhenTyped()
{
    const QString login = newLogin(QStringLiteral("zmena"));
    TCiselnik12 uzivatel = newUser(login, QStringLiteral("první heslo"));
    uzivatel.Zapis({}, AkceNew);

    std::vector<TSkupinaUzivatele> skupiny;
    TCiselnik12 edited;
    edited.Nacti(login, skupiny);
    edited.telefon = QStringLiteral("777 123 456");
    // Drops the statements from creating the user, so that the list can show whether the edit sent
    // any.
    m_sent.clear();
    edited.Zapis({{QStringLiteral("SKLAD"), QString(), QString(), QString()}}, AkceUpdate);
    QVERIFY(m_sent.isEmpty()); // nothing asked of the login services
    QVERIFY(logsIn(login, QStringLiteral("první heslo")));
    QCOMPARE(count(QStringLiteral("cis12d")), 1);

    edited.heslo = Password;
    // The group list replaces the stored one: SKLAD from the save before is removed because it is
    // not passed again.
    edited.Zapis({}, AkceUpdate);
    QVERIFY(!m_sent.join(u'\n').contains(Password));
    QVERIFY(logsIn(login, Password));
    QVERIFY(!logsIn(login, QStringLiteral("první heslo")));
    QCOMPARE(count(QStringLiteral("cis12d")), 0); // the emptied group list
    QCOMPARE(Sql::value(db(), QStringLiteral("select telefon from cis12 where kod = ?"), {login}).toString(),
             QStringLiteral("777 123 456"));
}

// A single blank counts as no name. In the update case the old password is filled in and the new
// one empty, which makes it a change to nothing and gives its own error code.
void TestUserRecord::refusedSaves_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("heslo");
    QTest::addColumn<int>("akce");
    QTest::addColumn<QString>("chyba");
    QTest::newRow("new user without a name")
        << QStringLiteral(" ") << Password << int(AkceNew) << QStringLiteral("ERR4648");
    QTest::newRow("new user without a password")
        << QStringLiteral("bezhesla") << QString() << int(AkceNew) << QStringLiteral("ERR4648");
    QTest::newRow("password changed to nothing")
        << QStringLiteral("bezhesla") << QString() << int(AkceUpdate) << QStringLiteral("ERR4649");
}

void TestUserRecord::refusedSaves()
{
    QFETCH(QString, kod);
    QFETCH(QString, heslo);
    QFETCH(int, akce);
    QFETCH(QString, chyba);
    TCiselnik12 uzivatel = newUser(kod, heslo);
    uzivatel.heslo_old = QStringLiteral("staré heslo");
    try {
        uzivatel.Zapis({{QStringLiteral("ADMIN"), QString(), QString(), QString()}},
                       static_cast<TTypAkce>(akce));
        QFAIL("the save was not refused");
    } catch (const VelorError &e) {
        QCOMPARE(e.kod(), chyba);
    }
    // The refused save also passed a group, so both tables must be empty: no user row and no group
    // without a user.
    QCOMPARE(count(QStringLiteral("cis12")), 0);
    QCOMPARE(count(QStringLiteral("cis12d")), 0);
}

// The login cannot be made (a reserved role name on PostgreSQL, the role
// table gone on SQLite): inside the caller's transaction the user's row and
// groups are undone, the caller's own earlier write stays.
void TestUserRecord::failedLoginStepSavesNothing()
{
    // The fixed name is not noted for cleanup, since no role comes of it.
    const QString login = postgres() ? QStringLiteral("pg_velor") : newLogin(QStringLiteral("bezrole"));
    if (!postgres())
        Sql::exec(db(), QStringLiteral("drop table uzivrole"));
    {
        Transakce transakce;
        Sql::exec(db(), QStringLiteral("insert into cis12d (kod, skupina) values (?, ?)"),
                  {QStringLiteral("jiny"), QStringLiteral("X")});
        TCiselnik12 uzivatel = newUser(login, Password);
        try {
            uzivatel.Zapis({{QStringLiteral("ADMIN"), QString(), QString(), QString()}}, AkceNew);
            QFAIL("a user without a login was saved");
        } catch (const VelorError &e) {
            QCOMPARE(e.kod(), QStringLiteral("ERR4648"));
        }
        // PostgreSQL refuses further work in a transaction after an error until it is rolled back,
        // at least to a savepoint. The commit can keep the earlier row only if the failed save
        // undid its own part.
        transakce.commit();
    }
    if (!postgres())
        ZalozSkupinoveRole(db());
    QCOMPARE(count(QStringLiteral("cis12")), 0);
    // Together with the count of 1 below, this shows that the row left is the caller's and not the
    // ADMIN group of the failed user.
    QCOMPARE(Sql::value(db(), QStringLiteral("select kod from cis12d")).toString(), QStringLiteral("jiny"));
    QCOMPARE(count(QStringLiteral("cis12d")), 1);
}

QTEST_GUILESS_MAIN(TestUserRecord)
#include "tst_userrecord.moc"
