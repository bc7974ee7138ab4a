/*
 * Fills, prints and closes an already open document, then ends the session on both the success and
 * the failure path. The order matters: the document is closed before its file is removed and
 * before the session ends.
 */
#include "frame/output/WordFilledPrint.h"

#include "core/VelorError.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/Word.h"

#include <QFile>

namespace
{
// The progress window of the print, closed however it ends.
class PrubehTisku
{
public:
    PrubehTisku(const QString &popis, int maximum) { PrubehInit(QString(), popis, maximum, 5); }
    ~PrubehTisku() { PrubehKonec(); }
    PrubehTisku(const PrubehTisku &) = delete;
    PrubehTisku &operator=(const PrubehTisku &) = delete;
};
} // namespace

bool printFilledDocument(const QString &soubor, const QString &popisPrubehu, int maximum,
                         const std::function<void()> &vypln, const QString &tiskarna, const QString &kodChyby)
{
    try {
        // Destroyed when the try block is left, so the progress window is gone before the error
        // box appears.
        const PrubehTisku prubeh(popisPrubehu, maximum);
        vypln();
        WordTiskNaTiskarne(tiskarna);
        WordZavri(soubor);
    } catch (const VelorError &chyba) {
        // Closes without naming a file; the copy is deleted separately on the next line.
        WordZavri({});
        QFile::remove(soubor);
        WordUkonci();
        WordUvolni();
        ukazChybuOperace(kodChyby, chyba);
        return false;
    }
    WordUkonci();
    WordUvolni();
    return true;
}
