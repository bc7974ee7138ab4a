#include "core/Adresare.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

void VytvorAdresar(const QString &path) { QDir().mkdir(path); }

void SmazAdresar(const QString &path)
{
    const QDir folder(path);
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName().startsWith(u'.'))
            continue;
        if (entry.isDir() && !entry.isSymLink())
            SmazAdresar(entry.filePath());
        else
            QFile::remove(entry.filePath());
        QCoreApplication::processEvents();
    }
    folder.rmdir(folder.absolutePath());
}
