#pragma once

#include "db/ConnectionSettings.h"

#include <QString>
#include <QStringList>

// The connection settings and the last log-in of the user, kept in the
// user's settings under the session's key. The remembered password is never
// kept here: it lives in the system keychain.
class Registr
{
public:
    // The key of the run's session, from the command line.
    static void NastavKlicRelace(const QStringList &arguments);
    static QString klic();

    // DataProvider, DataSource, DatabaseName, LoginType ("0" when missing),
    // LastUserName, DodFakCesta.
    static QString NactiZRegistru(const QString &nazev);
    static void ZapisDoRegistru(const QString &hodnota, const QString &nazev);

    // The connection settings that the stored values describe; DataProvider
    // "SQLite" (DataSource the file) or "PostgreSQL" (DataSource "host" or
    // "host:port", DatabaseName the database; KeepAliveIdle, KeepAliveInterval
    // and KeepAliveCount, when set, replace the keepalives' defaults).
    static ConnectionSettings nastaveniPripojeni();
    static bool jeNastaveno();
    // Whether the log-in taken over from the operating system can work: only
    // with a PostgreSQL server of this computer, reached over its local socket
    // (a socket folder, or localhost).
    static bool lzePrevzitPrihlaseni(const QString &provider, const QString &zdroj);
};

inline const QString ProviderSQLite = QStringLiteral("SQLite");
inline const QString ProviderPostgreSQL = QStringLiteral("PostgreSQL");
