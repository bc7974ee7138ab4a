/*
 * Writes and reads the four-line description of an archive. Both directions rely on the same order
 * of lines, soubor, kdy, zpusob, uzivatel, so a change to one needs the other.
 */
#include "admin/logic/InfoArchivu.h"

#include "core/TextCodec.h"
#include "core/VelorError.h"

#include <QStringList>

QString CasArchivu(const QDateTime &kdy)
{
    return kdy.toString(QStringLiteral("d.M.yyyy H:mm:ss"));
}

QByteArray ZapisInfoArchivu(const InfoArchivu &info)
{
    const QString crlf = QStringLiteral("\r\n");
    return doWindows1250(info.soubor + crlf + info.kdy + crlf + info.zpusob + crlf + info.uzivatel + crlf);
}

InfoArchivu CtiInfoArchivu(const QByteArray &obsah)
{
    QStringList radky = zWindows1250(obsah).split(u'\n');
    for (QString &radek : radky)
        if (radek.endsWith(u'\r'))
            radek.chop(1);
    // The line end of the last line leaves an empty piece after it.
    if (!radky.isEmpty() && radky.constLast().isEmpty())
        radky.removeLast();
    if (radky.size() < 4)
        throw VelorError(QStringLiteral("Popis archívu %1 nemá čtyři řádky.").arg(PolozkaInfoArchivu));
    // Lines after the fourth are ignored, and the time stays a text that is not parsed.
    return {radky.at(0), radky.at(1), radky.at(2), radky.at(3)};
}
