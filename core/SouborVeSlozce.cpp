#include "core/SouborVeSlozce.h"

#include "core/Texty.h"
#include "core/VelorError.h"

#include <QDir>

QString SouborVeSlozce(const QString &slozka, const QString &nazev, const QString &coToJe)
{
    if (!JeProstyNazevSouboru(nazev))
        throw VelorError(QStringLiteral("%1 „%2“ musí být jen název souboru, bez cesty a bez znaků / \\ :.")
                             .arg(coToJe, nazev));
    return QDir(slozka).filePath(nazev);
}
