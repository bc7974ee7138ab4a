/*
 * Creates and deletes folders and prepares the folder of a file about to be written. The first two
 * functions stay silent on failure, while the last one turns each obstacle into a VelorError. To
 * name the real cause it climbs to the nearest existing ancestor and examines that before creating
 * anything.
 */
#include "core/Adresare.h"

#include "core/VelorError.h"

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
    // Walks a list taken before the first deletion, so removing entries does not disturb the loop.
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

namespace
{
QString nativni(const QString &cesta)
{
    return QDir::toNativeSeparators(cesta);
}

// The nearest folder above path that exists (path itself when it does).
QString existujiciPredek(QString path)
{
    // For "/data/a/b" with only "/data" present, the path shortens twice and "/data" is returned.
    while (!QFileInfo::exists(path)) {
        const QString nadrazena = QFileInfo(path).absolutePath();
        // A root is its own parent; without this exit a missing root would loop forever.
        if (nadrazena == path)
            break;
        path = nadrazena;
    }
    return path;
}
} // namespace

void PripravSlozkuSouboru(const QString &soubor)
{
    const QString slozka = QFileInfo(soubor).absolutePath();
    const QFileInfo info(slozka);
    if (!info.exists()) {
        const QString predek = existujiciPredek(slozka);
        // Tested before the right to write, so that a file standing in the path is reported as
        // such.
        if (QFileInfo::exists(predek) && !QFileInfo(predek).isDir())
            throw VelorError(QStringLiteral("Složku %1 nelze vytvořit: %2 je soubor, ne složka.")
                                 .arg(nativni(slozka), nativni(predek)));
        if (!QFileInfo(predek).isWritable())
            throw VelorError(QStringLiteral("Složku %1 nelze vytvořit: do složky %2 nemáte právo zapisovat.")
                                 .arg(nativni(slozka), nativni(predek)));
        if (!QDir().mkpath(slozka))
            throw VelorError(QStringLiteral("Složku %1 nelze vytvořit.").arg(nativni(slozka)));
        return;
    }
    if (!info.isDir())
        throw VelorError(QStringLiteral("%1 je soubor, ne složka.").arg(nativni(slozka)));
    if (!info.isWritable())
        throw VelorError(QStringLiteral("Do složky %1 nelze zapisovat: nemáte v ní právo zapisovat.")
                             .arg(nativni(slozka)));
}
