#include "output/AdresarDokumentu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString NactiAdresarDokumentu()
{
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (dokumenty.isEmpty())
        return QCoreApplication::applicationDirPath();
    // A documents folder the desktop names but nobody made: a save dialog
    // would take its name for the file's, so the home folder stands in.
    return QFileInfo(dokumenty).isDir() ? dokumenty : QDir::homePath();
}
