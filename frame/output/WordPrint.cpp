/*
 * Adds printer choice and error boxes to the document routines. Both creation routines share
 * vytvorDokument, which turns a VelorError into a message and false, while WordTisk lets its
 * errors reach the caller.
 */
#include "frame/output/WordPrint.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/PrintServices.h"
#include "output/LibreOffice.h"

#include <functional>

namespace
{

QString nazevTiskarny(int tiskarna)
{
    QString nazev;
    // For example, -2 takes the current printer, 0 the first in the list, and -1 or a position
    // past the end throws.
    if (tiskarna < -1) {
        nazev = aktualniTiskarna();
    } else {
        const QStringList tiskarny = printServices().printerNames();
        if (tiskarna < 0 || tiskarna >= tiskarny.size())
            throw VelorError(QStringLiteral("Tiskárna číslo %1 není v seznamu tiskáren.").arg(tiskarna));
        nazev = tiskarny[tiskarna];
    }
    if (nazev.isEmpty())
        throw VelorError(QStringLiteral("Není vybrána žádná tiskárna."));
    return nazev;
}

// Any failure shows ERR4629 with its words, ends the session and gives false.
bool vytvorDokument(const std::function<QString()> &nazevSablony, QString &soubor,
                    const TPoleSoubNahrady &nahrady)
{
    try {
        // The name is looked up inside the try, so a failed lookup is handled like a failed copy.
        WordOtevriKopiiSablony(nazevSablony(), soubor, nahrady);
        return true;
    } catch (const VelorError &chyba) {
        // The session is ended before the box is shown, so it is not left open while the user
        // reads the message.
        WordUkonci();
        WordUvolni();
        ukazChybuOperace(QStringLiteral("ERR4629"), chyba);
        return false;
    }
}

} // namespace

bool ZjistiDostupnostWordu()
{
    return !printServices().printerNames().isEmpty() && !LibreOffice::program().isEmpty();
}

bool WordVytvorDokument(const QString &kod, QString &soubor, const TPoleSoubNahrady &nahrady)
{
    return vytvorDokument(
        [&] { return SouborSablonyDokumentu(TQZ_F_DATA::instance().Connection_Unc(), kod); }, soubor,
        nahrady);
}

bool WordVytvorDokumentZeSablony(const QString &sablona, QString &soubor, const TPoleSoubNahrady &nahrady)
{
    return vytvorDokument([&] { return sablona; }, soubor, nahrady);
}

void WordTisk(int akce, int tiskarna)
{
    if (akce != WordAkcePrint)
        return;
    WordTiskNaTiskarne(nazevTiskarny(tiskarna));
}
