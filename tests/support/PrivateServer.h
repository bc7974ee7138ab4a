#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// A PostgreSQL server of one test alone (scripts/postgres-test-server), for
// what the shared server must not be put through: stopped under a working
// session and started again, or its settings and log. The test's target
// defines VELOR_SOURCE_DIR.
class PrivateServer
{
public:
    ~PrivateServer()
    {
        if (!m_folder.isEmpty())
            script({QStringLiteral("stop"), m_folder});
    }

    // Starts it and points VELOR_TEST_PG at it; the script's output on failure.
    QString start()
    {
        QProcess process;
        process.start(QStringLiteral("bash"), {scriptPath()});
        if (!process.waitForFinished(120000) || process.exitCode() != 0)
            return QString::fromLocal8Bit(process.readAllStandardError());
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        const auto exported = [&output](const char *name) {
            const QRegularExpression line(QStringLiteral("export %1='([^']*)'").arg(QLatin1String(name)));
            return line.match(output).captured(1);
        };
        m_folder = exported("VELOR_PG_FOLDER");
        const QString server = exported("VELOR_TEST_PG");
        if (m_folder.isEmpty() || server.isEmpty())
            return output;
        qputenv("VELOR_TEST_PG", server.toUtf8());
        return {};
    }
    bool pause() { return script({QStringLiteral("pause"), m_folder}); }
    bool resume() { return script({QStringLiteral("resume"), m_folder}); }
    // The server's folder, with its log server.log.
    const QString &folder() const { return m_folder; }

private:
    static QString scriptPath() { return QStringLiteral(VELOR_SOURCE_DIR "/scripts/postgres-test-server"); }
    static bool script(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral("bash"), QStringList{scriptPath()} + arguments);
        return process.waitForFinished(120000) && process.exitCode() == 0;
    }
    QString m_folder;
};
