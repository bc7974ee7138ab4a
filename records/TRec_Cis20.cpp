/*
 * Moves a sawn-timber product between a dataset row and a plain record. PoleVety pairs column
 * names with member addresses, and both directions use that one list, so a member left out of it
 * is neither read nor written.
 */
#include "records/TRec_Cis20.h"

#include "records/VetaRadku.h"

RowIO::Fields PoleVety(TRec_Cis20 &rec)
{
    return {{QStringLiteral("id"), &rec.id},
            {QStringLiteral("kod"), &rec.kod},
            {QStringLiteral("nazev"), &rec.nazev},
            {QStringLiteral("vyrobek"), &rec.vyrobek},
            {QStringLiteral("zmvyrobek"), &rec.zmvyrobek},
            {QStringLiteral("bos"), &rec.BOS},
            {QStringLiteral("omit"), &rec.omit},
            {QStringLiteral("tabrozm"), &rec.tabRozm},
            {QStringLiteral("datum"), &rec.datum},
            {QStringLiteral("uziv"), &rec.uziv},
            {QStringLiteral("zmvyr_poh"), &rec.zmvyr_poh},
            {QStringLiteral("zmvyr_v1"), &rec.zmvyr_v1},
            {QStringLiteral("zmvyr_v2"), &rec.zmvyr_v2},
            {QStringLiteral("zmvyr_v3"), &rec.zmvyr_v3}};
}

bool NactiVetuCis20(const QSqlRecord &DatovyZdroj, TRec_Cis20 &rec)
{
    // Without the reset, a column the dataset lacks would leave the previous row's value in rec.
    rec = TRec_Cis20();
    return VetaRadku::nacti(DatovyZdroj, PoleVety(rec));
}

bool ZapisVetuCis20(QSqlRecord &DatovyZdroj, const TRec_Cis20 &rec)
{
    // PoleVety needs a record it can point into for changing, which the const rec is not; the copy
    // must live until zapis returns.
    TRec_Cis20 kopie = rec;
    return VetaRadku::zapis(DatovyZdroj, PoleVety(kopie));
}
