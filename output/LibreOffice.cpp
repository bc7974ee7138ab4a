#include "output/LibreOffice.h"

#include "core/VelorError.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace LibreOffice
{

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
        throw VelorError(
            QStringLiteral("Pro převod dokumentu je třeba LibreOffice, který není nainstalován."));
    QTemporaryDir profile;
    if (!profile.isValid())
        throw VelorError(
            QStringLiteral("Nelze vytvořit dočasnou složku pro LibreOffice: %1").arg(profile.errorString()));

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(soffice,
                  {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                   QStringLiteral("--headless"), QStringLiteral("--norestore"),
                   QStringLiteral("--nolockcheck"), QStringLiteral("--convert-to"), format,
                   QStringLiteral("--outdir"), folder, input});
    constexpr int TimeoutMs = 180'000;
    if (!process.waitForFinished(TimeoutMs)) {
        process.kill();
        process.waitForFinished();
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
