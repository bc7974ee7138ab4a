#include "output/LibreOffice.h"

#include "core/VelorError.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace LibreOffice
{

namespace
{

QString unavailable()
{
    return QStringLiteral("Pro převod dokumentu je třeba LibreOffice, který není nainstalován.");
}

QString profileArgument(const QString &folder)
{
    return QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder).toString();
}

// One LibreOffice kept running for the whole process on a profile of its own.
// A conversion started on the same profile hands its files to it and waits for
// them, which takes a tenth of a second instead of the seconds of a start. The
// server keeps a small document open: LibreOffice ends when its last document
// closes.
class Server
{
public:
    ~Server() { stop(); }

    // The profile folder of the running server, started now when needed;
    // empty when it could not be started (the conversion then runs alone).
    QString profile(const QString &soffice)
    {
        if (m_process && m_process->state() == QProcess::Running)
            return profile();
        stop();
        return start(soffice) ? profile() : QString();
    }

    void stop()
    {
        if (!m_process)
            return;
        if (m_process->state() != QProcess::NotRunning) {
            signalGroup(SIGTERM);
            if (!m_process->waitForFinished(10'000)) {
                signalGroup(SIGKILL);
                m_process->waitForFinished(5'000);
            }
        }
        m_process.reset();
        m_folder.reset();
    }

private:
    static constexpr int StartTimeoutMs = 120'000;

    bool start(const QString &soffice)
    {
        m_folder = std::make_unique<QTemporaryDir>();
        const QString keep = m_folder->filePath(QStringLiteral("otevreny.txt"));
        QFile keepFile(keep);
        if (!m_folder->isValid() || !keepFile.open(QIODevice::WriteOnly)) {
            m_folder.reset();
            return false;
        }
        keepFile.close();

        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::MergedChannels);
#ifdef Q_OS_UNIX
        // Its own process group, so that stopping it reaches every process it
        // starts; and it ends with this process even after a crash.
        m_process->setChildProcessModifier([] {
            ::setsid();
#ifdef Q_OS_LINUX
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
        });
#endif
        m_process->start(soffice, {profileArgument(profile()), QStringLiteral("--headless"),
                                   QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
                                   QStringLiteral("--nologo"), keep});
        // LibreOffice marks the open document with a lock file once it has
        // loaded it; by then it takes conversions from other starts.
        const QString ready = m_folder->filePath(QStringLiteral(".~lock.otevreny.txt#"));
        const QDeadlineTimer deadline(StartTimeoutMs);
        while (!QFileInfo::exists(ready)) {
            if (m_process->state() == QProcess::NotRunning || deadline.hasExpired()) {
                stop();
                return false;
            }
            m_process->waitForFinished(100);
        }
        return true;
    }

    QString profile() const { return m_folder->filePath(QStringLiteral("profil")); }

    void signalGroup(int signal)
    {
#ifdef Q_OS_UNIX
        if (m_process->processId() > 0)
            ::kill(-static_cast<pid_t>(m_process->processId()), signal);
#else
        Q_UNUSED(signal);
        m_process->kill();
#endif
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QProcess> m_process;
};

QMutex &serverMutex()
{
    static QMutex mutex;
    return mutex;
}

Server &server()
{
    static Server running;
    static const bool stoppedWithApplication = [] {
        // The server must end while the application's event machinery still
        // exists; the static's destructor only covers a process without one.
        qAddPostRoutine([] {
            const QMutexLocker lock(&serverMutex());
            server().stop();
        });
        return true;
    }();
    Q_UNUSED(stoppedWithApplication);
    return running;
}

} // namespace

QString program()
{
    QString found = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
    return found;
}

QString convert(const QString &input, const QString &format, const QString &folder)
{
    const QString soffice = program();
    if (soffice.isEmpty())
        throw VelorError(unavailable());

    const QMutexLocker lock(&serverMutex());
    // Without a running server the conversion starts LibreOffice alone, on a
    // profile of its own.
    std::optional<QTemporaryDir> ownProfile;
    QString profileFolder = server().profile(soffice);
    if (profileFolder.isEmpty()) {
        ownProfile.emplace();
        if (!ownProfile->isValid())
            throw VelorError(QStringLiteral("Nelze vytvořit dočasnou složku pro LibreOffice: %1")
                                 .arg(ownProfile->errorString()));
        profileFolder = ownProfile->path();
    }

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(soffice, {profileArgument(profileFolder), QStringLiteral("--headless"),
                            QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
                            QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), folder,
                            input});
    constexpr int TimeoutMs = 180'000;
    if (!process.waitForFinished(TimeoutMs)) {
        process.kill();
        process.waitForFinished();
        // A server that hangs on one document would hang every later one.
        server().stop();
        throw VelorError(QStringLiteral("Převod dokumentu %1 programem LibreOffice se nepodařil: %2")
                             .arg(input, process.errorString()));
    }
    const QString output =
        QDir(folder).filePath(QFileInfo(input).completeBaseName() + u'.' + format.section(u':', 0, 0));
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !QFileInfo::exists(output))
        throw VelorError(QStringLiteral("Převod dokumentu %1 programem LibreOffice se nepodařil: %2")
                             .arg(input, QString::fromLocal8Bit(process.readAll()).trimmed()));
    return output;
}

} // namespace LibreOffice
