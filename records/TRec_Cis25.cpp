/*
 * Carries cubing-table rows between a dataset and TRec_Cis25; the record has no datum or uziv, so
 * neither is set on writing.
 */
#include "records/TRec_Cis25.h"

#include "records/VetaRadku.h"

RowIO::Fields PoleVety(TRec_Cis25 &rec)
{
    return {{QStringLiteral("id"), &rec.id},       {QStringLiteral("drevina"), &rec.drevina},
            {QStringLiteral("druh"), &rec.druh},   {QStringLiteral("tabu"), &rec.tabu},
            {QStringLiteral("kura"), &rec.kura},   {QStringLiteral("prumer"), &rec.prumer},
            {QStringLiteral("delka"), &rec.delka}, {QStringLiteral("kubiky"), &rec.kubiky}};
}

bool NactiVetuCis25(const QSqlRecord &DatovyZdroj, TRec_Cis25 &rec)
{
    // A record reused in a loop would otherwise carry prumer or kubiky over from the row before
    // when a column is absent.
    rec = TRec_Cis25();
    return VetaRadku::nacti(DatovyZdroj, PoleVety(rec));
}

bool ZapisVetuCis25(QSqlRecord &DatovyZdroj, const TRec_Cis25 &rec)
{
    TRec_Cis25 kopie = rec;
    return VetaRadku::zapis(DatovyZdroj, PoleVety(kopie));
}
