/*
 * Turns a document name into the path of an existing PDF or into a notice, checking name, folder
 * and file in that order. The empty name comes first, so a row without a document gives no notice
 * even when the folder is not set.
 */
#include "frame/pickers/PrijmovyDoklad.h"

#include "core/SouborVeSlozce.h"

#include <QDir>
#include <QFileInfo>

PrijmovyDokladRadku NajdiPrijmovyDoklad(const QString &nazev, const QString &slozka)
{
    if (nazev.isEmpty())
        return {};
    if (slozka.isEmpty())
        return {{},
                QStringLiteral("V uživatelských parametrech chybí adresář pro umístění faktur (přijatých).")};
    if (!QFileInfo(slozka).isDir())
        return {{},
                QStringLiteral("Adresář pro umístění faktur (přijatých) zadaný v uživatelských patametrech "
                               "neexistuje.\n\n") +
                    slozka};
    const QString soubor = QDir::toNativeSeparators(
        SouborVeSlozce(slozka, nazev + QStringLiteral(".pdf"), QStringLiteral("Doklad")));
    if (!QFileInfo::exists(soubor))
        return {{}, QStringLiteral("Uvedený soubor '") + soubor + QStringLiteral("' neexistuje.")};
    return {soubor, {}};
}
