/*
 * Carries a version row between a QSqlRecord and TRec_Verze, with one name-to-member list used for
 * both directions.
 */
#include "records/TRec_Verze.h"

#include "records/VetaRadku.h"

RowIO::Fields PoleVety(TRec_Verze &rec)
{
    // VersNr and the four numbers are separate columns, and nothing here derives one from the
    // other, so whoever fills the record must keep them in step.
    return {{QStringLiteral("id"), &rec.id},
            {QStringLiteral("versnr"), &rec.VersNr},
            {QStringLiteral("versnrmajor"), &rec.VersNrMajor},
            {QStringLiteral("versnrminor"), &rec.VersNrMinor},
            {QStringLiteral("versnrrelease"), &rec.VersNrRelease},
            {QStringLiteral("versnrbuild"), &rec.VersNrBuild},
            {QStringLiteral("versdate"), &rec.VersDate}};
}

bool NactiVetuVerze(const QSqlRecord &DatovyZdroj, TRec_Verze &rec)
{
    rec = TRec_Verze();
    return VetaRadku::nacti(DatovyZdroj, PoleVety(rec));
}

bool ZapisVetuVerze(QSqlRecord &DatovyZdroj, const TRec_Verze &rec)
{
    TRec_Verze kopie = rec;
    return VetaRadku::zapis(DatovyZdroj, PoleVety(kopie));
}
