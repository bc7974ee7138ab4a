/*
 * Checks that keepalive values travel from the stored connection settings to both ends of a
 * PostgreSQL connection. Each row writes three values to the settings, reads them back as the
 * program would, connects, and then asks libpq and the server what they use on three connections.
 * The connection object is shared by the whole process, so it is disconnected after each row and
 * the next row connects with its own values.
 */
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/shell/Registr.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <QTest>
#include <libpq-fe.h>

// Every PostgreSQL connection of a session probes its idle connection at
// both ends (the client's libpq and the server's session), with the
// defaults or the values of the connection settings, so that the server
// ends a dead workstation's session and its locks within about 90 s.
class TestKeepalive : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void connectionsProbe_data();
    void connectionsProbe();

private:
    QTemporaryDir m_settingsFolder;
    TestDatabase m_database;
};

namespace
{
// What libpq was given for the connection.
QString clientOption(const QSqlDatabase &db, const char *keyword)
{
    // The driver's handle is a QVariant holding a PGconn pointer, so data() points to that pointer
    // and has to be dereferenced once.
    PGconn *connection = *static_cast<PGconn *const *>(db.driver()->handle().data());
    PQconninfoOption *options = PQconninfo(connection);
    QString value;
    // The array ends with an entry whose keyword is null. An option without a value has a null val
    // and leaves the result empty.
    for (PQconninfoOption *option = options; option && option->keyword; ++option)
        if (qstrcmp(option->keyword, keyword) == 0 && option->val)
            value = QString::fromUtf8(option->val);
    // The array belongs to the caller and is freed here; the value was copied into the QString
    // before that.
    PQconninfoFree(options);
    return value;
}
} // namespace

void TestKeepalive::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    // A skip here skips the whole test, so the rows can rely on a PostgreSQL database.
    if (!TestDatabase::postgresRequested())
        QSKIP("keepalives are those of PostgreSQL connections");
    QVERIFY(m_settingsFolder.isValid());
    // Has to come before the first settings object is made, since a new path does not affect
    // existing ones.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsFolder.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrix"));
    QCoreApplication::setApplicationName(QStringLiteral("Velor"));
    m_database.createEmpty();
}

void TestKeepalive::cleanup()
{
    // Runs after a failed row as well, so its connections do not carry over into the next one.
    TQZ_F_DATA::instance().Odpoj();
}

void TestKeepalive::connectionsProbe_data()
{
    QTest::addColumn<QStringList>("nastaveno"); // KeepAliveIdle, KeepAliveInterval, KeepAliveCount as stored
    QTest::addColumn<QStringList>("ocekavano");
    const auto row = [](const char *name, std::initializer_list<const char *> nastaveno,
                        std::initializer_list<const char *> ocekavano) {
        QStringList a;
        QStringList b;
        for (const char *text : nastaveno)
            a << QString::fromLatin1(text);
        for (const char *text : ocekavano)
            b << QString::fromLatin1(text);
        QTest::newRow(name) << a << b;
    };
    // The first probe goes out after 60 idle seconds, then 3 go unanswered 10 seconds apart: 60 +
    // 3 * 10 = 90 seconds.
    row("defaults", {"", "", ""}, {"60", "10", "3"});
    row("set in the connection settings", {"30", "5", "4"}, {"30", "5", "4"});
    // Text, zero and a negative number are each replaced by the default of their own field.
    row("values that are no count keep the defaults", {"x", "0", "-2"}, {"60", "10", "3"});
}

void TestKeepalive::connectionsProbe()
{
    QFETCH(QStringList, nastaveno);
    QFETCH(QStringList, ocekavano);
    const ConnectionSettings databaze = m_database.settings();
    Registr::ZapisDoRegistru(ProviderPostgreSQL, QStringLiteral("DataProvider"));
    // Host and port are stored as one text, in the form host:port.
    Registr::ZapisDoRegistru(databaze.host + u':' + QString::number(databaze.port), QStringLiteral("DataSource"));
    Registr::ZapisDoRegistru(databaze.database, QStringLiteral("DatabaseName"));
    const QStringList klice{QStringLiteral("KeepAliveIdle"), QStringLiteral("KeepAliveInterval"),
                            QStringLiteral("KeepAliveCount")};
    for (int i = 0; i < klice.size(); ++i)
        Registr::ZapisDoRegistru(nastaveno.at(i), klice.at(i));
    ConnectionSettings settings = Registr::nastaveniPripojeni();
    // User and password are not among the values written above, so they are added after the
    // settings are read.
    settings.user = databaze.user;
    settings.password = databaze.password;

    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    data.Pripoj(settings);
    QSqlDatabase okna;
    QVERIFY(data.NastavSpojeniForm(okna));
    // These names, the stored keys and the expected values all keep the order idle, interval,
    // count, because one index runs through them.
    const char *const klient[] = {"keepalives_idle", "keepalives_interval", "keepalives_count"};
    const QString server[] = {QStringLiteral("tcp_keepalives_idle"), QStringLiteral("tcp_keepalives_interval"),
                              QStringLiteral("tcp_keepalives_count")};
    // The window connection is opened separately from the other two, so it is checked for the same
    // values.
    for (const QSqlDatabase &spojeni : {data.Connection(), data.Connection_Unc(), okna}) {
        QCOMPARE(clientOption(spojeni, "keepalives"), QStringLiteral("1"));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(clientOption(spojeni, klient[i]), ocekavano.at(i));
            QCOMPARE(Sql::value(spojeni, QStringLiteral("select current_setting(?)"), {server[i]}).toString(),
                     ocekavano.at(i));
        }
    }
    data.UkonciSpojeniForm(okna);
}

QTEST_GUILESS_MAIN(TestKeepalive)
#include "tst_keepalive.moc"
