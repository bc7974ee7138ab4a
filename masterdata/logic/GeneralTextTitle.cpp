/*
 * Cuts off the first line, whichever line break ends it, and returns what its two "#" signs
 * enclose.
 */
#include "masterdata/logic/GeneralTextTitle.h"

#include <QRegularExpression>

QString generalTextTitle(const QString &obsah)
{
    static const QRegularExpression konecRadky(QStringLiteral("\r\n|\r|\n"));
    const QString prvni = obsah.section(konecRadky, 0, 0);
    if (!prvni.startsWith(u'#') || !prvni.endsWith(u'#'))
        return {};
    return prvni.mid(1, prvni.size() - 2);
}
