/*
 * Checks a permission record and stores it in a uniform spelling. KontrolaVetyCis14 stops at the
 * first failed rule and returns its message with the field concerned; UlozVetuCis14 runs no checks
 * itself, so the caller has to check first.
 */
#include "admin/logic/PravidlaOpravneni.h"

#include "db/Vyhledavani.h"

bool PriznakZaskrtnut(const QString &hodnota)
{
    return !hodnota.trimmed().isEmpty();
}

QString HodnotaPriznaku(bool zaskrtnut)
{
    return zaskrtnut ? QStringLiteral("X") : QStringLiteral("");
}

ChybaOpravneni KontrolaVetyCis14(TTypAkce akce, const TCiselnik14 &veta)
{
    // The code is checked for a new record only; otherwise the record's own stored code would
    // count as a duplicate.
    if (akce == AkceNew) {
        if (veta.kod.trimmed().isEmpty())
            return {QStringLiteral("Zadejte oprávnění!"), PoleOpravneni::Kod};
        if (ExistujeKodCiselniku(CiselnikOpravneni, veta.kod))
            return {QStringLiteral("Zadané oprávnění již existuje!"), PoleOpravneni::Kod};
    }
    if (veta.obsah.trimmed().isEmpty())
        return {QStringLiteral("Zadejte název!"), PoleOpravneni::Obsah};
    if (veta.prog.trimmed().isEmpty())
        return {QStringLiteral("Zadejte kód programu!"), PoleOpravneni::Program};
    const bool zadnaAkce = !PriznakZaskrtnut(veta.prohlizeni) && !PriznakZaskrtnut(veta.aktualizace) &&
                           !PriznakZaskrtnut(veta.novy) && !PriznakZaskrtnut(veta.zruseni);
    if (zadnaAkce)
        return {QStringLiteral("Zadejte alespoň jednu akci!"), PoleOpravneni::Prohlizeni};
    return {};
}

void UlozVetuCis14(TCiselnik14 &veta, TTypAkce akce)
{
    // The caller's record is changed before the write, so it shows the stored spelling afterwards.
    veta.kod = veta.kod.trimmed().toUpper();
    veta.prog = veta.prog.trimmed().toUpper();
    veta.Zapis(akce);
}
