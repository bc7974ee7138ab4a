/*
 * Prints a document from a template in two stages with different error codes. First the session
 * starts and the template is looked up, named and opened as a copy; then the copy is filled and
 * printed as work handed to closeOpenDocument. Either stage reports a VelorError in a box and
 * gives false.
 */
#include "frame/output/WordTemplatePrint.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "frame/messages/ProgressScope.h"
#include "frame/messages/Zpravy.h"
#include "output/Word.h"
#include "output/WordTemplateFill.h"

namespace
{

// closeOpenDocument with a failure shown in the error box with kodChyby; false then.
bool finishOpenDocument(const QString &soubor, const QString &kodChyby, const std::function<void()> &prace)
{
    try {
        closeOpenDocument(soubor, prace);
    } catch (const VelorError &chyba) {
        ukazChybuOperace(kodChyby, chyba);
        return false;
    }
    return true;
}

} // namespace

bool TiskDokumentuZeSablony(const QString &kod,
                            const std::function<QString(const QString &sablona)> &nazevSouboru,
                            const QString &popis, int maximum, const std::function<void()> &vypln,
                            const QString &tiskarna, const QString &chybaTisku)
{
    QString soubor;
    WordSpust();
    try {
        const QString sablona = SouborSablonyDokumentu(TQZ_F_DATA::instance().Connection(), kod);
        // The caller's name goes in as a mask and WordOtevriKopiiSablony replaces it with the real
        // path, which the closing stage below needs.
        soubor = nazevSouboru(sablona);
        WordOtevriKopiiSablony(sablona, soubor, {});
    } catch (const VelorError &chyba) {
        WordUkonci();
        WordUvolni();
        ukazChybuOperace(QStringLiteral("ERR4629"), chyba);
        return false;
    }
    return finishOpenDocument(soubor, chybaTisku, [&] {
        // Lives only as long as the lambda, so it ends before any error box of finishOpenDocument.
        const ProgressScope prubeh(popis, maximum, 5);
        vypln();
        WordTiskNaTiskarne(tiskarna);
    });
}
