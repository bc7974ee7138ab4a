/*
 * Takes the database away from a logged-in session and checks what the user is told, what becomes
 * of unsaved work and how the session goes on. The program's connection and session are
 * process-wide, so init logs in before each test and cleanup logs out and brings the server back.
 * A loss is met by a failing statement or commit; where the user has to answer, the error goes to
 * ukazChybu, which blocks in modal windows while scripted answers and a polling timer play the
 * user. The row lock test ends only the program's backend, through a second session that then
 * competes for the row.
 */
#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqEdit.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/DetailOkno.h"
#include "frame/pattern/ZamekVety.h"
#include "frame/shell/Prihlaseni.h"
#include "frame/shell/QZ_U_SYS06.h"
#include "frame/shell/RegistraceFrame.h"
#include "tests/frame/shell/PrihlaseniFixture.h"
#include "tests/frame/pickers/ModalniOkno.h"
#include "tests/support/PrivateServer.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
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
        // Returned by value, so that a test can check the error first and hand it to ukazChybu
        // later.
        return chyba;
    }
    // No value means that the statement went through, which the tests take as the loss not having
    // happened.
    return std::nullopt;
}

// Words of libpq and of the server that the user must not be shown.
const QStringList EnglishWords{QStringLiteral("closed"), QStringLiteral("connection"),
                               QStringLiteral("terminat"), QStringLiteral("select")};

// A detail that changes the sale price of one price-list item.
class DetailCeny : public DetailOkno
{
public:
    DetailCeny(qint64 id) : DetailOkno(nullptr), m_id(id)
    {
        EditCena = new TWqEdit(this);
        pridejRadek(QStringLiteral("Cena"), EditCena);
        pridejEditor(EditCena);
    }
    void NactiVetu() override { EditCena->setText(cena(m_id)); }
    bool KontrolaVety() override { return true; }
    static QString cena(qint64 id)
    {
        // The default number format gives 20 and 555 without decimals, as the expected prices of
        // the data rows are written.
        return QString::number(Sql::value(TQZ_F_DATA::instance().Connection(),
                                          QStringLiteral("select kc_prodej from cenik where id = ?"), {id})
                                   .toDouble());
    }
    TWqEdit *EditCena = nullptr;

protected:
    // A failed update leaves by the exception of Sql::exec, so true is reached only after the
    // statement has run.
    bool zapisVetu() override
    {
        Sql::exec(TQZ_F_DATA::instance().Connection(), QStringLiteral("update cenik set kc_prodej = ? where id = ?"),
                  {EditCena->text().toDouble(), m_id});
        return true;
    }
    QString titulekDetailu() const override { return QStringLiteral("Detail ceny"); }

private:
    qint64 m_id;
};

// Another user's session on the same database, which takes a row's lock as
// a window of another workstation would.
class DruhaRelace
{
public:
    DruhaRelace()
    {
        // Only the database name comes from the program's connection, so the program must be
        // logged in when this object is made.
        ConnectionSettings settings = TestDatabase::serverSettings();
        settings.database = TQZ_F_DATA::instance().Connection().databaseName();
        m_spojeni = openDatabase(settings, QStringLiteral("druhaRelace"));
    }
    ~DruhaRelace()
    {
        m_spojeni.close();
        // Qt wants no handle left on a connection that is being removed, so the member is emptied
        // before removeDatabase. The connection name is fixed, so one object of this class may
        // exist at a time.
        m_spojeni = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("druhaRelace"));
    }
    // Waits for the lock a little, as the server frees a killed session's
    // locks once its backend has gone.
    bool zamkni(qint64 id, int ms) const
    {
        // The lock is tried before the time is looked at, so a limit of 0 still makes one attempt.
        const QDeadlineTimer lhuta(ms);
        do {
            if (Sql::value(m_spojeni, QStringLiteral("select pg_try_advisory_lock(?, ?)"), klice(id)).toBool())
                return true;
            QThread::msleep(50);
        } while (!lhuta.hasExpired());
        return false;
    }
    void uvolni(qint64 id) const
    {
        // The server counts a session's advisory locks: each successful zamkni needs one uvolni
        // before others can have the row.
        Sql::exec(m_spojeni, QStringLiteral("select pg_advisory_unlock(?, ?)"), klice(id));
    }
    void zmenCenu(qint64 id, int cena) const
    {
        Sql::exec(m_spojeni, QStringLiteral("update cenik set kc_prodej = ? where id = ?"), {cena, id});
    }
    // Ends the backend of the program's own session, as a lost network
    // would, and waits until it is gone.
    bool ukonciRelaci(int pid, int ms) const
    {
        // The call only signals the backend, which may live on for a moment, so its row in
        // pg_stat_activity is polled until it disappears.
        Sql::exec(m_spojeni, QStringLiteral("select pg_terminate_backend(?)"), {pid});
        const QDeadlineTimer lhuta(ms);
        while (Sql::value(m_spojeni, QStringLiteral("select count(*) from pg_stat_activity where pid = ?"), {pid})
                   .toInt() > 0) {
            if (lhuta.hasExpired())
                return false;
            QThread::msleep(20);
        }
        return true;
    }

private:
    // The two-key form of the advisory lock takes 32-bit integers. The keys must be the ones
    // RowLock uses, or the two sessions would lock different things and never meet.
    static QVariantList klice(qint64 id) { return {RowLock::tableKey(QStringLiteral("cenik")), qint32(id)}; }
    QSqlDatabase m_spojeni;
};
constexpr int HelperWaitMs = 10000;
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
    void rowLockAfterNewLogIn_data();
    void rowLockAfterNewLogIn();
    void lostConnectionAtACommitWithWaitingWrites_data();
    void lostConnectionAtACommitWithWaitingWrites();
    // Last: the program's end leaves the event loops of this process ended.
    void lostConnectionThenEnd();

private:
    PrivateServer m_server;
    QTemporaryDir m_folder;
    // Members are initialised in the order of declaration, so this one must stay below m_folder,
    // whose path it takes.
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
    // A test that ends with the server paused, by design or by a failed check, would otherwise
    // leave the next init without a server.
    m_server.resume();
}

void TestZtraceneSpojeni::lostConnectionThenLogInAgain()
{
    // A window keeps the session's connection, and a save is half done.
    const QSqlDatabase okno = TQZ_F_DATA::instance().Connection();
    // The optional lets the test destroy the transaction at a chosen point, after the failed
    // commit and before the new log-in.
    std::optional<Transakce> transakce;
    transakce.emplace();
    Sql::exec(okno, QStringLiteral("insert into cis03 (kod, obsah) values ('ZT', 'neuloženo')"));

    QVERIFY(m_server.pause());
    const std::optional<VelorError> chyba = failedStatement();
    // A failed check returns from the test, which is what allows the error to be dereferenced
    // below.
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
    // ukazChybu does not return while its windows are open, so the log-in is filled in from a
    // timer that fires inside their event loop. Ticks before the log-in window is visible do
    // nothing.
    QTimer okno06;
    okno06.setInterval(20);
    QObject::connect(&okno06, &QTimer::timeout, [&] {
        auto *prihlaseni = qobject_cast<TQZ_F_SYS06 *>(QApplication::activeModalWidget());
        if (!prihlaseni || !prihlaseni->isVisible())
            return;
        // Stopped before the log-in, so that a later tick cannot start it a second time.
        okno06.stop();
        QCOMPARE(prihlaseni->EditUSERNAME->text(), m_fixture.uzivatel());
        prihlaseni->EditPASSWORD->setText(PrihlaseniFixture::HesloUzivatele);
        prihlaseni->Prihlaseni();
        prihlaseno = prihlaseni->prihlasen;
        // After a refused log-in the window would stay open and ukazChybu would never return;
        // closing it lets the check of prihlaseno fail instead.
        if (prihlaseni->isVisible())
            prihlaseni->reject();
    });
    okno06.start();
    ukazChybu(QStringLiteral("ERR4658"), *chyba);

    QVERIFY(prihlaseno);
    // The report of the loss and the question about logging in again are one message, answered by
    // the single Yes above.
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

void TestZtraceneSpojeni::rowLockAfterNewLogIn_data()
{
    QTest::addColumn<bool>("jinyZamkne");
    QTest::addColumn<bool>("jinyPusti");
    QTest::addColumn<QString>("cena");
    // The price starts at 10 and the detail tries to save 20. With the row still its own after the
    // log-in, the save goes through.
    QTest::newRow("nobody took the row meanwhile") << false << false << QStringLiteral("20");
    // The other session has written 555, which the detail's 20 must not overwrite.
    QTest::newRow("another user holds the row") << true << false << QStringLiteral("555");
    // Here the lock is free again by the time of the log-in, yet the edit must still be refused,
    // because the detail shows a price read before the other user's change.
    QTest::newRow("another user changed the row and let go") << true << true << QStringLiteral("555");
}

void TestZtraceneSpojeni::rowLockAfterNewLogIn()
{
    QFETCH(bool, jinyZamkne);
    QFETCH(bool, jinyPusti);
    QFETCH(QString, cena);
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    Sql::exec(conn, QStringLiteral("delete from cenik"));
    Sql::exec(conn, QStringLiteral("insert into cenik (cvyr, skupina, kc_prodej) values ('ZS', 'V', 10)"));
    const qint64 id = Sql::value(conn, QStringLiteral("select id from cenik")).toLongLong();
    // Read while the session is alive, since the second session needs the number to end exactly
    // this backend.
    const int pid = Sql::value(conn, QStringLiteral("select pg_backend_pid()")).toInt();
    DruhaRelace druha;
    // An advisory lock belongs to its database session, so the server frees it when the backend
    // ends, although zamek itself lives until the end of the test.
    const std::unique_ptr<RowLock> zamek = ZamkniVetu(conn, QStringLiteral("cenik"), id);
    QVERIFY(zamek);

    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    QTimer okno06;
    okno06.setInterval(20);
    QObject::connect(&okno06, &QTimer::timeout, [&] {
        auto *prihlaseni = qobject_cast<TQZ_F_SYS06 *>(QApplication::activeModalWidget());
        if (!prihlaseni || !prihlaseni->isVisible())
            return;
        okno06.stop();
        prihlaseni->EditPASSWORD->setText(PrihlaseniFixture::HesloUzivatele);
        prihlaseni->Prihlaseni();
        if (prihlaseni->isVisible())
            prihlaseni->reject();
    });

    DetailCeny detail(id);
    bool vOprave = false;
    bool druhyOdmitnut = false;
    // Set up before SpustDetail, which blocks while the detail is open; the steps below run inside
    // that time.
    naModalnimOkne<DetailOkno>([&](DetailOkno &okno) {
        // Failures only warn here: QVERIFY would return from this lambda alone and leave the
        // detail open.
        if (!druha.ukonciRelaci(pid, HelperWaitMs))
            qWarning("The program's session did not end.");
        // The other user has to get in between the end of the old session and the new log-in, so
        // this stands before the failing statement and ukazChybu.
        if (jinyZamkne) {
            if (!druha.zamkni(id, HelperWaitMs))
                qWarning("The other session did not get the row.");
            druha.zmenCenu(id, 555);
            if (jinyPusti)
                druha.uvolni(id);
        }
        const std::optional<VelorError> chyba = failedStatement();
        okno06.start();
        if (chyba)
            ukazChybu(QStringLiteral("ERR4658"), *chyba);
        // Whether saving is still offered tells whether the detail kept its edit after the log-in.
        vOprave = okno.AUloz->isEnabled();
        // One attempt without waiting: it must be refused, which shows that the new session holds
        // the row again and not merely that nobody else took it.
        if (!jinyZamkne)
            druhyOdmitnut = !druha.zamkni(id, 0);
        // Saving is tried in all three rows; where the row was lost, the price check at the end
        // shows that nothing was written.
        static_cast<DetailCeny &>(okno).EditCena->setText(QStringLiteral("20"));
        okno.AUloz->trigger();
        if (okno.isVisible()) {
            // A detail that could not save is still open. The pending change is cleared and the
            // window closed, so that SpustDetail can return.
            okno.zmena = 0;
            okno.reject();
        }
    });
    detail.SpustDetail(AkceUpdate);

    QVERIFY(TQZ_F_DATA::instance().JePripojeno());
    QStringList texty;
    for (const ZpravaOkna &zprava : zpravy.shown())
        texty << zprava.text;
    QCOMPARE(vOprave, !jinyZamkne);
    QCOMPARE(DetailCeny::cena(id), cena);
    // The loss is reported once; a lost row adds a second message, which must come last.
    QVERIFY2(texty.size() == (jinyZamkne ? 2 : 1), qPrintable(texty.join(u'|')));
    QVERIFY2(texty.first().startsWith(TextZtracenehoSpojeni), qPrintable(texty.first()));
    if (jinyZamkne)
        QCOMPARE(texty.last(), QStringLiteral("Požadovaný záznam je právě zpracováván jiným uživatelem!"));
    else
        QVERIFY(druhyOdmitnut);
    if (jinyZamkne && !jinyPusti)
        druha.uvolni(id);
}

void TestZtraceneSpojeni::lostConnectionAtACommitWithWaitingWrites_data()
{
    QTest::addColumn<bool>("preparedBefore");
    QTest::newRow("the write prepared before") << true;
    QTest::newRow("a new write") << false;
}

void TestZtraceneSpojeni::lostConnectionAtACommitWithWaitingWrites()
{
    QFETCH(bool, preparedBefore);
    const QSqlDatabase spojeni = TQZ_F_DATA::instance().Connection();
    // Both texts write the same columns, but the swapped order makes the second a different
    // statement from the one run in the first row, so it meets the loss without having been
    // prepared.
    const QString insert = preparedBefore ? QStringLiteral("insert into cis03 (kod, obsah) values (?, ?)")
                                          : QStringLiteral("insert into cis03 (obsah, kod) values (?, ?)");
    // Runs the same text once and commits it, so that the later write finds it prepared. Its row
    // ZU also shows afterwards that committed data outlives the loss.
    if (preparedBefore) {
        Transakce transakce;
        Sql::JoinedWrites zapisy(spojeni);
        Sql::execWrite(spojeni, QStringLiteral("cis03"), insert,
                       {QStringLiteral("ZU"), QStringLiteral("uloženo")});
        transakce.commit();
    }
    {
        // The write waits for the commit, which finds the server gone.
        Transakce transakce;
        Sql::JoinedWrites zapisy(spojeni);
        // Both values are ZV, so the row can be found by its code whichever column order the text
        // has.
        Sql::execWrite(spojeni, QStringLiteral("cis03"), insert,
                       {QStringLiteral("ZV"), QStringLiteral("ZV")});
        // Paused only after the write was handed over, so that the commit is the first to meet the
        // missing server.
        QVERIFY(m_server.pause());
        try {
            transakce.commit();
            QFAIL("a commit on a lost connection was reported as done");
        } catch (const VelorError &chyba) {
            QCOMPARE(chyba.kod(), ChybaSpojeni);
            QCOMPARE(chyba.zprava(), TextZtracenehoSpojeni);
        }
    }
    QVERIFY(m_server.resume());
    const QString jine = QStringLiteral("po_ztrate");
    {
        // This test does not log in again, so it looks at the data through a connection of its
        // own, opened with the program's settings.
        const QSqlDatabase kontrola = openDatabase(TQZ_F_DATA::instance().nastaveni(), jine);
        // The lost transaction's row is not there; the one committed before is.
        QCOMPARE(Sql::value(kontrola, QStringLiteral("select count(*) from cis03 where kod = 'ZV'")).toInt(),
                 0);
        if (preparedBefore)
            QVERIFY(Sql::exists(kontrola, QStringLiteral("select 1 from cis03 where kod = 'ZU'")));
    }
    // The inner scope has ended, so kontrola no longer holds the connection when it is closed.
    closeDatabase(jine);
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
    // Queued with no delay, so that it runs once the loop below is running; ending a loop that has
    // not started would have no effect.
    QTimer::singleShot(0, [&] {
        ukazChybu(QString(), *chyba);
        // The second report stands for a window that fails while closing. The count of one message
        // below shows that it stayed silent.
        ukazChybu(QString(), *chyba);
    });
    QTimer::singleShot(30000, [&] { hlavniSmycka.exit(1); });
    // The answer No ends the loop with 0. The time limit would end it with 1, so a program that
    // does not end fails here after 30 seconds instead of hanging.
    QCOMPARE(hlavniSmycka.exec(), 0);
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY(!TQZ_F_DATA::instance().JePripojeno());
}

QTEST_MAIN(TestZtraceneSpojeni)
#include "tst_ztracenespojeni.moc"
