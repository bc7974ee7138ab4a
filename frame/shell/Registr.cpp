/*
 * Reads and writes single named values through QSettings, each under a prefix held in one
 * process-wide string, and builds the connection settings from them. NastavKlicRelace replaces
 * that prefix from the command line, so it has to run before the first read or write meant for a
 * named session; until then the default key applies. The methods that judge or assemble stored
 * settings read through NactiZRegistru, so they follow the same session.
 */
#include "frame/shell/Registr.h"

#include "frame/shell/Relace.h"

#include <QSettings>
#include <tuple>
#include <utility>

namespace {
QString &sessionKey()
{
    static QString key = QStringLiteral("Software/Tavrix/Velor");
    return key;
}

QString fullName(const QString &nazev) { return sessionKey() + u'/' + nazev; }

// "host" or "host:port" of a server; the port 5432 when none is given.
std::pair<QString, int> hostAPort(const QString &source)
{
    // The last colon splits off the port: "db1:5433" gives db1 and 5433. When the rest is not a
    // number, as in "db1:abc", the whole text stays the host and the port is 5432.
    const qsizetype colon = source.lastIndexOf(u':');
    bool ok = false;
    const int port = colon > 0 ? source.mid(colon + 1).toInt(&ok) : 0;
    return ok ? std::pair(source.left(colon), port) : std::pair(source, 5432);
}
} // namespace

void Registr::NastavKlicRelace(const QStringList &arguments) { sessionKey() = KlicRegistru(arguments); }

QString Registr::klic() { return sessionKey(); }

QString Registr::NactiZRegistru(const QString &nazev)
{
    QSettings settings;
    // A missing or non-numeric type reads as "0", so callers can convert the text without a check
    // of their own.
    if (nazev == QLatin1String("LoginType")) {
        bool ok = false;
        const int type = settings.value(fullName(nazev)).toInt(&ok);
        return QString::number(ok ? type : 0);
    }
    return settings.value(fullName(nazev)).toString();
}

void Registr::ZapisDoRegistru(const QString &hodnota, const QString &nazev)
{
    QSettings settings;
    // Kept as a number, the form NactiZRegistru expects; text that is no number is stored as 0.
    if (nazev == QLatin1String("LoginType"))
        settings.setValue(fullName(nazev), hodnota.toInt());
    else
        settings.setValue(fullName(nazev), hodnota);
}

ConnectionSettings Registr::nastaveniPripojeni()
{
    ConnectionSettings settings;
    const QString source = NactiZRegistru(QStringLiteral("DataSource"));
    // Any provider other than "PostgreSQL", a missing one included, ends in the SQLite branch;
    // jeNastaveno tells whether the values are complete.
    if (NactiZRegistru(QStringLiteral("DataProvider")) == ProviderPostgreSQL) {
        settings.engine = Engine::PostgreSQL;
        std::tie(settings.host, settings.port) = hostAPort(source);
        settings.database = NactiZRegistru(QStringLiteral("DatabaseName"));
        // Keepalives other than the defaults, where the settings give a whole number of 1 or more.
        const std::pair<QString, int ConnectionSettings::*> keepalives[] = {
            {QStringLiteral("KeepAliveIdle"), &ConnectionSettings::keepaliveIdle},
            {QStringLiteral("KeepAliveInterval"), &ConnectionSettings::keepaliveInterval},
            {QStringLiteral("KeepAliveCount"), &ConnectionSettings::keepaliveCount}};
        for (const auto &[nazev, pole] : keepalives) {
            bool ok = false;
            const int hodnota = NactiZRegistru(nazev).toInt(&ok);
            // A missing, zero or negative value leaves the default that ConnectionSettings brought
            // along.
            if (ok && hodnota > 0)
                settings.*pole = hodnota;
        }
    } else {
        settings.engine = Engine::SQLite;
        settings.file = source;
    }
    return settings;
}

bool Registr::jeNastaveno()
{
    const QString provider = NactiZRegistru(QStringLiteral("DataProvider"));
    if (provider == ProviderSQLite)
        return !NactiZRegistru(QStringLiteral("DataSource")).isEmpty();
    return provider == ProviderPostgreSQL && !NactiZRegistru(QStringLiteral("DataSource")).isEmpty() &&
           !NactiZRegistru(QStringLiteral("DatabaseName")).isEmpty();
}

bool Registr::lzePrevzitPrihlaseni(const QString &provider, const QString &zdroj)
{
    if (provider != ProviderPostgreSQL)
        return false;
    // The port is cut off before the comparison, so "localhost:5433" still counts as this
    // computer.
    const QString host = hostAPort(zdroj.trimmed()).first;
    return host.startsWith(u'/') || host == QLatin1String("localhost") || host == QLatin1String("127.0.0.1");
}
