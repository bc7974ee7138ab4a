/*
 * Looks for the help file in the program's folder in a fixed order and hands the first one found
 * to the given opener. The search ends there even when opening fails, so velor.doc is not tried
 * after a velor.pdf that did not open.
 */
#include "frame/output/Napoveda.h"

#include "frame/messages/Zpravy.h"
#include "output/Word.h"

#include <QDir>
#include <QFileInfo>

void ZobrazNapovedu(const QString &, const OtevreniSouboru &otevri)
{
    const QDir program(wordProstredi().aplikace);
    for (const QString &nazev : {QStringLiteral("velor.pdf"), QStringLiteral("velor.doc")}) {
        const QString soubor = QDir::toNativeSeparators(program.filePath(nazev));
        if (QFileInfo::exists(soubor)) {
            if (!otevri(QUrl::fromLocalFile(soubor)))
                ChybovaZpravaVyjimky(QStringLiteral("ERR4674"),
                                     QStringLiteral("V systému není nastaven program, který by nápovědu otevřel.\n"
                                                    "Nápověda je v souboru:\n") +
                                         soubor);
            return;
        }
    }
    ChybovaZprava(QStringLiteral("ERR4674"));
}
