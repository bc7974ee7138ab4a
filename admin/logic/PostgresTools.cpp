/*
 * Runs a PostgreSQL client program and turns a failed start or a failed run into a VelorError.
 * SpustNastrojPostgres finds the program, replaces the inherited PG variables with those of the
 * connection, has zapisHeslo write the password file when there is a password, and blocks until
 * the process ends. The tool reads that file itself, so the working folder must outlast the call.
 */
#include "admin/logic/PostgresTools.h"

#include "core/VelorError.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace
{
// One line "host:port:database:user:password" matching this server only,
// since the file lives for one run; ":" and "\" are escaped as libpq reads them.
QString zapisHeslo(const ConnectionSettings &server, const QString &pracovniAdresar)
{
    // Backslashes are doubled before colons are escaped; the other way round, the backslash added
    // to a colon would be doubled too. A password a:b is written as a\:b.
    const auto chranene = [](QString text) {
        return text.replace(u'\\', QStringLiteral("\\\\")).replace(u':', QStringLiteral("\\:"));
    };
    const QString cesta = QDir(pracovniAdresar).filePath(QStringLiteral("pgpass"));
    QFile soubor(cesta);
    // The permissions passed to open count only when the file is created, so setPermissions
    // repeats them for one that already exists, still before the password is written. The flush
    // brings a delayed write error to light here.
    if (!soubor.open(QIODevice::WriteOnly | QIODevice::Truncate,
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        !soubor.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        soubor.write(
            QStringLiteral("*:*:*:%1:%2\n").arg(chranene(server.user), chranene(server.password)).toUtf8()) <
            0 ||
        !soubor.flush())
        throw VelorError(
            QStringLiteral("Soubor s heslem pro %1 nelze zapsat: %2").arg(cesta, soubor.errorString()));
    return cesta;
}
} // namespace

void SpustNastrojPostgres(const QString &program, const QStringList &argumenty,
                          const ConnectionSettings &server, const QString &databaze,
                          const QString &pracovniAdresar)
{
    const QString cesta = QStandardPaths::findExecutable(program);
    if (cesta.isEmpty())
        throw VelorError(
            QStringLiteral("Program %1 není na tomto počítači nainstalován. Nainstalujte klientské "
                           "nástroje PostgreSQL (balíček postgresql-client).")
                .arg(program));
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    // Only this connection's values count, none the user's shell may hold.
    for (const QString &promenna : prostredi.keys())
        if (promenna.startsWith(QLatin1String("PG")))
            prostredi.remove(promenna);
    // An empty host or user stays unset, which leaves the choice to libpq's defaults.
    if (!server.host.isEmpty())
        prostredi.insert(QStringLiteral("PGHOST"), server.host);
    prostredi.insert(QStringLiteral("PGPORT"), QString::number(server.port));
    if (!server.user.isEmpty())
        prostredi.insert(QStringLiteral("PGUSER"), server.user);
    if (!server.password.isEmpty())
        prostredi.insert(QStringLiteral("PGPASSFILE"), zapisHeslo(server, pracovniAdresar));
    // Never wait for a password typed on a terminal.
    prostredi.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("30"));

    QProcess proces;
    proces.setProcessEnvironment(prostredi);
    // A tool that reads its input gets end of file at once instead of waiting.
    proces.setStandardInputFile(QProcess::nullDevice());
    // The database as a quoted connection value, so that no character of its name reads as an option.
    QString nazev = databaze;
    // A name o'k is passed as dbname='o\'k'; backslashes go first for the same reason as in
    // zapisHeslo.
    nazev.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
    // With --no-password the tool fails when the server wants a password it was not given, instead
    // of prompting for one.
    proces.start(cesta, QStringList{QStringLiteral("--no-password"),
                                    QStringLiteral("--dbname=dbname='%1'").arg(nazev)} +
                            argumenty);
    if (!proces.waitForStarted(-1))
        throw VelorError(QStringLiteral("Program %1 nelze spustit: %2").arg(program, proces.errorString()));
    // No time limit, because a dump may well outlast the 30 seconds Qt waits by default.
    proces.waitForFinished(-1);
    const QString vystup = QString::fromLocal8Bit(proces.readAllStandardError()).trimmed();
    // A crash is tested apart, as the exit code means nothing then. Output on standard error is
    // reported only after a failure.
    if (proces.exitStatus() != QProcess::NormalExit || proces.exitCode() != 0)
        throw VelorError(vystup.isEmpty() ? QStringLiteral("Program %1 skončil s chybou.").arg(program)
                                          : vystup);
}
