/*
 * Creates one temporary folder for the running program on first request and builds the paths of
 * report page files inside it.
 */
#include "frame/print/ReportTempFolder.h"

#include "core/VelorError.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

QString reportTempFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/velor-XXXXXX"));
    // The static folder is made once, so after a failure each later call throws again without
    // another attempt.
    if (!folder.isValid())
        throw VelorError(QStringLiteral("Dočasnou složku sestav nelze vytvořit: %1").arg(folder.errorString()));
    return folder.path();
}

QString pageFilePath(const QString &reportName)
{
    // Accented letters pass thanks to the Unicode option; dots and slashes do not, which keeps the
    // path inside the folder.
    static const QRegularExpression PlainName(QStringLiteral("^[\\w-]+$"), QRegularExpression::UseUnicodePropertiesOption);
    if (!PlainName.match(reportName).hasMatch())
        throw VelorError(QStringLiteral("Jméno sestavy „%1“ není platné jméno souboru.").arg(reportName));
    return QDir(reportTempFolder()).filePath(reportName + QStringLiteral(".NDR"));
}
