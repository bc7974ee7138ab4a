/*
 * Adds a user through the list window and its detail dialog, changes that user's password the same
 * way, and then searches the server's log file on disk for both. Logging has to be on before the
 * windows run, because a silent log would also hold no password. Real logins with the old and the
 * new password show that the change took effect before its absence from the log counts for
 * anything.
 */
#include "tests/support/TestConnection.h"
#include "admin/CIS/QZ_U_CIS12.h"
#include "admin/CIS/QZ_U_CIS12D.h"
#include "db/Loginy.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "tests/admin/CIS/NovyUzivatel.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/PrihlaseniLoginu.h"
#include "tests/support/PrivateServer.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;


// The users' window against a server of its own that logs every statement:
// a user made and given a new password leaves neither password in the log.
class TestUzivateleServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void hesloNeniVLogu();

private:
    // Declared before m_database so that it is destroyed after it: the database object goes while
    // its server still exists.
    PrivateServer m_server;
    TestDatabase m_database;
};

void TestUzivateleServer::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    // A skip raised here skips the test function too.
    if (!TestDatabase::postgresRequested())
        QSKIP("the statement log is the database server's");
    const QString failure = m_server.start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    m_database.createSeededAndConnect();
    ZalozSkupinoveRole(db());
    // This only writes the server's configuration; the reload below makes running sessions take it
    // up.
    Sql::exec(db(), u"alter system set log_statement = 'all'"_s);
    Sql::exec(db(), u"select pg_reload_conf()"_s);
    // The reload reaches sessions asynchronously, so this one sets the value for itself and
    // doesn't wait.
    Sql::exec(db(), u"set log_statement = 'all'"_s);
    Sql::exec(db(), u"insert into cis01 (kod, obsah) values (10, 'Dílna')"_s);
    prihlas(m_database.settings().user, true);
}

void TestUzivateleServer::hesloNeniVLogu()
{
    const QString kod = u"Logovaný Ž"_s;
    // The semicolon, backslash and non-ASCII letters must survive quoting and encoding on the way
    // to the login check.
    const QString heslo = u"první;Heslo\\Ř7q"_s;
    const QString noveHeslo = u"druhé;Heslo\\Š8w"_s;
    auto okno = otevriSeznam<TQZ_F_CIS12>();
    QVERIFY(okno);
    const Ulozeni novy = ulozDetail<TQZ_F_CIS12D>(*okno, AkceNew, [&](TQZ_F_CIS12D &detail) {
        vyplnNovehoUzivatele(detail, kod, heslo, u"Logovaný"_s, u"Jan"_s);
    });
    QCOMPARE(novy.chyba, QString());
    QVERIFY(!novy.otevreno);
    const Ulozeni zmena = ulozDetail<TQZ_F_CIS12D>(*okno, AkceUpdate, [&](TQZ_F_CIS12D &detail) {
        detail.EditHESLO->setText(noveHeslo);
        detail.EditPOTVRZENI->setText(noveHeslo);
    });
    QCOMPARE(zmena.chyba, QString());
    QVERIFY(LoginSePrihlasi(m_database.settings(), kod, noveHeslo));
    QVERIFY(!LoginSePrihlasi(m_database.settings(), kod, heslo));

    QFile log(m_server.folder() + u"/server.log"_s);
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // The statements were logged, with the user's name, but no password.
    QVERIFY(text.contains(u"create_login"_s));
    QVERIFY(text.contains(u"set_password"_s));
    // Finding a name with ý and Ž also shows that the log decodes as UTF-8, so the searches for
    // the passwords could match.
    QVERIFY(text.contains(kod));
    QVERIFY(!text.contains(heslo));
    QVERIFY(!text.contains(noveHeslo));
}

QTEST_MAIN(TestUzivateleServer)
#include "tst_uzivateleserver.moc"
