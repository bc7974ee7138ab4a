/*
 * Makes fonts from the compiled-in resource usable by name; the resource must be initialised
 * before its paths can be opened.
 */
#include "output/ReportResources.h"

#include "core/VelorError.h"

#include <QFontDatabase>
#include <QString>

// Outside any namespace, as the resource initialiser requires.
static void initPrintResource() { Q_INIT_RESOURCE(print); }

void initReportResources()
{
    // A throw leaves the static uninitialised, so the next call tries again.
    static const bool done = [] {
        initPrintResource();
        for (const QString &file : {QStringLiteral(":/fonts/DejaVuSans.ttf"), QStringLiteral(":/fonts/DejaVuSans-Bold.ttf")}) {
            if (QFontDatabase::addApplicationFont(file) < 0)
                throw VelorError(QStringLiteral("Písmo sestav %1 nelze načíst.").arg(file));
        }
        return true;
    }();
    Q_UNUSED(done)
}
