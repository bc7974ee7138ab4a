/*
 * Carries supplier invoice headers between a dataset and TRec_DodFak, using one column list for
 * both directions.
 */
#include "records/TRec_DodFak.h"

#include "records/VetaRadku.h"

RowIO::Fields PoleVety(TRec_DodFak &rec)
{
    // Names are given in lower case even where the member is not, as with ORGJ and "orgj".
    return {{QStringLiteral("id"), &rec.id},
            {QStringLiteral("cisfa"), &rec.cisfa},
            {QStringLiteral("ico"), &rec.ico},
            {QStringLiteral("orgj"), &rec.ORGJ},
            {QStringLiteral("datum"), &rec.datum},
            {QStringLiteral("pohyb"), &rec.pohyb},
            {QStringLiteral("zakazka"), &rec.zakazka},
            {QStringLiteral("obdobi"), &rec.obdobi},
            {QStringLiteral("stredisko"), &rec.stredisko},
            {QStringLiteral("doklad"), &rec.doklad},
            {QStringLiteral("zapsano"), &rec.zapsano}};
}

bool NactiVetuDodFak(const QSqlRecord &DatovyZdroj, TRec_DodFak &rec)
{
    // After the reset zapsano is false and datum is a null date, which is what a caller sees for
    // columns that were not delivered.
    rec = TRec_DodFak();
    return VetaRadku::nacti(DatovyZdroj, PoleVety(rec));
}

bool ZapisVetuDodFak(QSqlRecord &DatovyZdroj, const TRec_DodFak &rec)
{
    TRec_DodFak kopie = rec;
    return VetaRadku::zapis(DatovyZdroj, PoleVety(kopie));
}
