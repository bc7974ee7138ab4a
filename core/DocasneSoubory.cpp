/*
 * Hands out paths inside one temporary folder shared by the whole run. Both public functions reach
 * it through runFolder, whose static object creates the folder on the first call and removes it
 * when destroyed at exit.
 */
#include "core/DocasneSoubory.h"

#include "core/Texty.h"
#include "core/VelorError.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace {
const QTemporaryDir &runFolder()
{
    static const QTemporaryDir folder(QDir::temp().filePath(QStringLiteral("velor-XXXXXX")));
    if (!folder.isValid())
        throw VelorError(QStringLiteral("Nelze vytvořit složku pro dočasné soubory: %1").arg(folder.errorString()));
    return folder;
}
} // namespace

QString DocasnyAdresar() { return runFolder().path() + u'/'; }

QString DocasnySoubor(const QString &name)
{
    if (!name.isEmpty()) {
        if (!JeProstyNazevSouboru(name))
            throw VelorError(QStringLiteral("Neplatný název dočasného souboru: „%1“.").arg(name));
        return DocasnyAdresar() + name;
    }
    QTemporaryFile file(DocasnyAdresar() + QStringLiteral("~XXXXXX"));
    // Otherwise the file would vanish with this local object, before the caller could use the
    // path.
    file.setAutoRemove(false);
    if (!file.open())
        throw VelorError(QStringLiteral("Nelze vytvořit dočasný soubor: %1").arg(file.errorString()));
    return file.fileName();
}
