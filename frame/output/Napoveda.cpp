#include "frame/output/Napoveda.h"

#include "frame/messages/Zpravy.h"
#include "output/Word.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

void ZobrazNapovedu(const QString &)
{
    const QDir program(wordProstredi().aplikace);
    for (const QString &nazev : {QStringLiteral("velor.pdf"), QStringLiteral("velor.doc")}) {
        const QString soubor = program.filePath(nazev);
        if (QFileInfo::exists(soubor)) {
            if (!QDesktopServices::openUrl(QUrl::fromLocalFile(soubor)))
                ChybovaZprava(QStringLiteral("ERR4674"));
            return;
        }
    }
    ChybovaZprava(QStringLiteral("ERR4674"));
}
