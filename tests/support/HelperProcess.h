#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

// A second process of a test: it reports on standard output line by line
// and takes commands on standard input. Killed if still running at the end.
class HelperProcess
{
public:
    static constexpr int WaitMs = 30000;

    HelperProcess(const QString &program, const QStringList &arguments) { m_process.start(program, arguments); }
    ~HelperProcess() { kill(); }
    HelperProcess(const HelperProcess &) = delete;
    HelperProcess &operator=(const HelperProcess &) = delete;

    // The next line it reports, empty when none comes in time.
    QString nextLine()
    {
        const QDeadlineTimer deadline(WaitMs);
        while (!m_process.canReadLine() && !deadline.hasExpired()) {
            if (!m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
                break;
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    void send(const QByteArray &line) { m_process.write(line + '\n'); }
    void kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(WaitMs);
    }

private:
    QProcess m_process;
};
