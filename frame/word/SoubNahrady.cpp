/*
 * Prepares file names: fills the masks by text replacement and joins a checked plain name to its
 * folder.
 */
#include "frame/word/SoubNahrady.h"

#include "core/VelorError.h"

#include <QDir>

QString ProvedNahrady(QString text, const TPoleSoubNahrady &nahrady)
{
    // A pair with an empty Text is skipped, because QString::replace would match the empty string
    // at every position and insert Nahrada there.
    for (const TSoubNahrady &n : nahrady)
        if (!n.Text.isEmpty())
            text.replace(n.Text, n.Nahrada, Qt::CaseSensitive);
    return text;
}

QString SouborVeSlozce(const QString &slozka, const QString &nazev, const QString &coToJe)
{
    bool plain = !nazev.isEmpty() && nazev != QStringLiteral(".") && nazev != QStringLiteral("..");
    // Both kinds of slash and the colon are refused on every platform, as are control characters
    // below 0x20.
    for (QChar c : nazev)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20)
            plain = false;
    if (!plain)
        throw VelorError(QStringLiteral("%1 „%2“ musí být jen název souboru, bez cesty a bez znaků / \\ :.")
                             .arg(coToJe, nazev));
    return QDir(slozka).filePath(nazev);
}
