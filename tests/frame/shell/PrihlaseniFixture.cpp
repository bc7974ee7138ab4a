/*
 * Sets up a login scenario: an administrator and an ordinary user in a new database, either on a
 * PostgreSQL server or in an embedded file, with the connection settings kept in the given folder.
 * The constructor redirects the settings, priprav() then builds the database and leaves it
 * disconnected, and the destructor drops the server logins.
 */
#include "tests/frame/shell/PrihlaseniFixture.h"

#include "core/VelorError.h"
#include "db/Loginy.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/shell/NovaDatabazeOkno.h"
#include "frame/shell/Registr.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QUuid>

PrihlaseniFixture::PrihlaseniFixture(const QString &slozkaNastaveni)
    : m_slozka(slozkaNastaveni),
      // Logins are shared by every database of a server: one of this run's own.
      m_uzivatel(QStringLiteral("Uživatel ") + QUuid::createUuid().toString(QUuid::Id128).left(8))
{
    // setPath() does not reach QSettings objects that already exist, so it must run before the
    // first of them is made.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_slozka);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrix"));
    QCoreApplication::setApplicationName(QStringLiteral("Velor"));
}

PrihlaseniFixture::~PrihlaseniFixture()
{
    if (!m_pripraveno || !TestDatabase::postgresRequested())
        return;
    auto &data = TQZ_F_DATA::instance();
    try {
        // priprav() ends with Odpoj(), so the drop needs a new connection.
        data.Pripoj(m_database.settings());
        const QSqlDatabase db = data.Connection();
        for (const QString &login : {m_uzivatel, Spravce})
            Sql::exec(
                db, Sql::value(db, QStringLiteral("select format('drop role if exists %I', cast(? as text))"),
                               {login})
                        .toString());
    } catch (const VelorError &) {
        // The server went away: its logins went with it.
    }
}

QString PrihlaseniFixture::soubor() const { return QDir(m_slozka).filePath(QStringLiteral("velor.db")); }

// The three members must be filled in before this call.
void PrihlaseniFixture::zapisNastaveni() const
{
    Registr::ZapisDoRegistru(m_provider, QStringLiteral("DataProvider"));
    Registr::ZapisDoRegistru(m_source, QStringLiteral("DataSource"));
    Registr::ZapisDoRegistru(m_databaseName, QStringLiteral("DatabaseName"));
    Registr::ZapisDoRegistru(QStringLiteral("0"), QStringLiteral("LoginType"));
}

void PrihlaseniFixture::priprav()
{
    if (m_pripraveno)
        return;
    // Set before the work, so the destructor also drops the logins after a setup that failed
    // halfway.
    m_pripraveno = true;
    auto &data = TQZ_F_DATA::instance();
    if (TestDatabase::postgresRequested()) {
        // On PostgreSQL the users are logins of the server.
        m_database.createSeededAndConnect(Spravce);
        ZalozSkupinoveRole(data.Connection());
        ZalozUzivateleSQL(Spravce, Heslo);
        PridejSysAdmin(Spravce);
        const ConnectionSettings settings = m_database.settings();
        m_provider = ProviderPostgreSQL;
        m_source = settings.host + u':' + QString::number(settings.port);
        m_databaseName = settings.database;
        zapisNastaveni();
    } else {
        createEmbeddedDatabase(soubor(), Spravce, Heslo);
        m_provider = ProviderSQLite;
        m_source = soubor();
        data.Pripoj(Registr::nastaveniPripojeni());
    }
    Sql::exec(data.Connection(), QStringLiteral("insert into cis12 (kod, prijmeni) values (?, ?)"),
              {m_uzivatel, QStringLiteral("Zkušební")});
    ZalozUzivateleSQL(m_uzivatel, HesloUzivatele);
    data.Odpoj();
}
