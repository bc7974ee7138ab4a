/*
 * Checks a bank connection field by field, stopping at the first failure, and writes the row with
 * its codes in capitals.
 */
#include "masterdata/logic/PravidlaBank.h"

#include "db/Vyhledavani.h"

ChybaBanky KontrolaVetyCis07(TTypAkce akce, const TCiselnik07 &veta)
{
    // A changed row skips this block, as its own stored identification would count as a duplicate.
    if (akce == AkceNew) {
        if (veta.kod.trimmed().isEmpty())
            return {QStringLiteral("Zadené identifikaci bankovního spojení!"), PoleBanky::Kod};
        if (ExistujeKodCiselniku(7, veta.kod))
            return {QStringLiteral("Zadená identifikace již existuje!"), PoleBanky::Kod};
    }
    if (veta.banka.trimmed().isEmpty())
        return {QStringLiteral("Zadejte banku!"), PoleBanky::Banka};
    if (veta.obsah.trimmed().isEmpty())
        return {QStringLiteral("Zadejte název!"), PoleBanky::Obsah};
    if (veta.ucet.trimmed().isEmpty())
        return {QStringLiteral("Zadejte účet!"), PoleBanky::Ucet};
    return {};
}

void UlozVetuCis07(TCiselnik07 &veta, TTypAkce akce)
{
    // The capitals go into the caller's record, which keeps them after the save.
    veta.kod = veta.kod.toUpper();
    veta.banka = veta.banka.toUpper();
    veta.Zapis(akce);
}
