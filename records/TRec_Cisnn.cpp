/*
 * Carries rows of the whole-number code lists between a dataset and one common record. No table is
 * named here: the dataset passed in decides which list is read or changed.
 */
#include "records/TRec_Cisnn.h"

#include "records/VetaRadku.h"

RowIO::Fields PoleVety(TRec_Cisnn &rec)
{
    return {{QStringLiteral("id"), &rec.id},
            {QStringLiteral("kod"), &rec.kod},
            {QStringLiteral("obsah"), &rec.obsah},
            {QStringLiteral("datum"), &rec.datum},
            {QStringLiteral("uziv"), &rec.uziv}};
}

bool NactiVetuCisnn(const QSqlRecord &DatovyZdroj, TRec_Cisnn &rec)
{
    rec = TRec_Cisnn();
    return VetaRadku::nacti(DatovyZdroj, PoleVety(rec));
}

bool ZapisVetuCisnn(QSqlRecord &DatovyZdroj, const TRec_Cisnn &rec)
{
    // A copy, since PoleVety cannot take the const rec.
    TRec_Cisnn kopie = rec;
    return VetaRadku::zapis(DatovyZdroj, PoleVety(kopie));
}
