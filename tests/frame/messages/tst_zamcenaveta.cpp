/*
 * Lets a second session hold one cis03 row, has the user's side meet that held row, and compares
 * the message that follows. ZamkniVetu or RowLock::isHeldElsewhere meets the row first;
 * StandardniZprava or ukazChybu then words the message and adds the login where it is known. The
 * order matters: holder, refusal, message. A separate login is created on PostgreSQL only, so
 * elsewhere the plain text is expected.
 */
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/ZamekVety.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QTest>
#include <QUuid>
#include <optional>

// The record-in-use message names the login that holds the row where the
// server can tell: on PostgreSQL another login's session; not the user's
// own login, not on SQLite, and not once the row is free again.
class TestZamcenaVeta : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void holderIsNamed_data();
    void holderIsNamed();
    void errorOfHeldRowNamesHolder();

private:
    static QSqlDatabase db() { return TQZ_F_DATA::instance().Connection(); }
    ConnectionSettings asHolder() const;
    qint64 rowId() const;

    TestDatabase m_database;
    // Empty when the run is not on PostgreSQL; asHolder and cleanupTestCase then do without the
    // extra login.
    QString m_holder;
};

namespace
{
const QString HesloDrzitele = QStringLiteral("heslo držitele");
}

void TestZamcenaVeta::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    Sql::exec(db(), QStringLiteral("insert into cis03 (kod, obsah) values ('Z1', 'zamčená')"));
    if (!TestDatabase::postgresRequested())
        return;
    // Roles belong to the whole server, not to the test database, so six random characters keep
    // separate runs from meeting on one name.
    m_holder = QStringLiteral("Novák ") + QUuid::createUuid().toString(QUuid::Id128).left(6);
    Sql::exec(db(), Sql::value(db(),
                               QStringLiteral("select format('create role %I login password %L', "
                                              "cast(? as text), cast(? as text))"),
                               {m_holder, HesloDrzitele})
                        .toString());
}

void TestZamcenaVeta::cleanupTestCase()
{
    if (m_holder.isEmpty() || !TQZ_F_DATA::instance().JePripojeno())
        return;
    // The role would outlive the test database. m_holder is set before the role is created, hence
    // the "if exists".
    Sql::exec(db(), Sql::value(db(), QStringLiteral("select format('drop role if exists %I', cast(? as text))"),
                               {m_holder})
                        .toString());
}

ConnectionSettings TestZamcenaVeta::asHolder() const
{
    ConnectionSettings settings = m_database.settings();
    if (!m_holder.isEmpty()) {
        settings.user = m_holder;
        settings.password = HesloDrzitele;
    }
    return settings;
}

qint64 TestZamcenaVeta::rowId() const
{
    return Sql::value(db(), QStringLiteral("select id from cis03 where kod = 'Z1'")).toLongLong();
}

void TestZamcenaVeta::holderIsNamed_data()
{
    QTest::addColumn<QString>("pripad");
    QTest::addColumn<bool>("jmenuje"); // on PostgreSQL
    QTest::newRow("held by another login") << "other login" << true;
    QTest::newRow("held by the user's own login elsewhere") << "own login" << false;
    QTest::newRow("freed before the message") << "freed" << false;
    QTest::newRow("a later lock taken") << "later lock" << false;
}

void TestZamcenaVeta::holderIsNamed()
{
    QFETCH(QString, pripad);
    QFETCH(bool, jmenuje);
    const qint64 id = rowId();
    // Kept in an optional so that the "freed" case can end the holder's lock between the refusal
    // and the message.
    std::optional<CiziZamek> drzitel;
    drzitel.emplace(pripad == QLatin1String("own login") ? m_database.settings() : asHolder(), QStringLiteral("cis03"),
                    id);
    QVERIFY(!ZamkniVetu(db(), QStringLiteral("cis03"), id));
    std::unique_ptr<RowLock> jiny;
    if (pripad == QLatin1String("freed"))
        drzitel.reset();
    // Another row is locked successfully after the refusal. Z1 is still held, but the message no
    // longer names anyone.
    if (pripad == QLatin1String("later lock"))
        QVERIFY((jiny = RowLock::tryLock(db(), QStringLiteral("cis03"), id + 1000)));

    ScriptedMessages zpravy;
    StandardniZprava(QStringLiteral("ZamcenaVeta"));
    QCOMPARE(zpravy.shown().size(), 1);
    const QString ocekavana = jmenuje && TestDatabase::postgresRequested()
                                  ? ZamcenaVeta + QStringLiteral(" (uživatel %1)").arg(m_holder)
                                  : ZamcenaVeta;
    QCOMPARE(zpravy.shown().first().text, ocekavana);
    // The refusal is told once: a second message knows no holder.
    StandardniZprava(QStringLiteral("ZamcenaVeta"));
    QCOMPARE(zpravy.shown().at(1).text, ZamcenaVeta);
}

// The error of an operation that met a held row is told by the same message.
void TestZamcenaVeta::errorOfHeldRowNamesHolder()
{
    const qint64 id = rowId();
    const CiziZamek drzitel(asHolder(), QStringLiteral("cis03"), id);
    // This check is what meets the held row; the error given to ukazChybu below is built from a
    // code and a text and names no row.
    QVERIFY(RowLock::isHeldElsewhere(db(), QStringLiteral("cis03"), id));
    ScriptedMessages zpravy;
    ukazChybu(QStringLiteral("ERR0001"), VelorError(ChybaZamceneVety, QStringLiteral("Číselník mění jiný uživatel.")));
    QCOMPARE(zpravy.shown().size(), 1);
    QVERIFY(zpravy.shown().first().text.startsWith(ZamcenaVeta));
    // Off PostgreSQL m_holder is empty, so this looks for a lone closing bracket and requires that
    // there is none.
    QCOMPARE(zpravy.shown().first().text.contains(m_holder + u')'), TestDatabase::postgresRequested());
}

QTEST_GUILESS_MAIN(TestZamcenaVeta)
#include "tst_zamcenaveta.moc"
