/*
 * Builds a file path from a folder and a bare name, refusing with VelorError. The name's form is
 * checked before joining, so a name with a folder part cannot lead out of the folder; the lengths
 * are checked on the joined path.
 */
#include "core/SouborVeSlozce.h"

#include "core/Texty.h"
#include "core/VelorError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
// The limits of the Linux file systems: a name of 255 bytes, a path of 4096
// bytes with its terminating zero.
constexpr qsizetype NejdelsiNazev = 255;
constexpr qsizetype NejdelsiCesta = 4095;
} // namespace

QString SouborVeSlozce(const QString &slozka, const QString &nazev, const QString &coToJe)
{
    if (!JeProstyNazevSouboru(nazev))
        throw VelorError(QStringLiteral("%1 „%2“ musí být jen název souboru, bez cesty a bez znaků / \\ :.")
                             .arg(coToJe, nazev));
    const QString cesta = QDir(slozka).filePath(nazev);
    requireFileNameFits(cesta);
    return cesta;
}

void requireFileNameFits(const QString &path)
{
    const QString nazev = QFileInfo(path).fileName();
    // The limit counts encoded bytes, not characters: in UTF-8 an accented letter takes two.
    if (QFile::encodeName(nazev).size() > NejdelsiNazev)
        throw VelorError(QStringLiteral("Název souboru „%1“ je příliš dlouhý: smí mít nejvýše %2 bajtů.")
                             .arg(nazev)
                             .arg(NejdelsiNazev));
    // A relative path is measured with the current directory in front of it.
    if (QFile::encodeName(QFileInfo(path).absoluteFilePath()).size() > NejdelsiCesta)
        throw VelorError(QStringLiteral("Cesta k souboru „%1“ je příliš dlouhá: smí mít nejvýše %2 bajtů.")
                             .arg(QDir::toNativeSeparators(path))
                             .arg(NejdelsiCesta));
}
