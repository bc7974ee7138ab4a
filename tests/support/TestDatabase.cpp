/*
 * Creates a throwaway database for a test and removes it again in the destructor: a PostgreSQL
 * database when VELOR_TEST_ENGINE is "pg", otherwise an SQLite file in its own temp folder.
 * createEmpty fills m_settings, which the connecting methods hand to the shared TQZ_F_DATA
 * instance and the destructor reads to know what to remove.
 */
#include "tests/support/TestDatabase.h"

#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/NovaDatabaze.h"
#include "db/QZ_U_DATA.h"
#include "db/Schema.h"
#include "db/Sql.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

namespace {
const QString AdminConnection = QStringLiteral("velor_test_admin");

QString environment(const char *name) { return QProcessEnvironment::systemEnvironment().value(QLatin1String(name)); }
} // namespace

bool TestDatabase::postgresRequested() { return environment("VELOR_TEST_ENGINE") == QLatin1String("pg"); }

QString TestDatabase::unavailableReason()
{
    // Only a PostgreSQL run can be unavailable; an empty text means the tests can run.
    if (postgresRequested() && environment("VELOR_TEST_PG").isEmpty())
        return QStringLiteral("VELOR_TEST_PG names no PostgreSQL server");
    return {};
}

ConnectionSettings TestDatabase::serverSettings()
{
    ConnectionSettings settings;
    settings.engine = Engine::PostgreSQL;
    settings.database = QStringLiteral("postgres");
    // Reads space-separated key=value pairs, so a value cannot contain a space. Only the first "="
    // splits: "password=a=b" gives "a=b". Unknown keys are ignored.
    const QStringList pairs = environment("VELOR_TEST_PG").split(u' ', Qt::SkipEmptyParts);
    for (const QString &pair : pairs) {
        const QString key = pair.section(u'=', 0, 0);
        const QString value = pair.section(u'=', 1);
        if (key == QLatin1String("host"))
            settings.host = value;
        else if (key == QLatin1String("port"))
            settings.port = value.toInt();
        else if (key == QLatin1String("user"))
            settings.user = value;
        else if (key == QLatin1String("password"))
            settings.password = value;
    }
    return settings;
}

TestDatabase::TestDatabase() = default;

TestDatabase::~TestDatabase()
{
    // Disconnecting comes first, so this process no longer holds the database or file when it is
    // removed.
    if (TQZ_F_DATA::instance().JePripojeno())
        TQZ_F_DATA::instance().Odpoj();
    if (!m_created)
        return;
    if (m_settings.engine == Engine::PostgreSQL) {
        try {
            QSqlDatabase admin = openDatabase(serverSettings(), AdminConnection);
            // The database goes before its roles, because PostgreSQL refuses to drop a role that
            // objects still depend on; force ends sessions still connected.
            Sql::exec(admin, QStringLiteral("drop database if exists ") + m_settings.database + QStringLiteral(" with (force)"));
            // The database's own group roles go with it.
            QSqlQuery roles = Sql::exec(
                admin,
                QStringLiteral("select format('drop role %I', rolname) from pg_roles where rolname in "
                               "('velor_user_' || ?, 'velor_admin_' || ?, 'velor_security_' || ?, 'velor_backup_' || ?)"),
                {m_settings.database, m_settings.database, m_settings.database, m_settings.database});
            QStringList drops;
            while (roles.next())
                drops << roles.value(0).toString();
            for (const QString &drop : std::as_const(drops))
                Sql::exec(admin, drop);
        } catch (const VelorError &) {
            // The server went away: nothing is left to drop.
        }
        closeDatabase(AdminConnection);
    } else {
        QDir(m_folder).removeRecursively();
    }
}

ConnectionSettings TestDatabase::createEmpty()
{
    if (postgresRequested()) {
        m_settings = serverSettings();
        // Lowercase hex digits keep the name valid as an unquoted identifier in the concatenated
        // statements, which cannot take it as a bound value.
        const QString name = QStringLiteral("velor_t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
        {
            QSqlDatabase admin = openDatabase(m_settings, AdminConnection);
            // template0 accepts any encoding, whereas template1 would demand its own.
            Sql::exec(admin, QStringLiteral("create database ") + name +
                                 QStringLiteral(" encoding 'UTF8' template template0"));
        }
        // The inner block has already released the admin handle, as Qt wants before a connection
        // is removed.
        closeDatabase(AdminConnection);
        m_settings.database = name;
    } else {
        m_folder = QDir::temp().filePath(QStringLiteral("velor_t_") + QUuid::createUuid().toString(QUuid::Id128));
        QDir().mkpath(m_folder);
        m_settings.engine = Engine::SQLite;
        m_settings.file = QDir(m_folder).filePath(QStringLiteral("velor.db"));
    }
    // Set last: if creation throws, the destructor removes nothing.
    m_created = true;
    return m_settings;
}

void TestDatabase::createAndConnect()
{
    createEmpty();
    TQZ_F_DATA::instance().Pripoj(m_settings);
    Schema::createAll(TQZ_F_DATA::instance().Connection());
}

// Differs from createAndConnect in leaving the setup to NovaDatabaze::zaloz, which receives
// spravce and ted.
void TestDatabase::createSeededAndConnect(const QString &spravce, const QDateTime &ted)
{
    createEmpty();
    TQZ_F_DATA::instance().Pripoj(m_settings);
    NovaDatabaze::zaloz(TQZ_F_DATA::instance().Connection(), spravce, ted);
}
