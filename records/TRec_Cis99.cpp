/*
 * Carries rows of the shared code-list table between a dataset and TRec_Cis99.
 */
#include "records/TRec_Cis99.h"

#include "records/VetaRadku.h"

RowIO::Fields PoleVety(TRec_Cis99 &rec)
{
    // The table holds many lists, so ciselnik travels with kodcis: the code alone does not tell
    // which list a row belongs to.
    return {{QStringLiteral("id"), &rec.id},         {QStringLiteral("ciselnik"), &rec.ciselnik},
            {QStringLiteral("kodcis"), &rec.kodcis}, {QStringLiteral("obsah"), &rec.obsah},
            {QStringLiteral("popis"), &rec.popis},   {QStringLiteral("datum"), &rec.datum}};
}

bool NactiVetuCis99(const QSqlRecord &DatovyZdroj, TRec_Cis99 &rec)
{
    rec = TRec_Cis99();
    return VetaRadku::nacti(DatovyZdroj, PoleVety(rec));
}

bool ZapisVetuCis99(QSqlRecord &DatovyZdroj, const TRec_Cis99 &rec)
{
    // The copy supplies the non-const members whose addresses PoleVety hands out.
    TRec_Cis99 kopie = rec;
    return VetaRadku::zapis(DatovyZdroj, PoleVety(kopie));
}
