/*
 * Reads single entries of a document's zip package and writes a copy with some entries given anew.
 * Reading opens the archive for each call and keeps nothing open. Writing puts the source's bytes
 * into a staging file, adds the given parts to it, and renames it to the target.
 */
#include "output/DocxPackage.h"

#include "core/SouborVeSlozce.h"
#include "core/VelorError.h"
#include "output/ZipArchivu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <limits>

namespace
{

// A new file of a unique name in a folder, removed unless kept.
class StagingFile : public QFile
{
public:
    // NewOnly makes open fail when the name is taken; only then is another random name tried, at
    // most 100 times. For other failures, such as a folder that cannot be written, it throws at
    // once.
    explicit StagingFile(const QString &folder)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            setFileName(QDir(folder).filePath(
                QStringLiteral(".velor-%1")
                    .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
            if (open(QIODevice::WriteOnly | QIODevice::NewOnly))
                return;
            if (QFile::exists(fileName()))
                continue;
            break;
        }
        throw VelorError(QStringLiteral("Ve složce %1 nelze vytvořit soubor: %2").arg(folder, errorString()));
    }
    ~StagingFile() override
    {
        if (!m_kept)
            remove();
    }
    StagingFile(const StagingFile &) = delete;
    StagingFile &operator=(const StagingFile &) = delete;
    void keep() { m_kept = true; }

private:
    bool m_kept = false;
};

} // namespace

namespace DocxPackage
{

QStringList entryNames(const QString &path)
{
    return CteniZipu(path).polozky();
}

QByteArray readEntry(const QString &path, const QString &entry)
{
    const CteniZipu zip(path);
    const int index = zip.najdi(entry);
    if (index < 0)
        throw VelorError(QStringLiteral("V dokumentu chybí část %1 (%2).").arg(entry, path));
    return zip.cti(index, std::numeric_limits<qint64>::max());
}

void writeCopy(const QString &source, const QString &target, const QMap<QString, QByteArray> &parts)
{
    requireFileNameFits(target);
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        throw VelorError(QStringLiteral("Soubor %1 nelze číst: %2").arg(source, input.errorString()));
    // The source is read whole and closed before anything is written, so source and target may be
    // the same file.
    const QByteArray original = input.readAll();
    input.close();

    // The copy is written beside the target and renamed over it at the end.
    // It is made as any new file is, and takes over the permissions of the
    // file it replaces.
    const QFileInfo existing(target);
    StagingFile staging(existing.absolutePath());
    if (staging.write(original) < 0 || !staging.flush())
        throw VelorError(QStringLiteral("Dokument %1 nelze zapsat: %2").arg(target, staging.errorString()));
    // Closed here because the archive writer opens the file again by its name.
    staging.close();

    // Works on the staging file only: an exception here lets its destructor delete it, and the
    // target is still untouched.
    ZapisZipu archive(staging.fileName(), true);
    for (auto part = parts.cbegin(); part != parts.cend(); ++part)
        archive.pridejData(part.key(), part.value());
    archive.zavri();

    // Only a target that already existed has permissions to take over; a new one keeps those it
    // was created with.
    if (existing.exists() && !staging.setPermissions(existing.permissions()))
        throw VelorError(
            QStringLiteral("Dokumentu %1 nelze ponechat jeho práva: %2").arg(target, staging.errorString()));
    QFile::remove(target);
    if (!staging.rename(target))
        throw VelorError(QStringLiteral("Dokument %1 nelze zapsat: %2").arg(target, staging.errorString()));
    // After the rename the object carries the target's name, so without this its destructor would
    // delete the finished document.
    staging.keep();
}

} // namespace DocxPackage
