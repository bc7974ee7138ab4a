/*
 * Builds the default export path from a report's title by trimming it, replacing forbidden
 * characters and adding the suffix: "A/B: 1" with "pdf" gives "A_B_ 1.pdf".
 */
#include "frame/output/ExportFileName.h"

#include "output/AdresarDokumentu.h"

#include <QDir>

QString proposedExportFile(const QString &titulek, const QString &pripona)
{
    QString nazev;
    for (const QChar znak : titulek.trimmed()) {
        const bool zakazany = znak.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(znak);
        nazev += zakazany ? QChar(u'_') : znak;
    }
    // A name of dots alone would name a folder.
    if (nazev.isEmpty() || nazev.count(u'.') == nazev.size())
        nazev = QStringLiteral("sestava");
    return QDir(NactiAdresarDokumentu()).filePath(nazev + u'.' + pripona);
}
