/*
 * Checks and saves a row of code list 15, whose soubor must name an existing template file.
 * KontrolaVetyCis15 returns the first failure, and UlozVetuCis15 writes without checking again, so
 * the check has to come first.
 */
#include "masterdata/logic/PravidlaDokumentu.h"

#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "output/Word.h"

#include <QFileInfo>

bool ExistujeSablona(const QString &soubor)
{
    try {
        // A folder of that name does not count, only a file.
        return QFileInfo(CestaSablony(soubor)).isFile();
    } catch (const VelorError &) {
        // A name with a folder, a drive or ".." names no template.
        return false;
    }
}

ChybaDokumentu KontrolaVetyCis15(TTypAkce akce, const TCiselnik15 &veta)
{
    if (akce == AkceNew) {
        if (veta.kod.trimmed().isEmpty())
            return {QStringLiteral("Zadejte dokument!"), PoleDokumentu::Kod};
        if (ExistujeKodCiselniku(15, veta.kod))
            return {QStringLiteral("Zadaný dokument již existuje!"), PoleDokumentu::Kod};
    }
    if (veta.obsah.trimmed().isEmpty())
        return {QStringLiteral("Zadejte název!"), PoleDokumentu::Obsah};
    if (veta.soubor.trimmed().isEmpty())
        return {QStringLiteral("Zadejte jméno dokumentu!"), PoleDokumentu::Soubor};
    // Comes after the test for an empty name, so that a missing name gets its own message.
    if (!ExistujeSablona(veta.soubor))
        return {QStringLiteral("Zadaný soubor neexistuje!"), PoleDokumentu::Soubor};
    return {};
}

void UlozVetuCis15(TCiselnik15 &veta, TTypAkce akce)
{
    // The capitals are set in the caller's record, which shows the stored code afterwards.
    veta.kod = veta.kod.toUpper();
    veta.Zapis(akce);
}
