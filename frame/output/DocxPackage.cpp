/*
 * Reads parts of a zipped document and writes changed copies of it. Reading opens the archive anew
 * on each call; writing edits a temporary copy and swaps it in last, so an error before the swap
 * leaves the target untouched.
 */
#include "frame/output/DocxPackage.h"

#include "core/VelorError.h"
#include "frame/output/ZipArchivu.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <limits>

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
    // The copy is written beside the target and renamed over it at the end.
    QTemporaryFile staging(QFileInfo(target).absolutePath() + QStringLiteral("/.velor-XXXXXX"));
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        throw VelorError(QStringLiteral("Soubor %1 nelze číst: %2").arg(source, input.errorString()));
    if (!staging.open() || staging.write(input.readAll()) < 0 || !staging.flush())
        throw VelorError(QStringLiteral("Dokument %1 nelze zapsat: %2").arg(target, staging.errorString()));
    // Closed so that the archive can open the file by name; closing does not delete it.
    staging.close();

    ZapisZipu archive(staging.fileName(), true);
    for (auto part = parts.cbegin(); part != parts.cend(); ++part)
        archive.pridejData(part.key(), part.value());
    archive.zavri();

    // The rename does not overwrite an existing file, so the old target goes first.
    QFile::remove(target);
    if (!staging.rename(target))
        throw VelorError(QStringLiteral("Dokument %1 nelze zapsat: %2").arg(target, staging.errorString()));
    // The object now names the target, which its destructor would otherwise delete.
    staging.setAutoRemove(false);
}

} // namespace DocxPackage
