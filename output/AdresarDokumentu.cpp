#include "output/AdresarDokumentu.h"

#include <QCoreApplication>
#include <QStandardPaths>

QString NactiAdresarDokumentu()
{
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return dokumenty.isEmpty() ? QCoreApplication::applicationDirPath() : dokumenty;
}
