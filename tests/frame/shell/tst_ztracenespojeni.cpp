#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqEdit.h"
#include "frame/messages/Zpravy.h"
#include "frame/shell/Prihlaseni.h"
#include "frame/shell/QZ_U_SYS06.h"
#include "frame/shell/RegistraceFrame.h"
#include "tests/frame/shell/PrihlaseniFixture.h"
#include "tests/support/PrivateServer.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <optional>

namespace
{
// The first statement after the server went away, as a window's action runs it.
std::optional<VelorError> failedStatement()
{
    try {
        Sql::exec(TQZ_F_DATA::instance().Connection(), QStringLiteral("select count(*) from cis03"));
    } catch (const VelorError &chyba) {
        return chyba;
    }
    return std::nullopt;
}

// Words of libpq and of the server that the user must not be shown.
const QStringList EnglishWords{QStringLiteral("closed"), QStringLiteral("connection"),
                               QStringLiteral("terminat"), QStringLiteral("select")};
} // namespace

// The database server goes away under a working session: one Czech message
// says so, the open transaction is gone, and the user logs in again through
// the log-in window, after which the connections that windows hold work on,
// or chooses to end the program.
class TestZtraceneSpojeni : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void lostConnectionThenLogInAgain();
    // Last: the program's end leaves the event loops of this process ended.
    void lostConnectionThenEnd();

private:
    PrivateServer m_server;
    QTemporaryDir m_folder;
    PrihlaseniFixture m_fixture{m_folder.path()};
};

void TestZtraceneSpojeni::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    if (!TestDatabase::postgresRequested())
        QSKIP("only a database server can go away under a session");
    QVERIFY(m_folder.isValid());
    const QString failure = m_server.start();
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    m_fixture.priprav();
    RegistrujFrame();
}

void TestZtraceneSpojeni::init()
{
    m_fixture.zapisNastaveni();
    ScriptedMessages zpravy;
    QVERIFY(PrihlaseniKDatabazi(m_fixture.uzivatel(), PrihlaseniFixture::HesloUzivatele));
}

void TestZtraceneSpojeni::cleanup()
{
    OdhlaseniZDatabaze();
    m_server.resume();
}

void TestZtraceneSpojeni::lostConnectionThenLogInAgain()
{
    // A window keeps the session's connection, and a save is half done.
    const QSqlDatabase okno = TQZ_F_DATA::instance().Connection();
    std::optional<Transakce> transakce;
    transakce.emplace();
    Sql::exec(okno, QStringLiteral("insert into cis03 (kod, obsah) values ('ZT', 'neuloženo')"));

    QVERIFY(m_server.pause());
    const std::optional<VelorError> chyba = failedStatement();
    QVERIFY(chyba);
    QCOMPARE(chyba->kod(), ChybaSpojeni);
    QCOMPARE(chyba->zprava(), TextZtracenehoSpojeni);
    // The transaction went with the server: committing says so, giving it up fails nothing.
    try {
        transakce->commit();
        QFAIL("a transaction of a lost connection was committed");
    } catch (const VelorError &commit) {
        QCOMPARE(commit.kod(), ChybaSpojeni);
    }
    transakce.reset();

    // The server is back by the time the user answers; the log-in window
    // takes the password again.
    QVERIFY(m_server.resume());
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    bool prihlaseno = false;
    QTimer okno06;
    okno06.setInterval(20);
    QObject::connect(&okno06, &QTimer::timeout, [&] {
        auto *prihlaseni = qobject_cast<TQZ_F_SYS06 *>(QApplication::activeModalWidget());
        if (!prihlaseni || !prihlaseni->isVisible())
            return;
        okno06.stop();
        QCOMPARE(prihlaseni->EditUSERNAME->text(), m_fixture.uzivatel());
        prihlaseni->EditPASSWORD->setText(PrihlaseniFixture::HesloUzivatele);
        prihlaseni->Prihlaseni();
        prihlaseno = prihlaseni->prihlasen;
        if (prihlaseni->isVisible())
            prihlaseni->reject();
    });
    okno06.start();
    ukazChybu(QStringLiteral("ERR4658"), *chyba);

    QVERIFY(prihlaseno);
    QCOMPARE(zpravy.shown().size(), 1);
    const QString text = zpravy.shown().first().text;
    QVERIFY2(text.startsWith(TextZtracenehoSpojeni), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("znovu přihlásit")));
    for (const QString &anglicky : EnglishWords)
        QVERIFY2(!text.contains(anglicky, Qt::CaseInsensitive), qPrintable(text));
    QVERIFY(TQZ_F_DATA::instance().JePripojeno());
    QCOMPARE(Relace().AktualniUzivatel, m_fixture.uzivatel());
    // The window's connection works on, and the half-done save is not there.
    QCOMPARE(Sql::value(okno, QStringLiteral("select count(*) from cis03 where kod = 'ZT'")).toInt(), 0);
}

void TestZtraceneSpojeni::lostConnectionThenEnd()
{
    QVERIFY(m_server.pause());
    const std::optional<VelorError> chyba = failedStatement();
    QVERIFY(chyba);
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::No);
    // The main window's event loop ends; its windows closing meet the lost
    // server again and show nothing more.
    QEventLoop hlavniSmycka;
    QTimer::singleShot(0, [&] {
        ukazChybu(QString(), *chyba);
        ukazChybu(QString(), *chyba);
    });
    QTimer::singleShot(30000, [&] { hlavniSmycka.exit(1); });
    QCOMPARE(hlavniSmycka.exec(), 0);
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY(!TQZ_F_DATA::instance().JePripojeno());
}

QTEST_MAIN(TestZtraceneSpojeni)
#include "tst_ztracenespojeni.moc"
