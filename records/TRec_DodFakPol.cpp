/*
 * Carries supplier invoice lines between a dataset and TRec_DodFakPol. It works from one column
 * list like the other records, but also names rabat as a column that needs separate treatment in
 * both directions.
 */
#include "records/TRec_DodFakPol.h"

#include "records/VetaRadku.h"

RowIO::Fields PoleVety(TRec_DodFakPol &rec)
{
    return {{QStringLiteral("id"), &rec.id},
            {QStringLiteral("idfakt"), &rec.IDFakt},
            {QStringLiteral("cisfa"), &rec.cisfa},
            {QStringLiteral("poradi"), &rec.poradi},
            {QStringLiteral("oznaceni"), &rec.oznaceni},
            {QStringLiteral("nazev"), &rec.nazev},
            {QStringLiteral("mnoz"), &rec.mnoz},
            {QStringLiteral("cena"), &rec.cena},
            {QStringLiteral("dph"), &rec.dph},
            {QStringLiteral("mj"), &rec.MJ},
            {QStringLiteral("zapsano"), &rec.zapsano},
            {QStringLiteral("pripraveno"), &rec.pripraveno},
            {QStringLiteral("oznaceni_n"), &rec.oznaceni_n},
            {QStringLiteral("nazev_n"), &rec.nazev_n},
            {QStringLiteral("ucet_zasob"), &rec.ucet_zasob},
            {QStringLiteral("cena_celk"), &rec.cena_celk},
            {QStringLiteral("cena_c"), &rec.cena_c},
            {QStringLiteral("cena_cu"), &rec.cena_cu},
            {QStringLiteral("cena_c_nova"), &rec.cena_c_nova},
            {QStringLiteral("rabat"), &rec.rabat}};
}

bool NactiVetuDodFakPol(const QSqlRecord &DatovyZdroj, TRec_DodFakPol &rec)
{
    rec = TRec_DodFakPol();
    // The member rabat is a double, unlike the Money prices, so its type does not show that the
    // column is a money amount; the extra list says so. The name must match the one in PoleVety.
    return VetaRadku::nacti(DatovyZdroj, PoleVety(rec), {QStringLiteral("rabat")});
}

bool ZapisVetuDodFakPol(QSqlRecord &DatovyZdroj, const TRec_DodFakPol &rec)
{
    TRec_DodFakPol kopie = rec;
    // The same exception as on reading; dropping it from one side only would make the two
    // directions treat rabat differently.
    return VetaRadku::zapis(DatovyZdroj, PoleVety(kopie), {QStringLiteral("rabat")});
}
