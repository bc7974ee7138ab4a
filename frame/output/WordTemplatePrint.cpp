#include "frame/output/WordTemplatePrint.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/Word.h"

#include <QFile>

namespace
{
// The progress window of the print, closed however it ends.
class PrubehTiskuDokumentu
{
public:
    PrubehTiskuDokumentu(const QString &popis, int maximum) { PrubehInit(QString(), popis, maximum, 5); }
    ~PrubehTiskuDokumentu() { PrubehKonec(); }
    PrubehTiskuDokumentu(const PrubehTiskuDokumentu &) = delete;
    PrubehTiskuDokumentu &operator=(const PrubehTiskuDokumentu &) = delete;
};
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
        soubor = nazevSouboru(sablona);
        WordOtevriKopiiSablony(sablona, soubor, {});
    } catch (const VelorError &chyba) {
        WordUkonci();
        WordUvolni();
        ukazChybuOperace(QStringLiteral("ERR4629"), chyba);
        return false;
    }
    try {
        const PrubehTiskuDokumentu prubeh(popis, maximum);
        vypln();
        WordTiskNaTiskarne(tiskarna);
        WordZavri(soubor);
    } catch (const VelorError &chyba) {
        WordZavri({});
        QFile::remove(soubor);
        WordUkonci();
        WordUvolni();
        ukazChybuOperace(chybaTisku, chyba);
        return false;
    }
    WordUkonci();
    WordUvolni();
    return true;
}
