/*
 * Carries dimension-table rows between a dataset and TRec_Cis24, with one column list serving both
 * directions.
 */
#include "records/TRec_Cis24.h"

#include "records/VetaRadku.h"

RowIO::Fields PoleVety(TRec_Cis24 &rec)
{
    // Each kod member has a rozm partner of the same type, so a mix-up such as kodtlo with rozmTlo
    // would compile and go unnoticed.
    return {{QStringLiteral("id"), &rec.id},           {QStringLiteral("tabrozm"), &rec.tabRozm},
            {QStringLiteral("kodtlo"), &rec.kodTlo},   {QStringLiteral("kodsir"), &rec.kodSir},
            {QStringLiteral("koddel"), &rec.kodDel},   {QStringLiteral("rozmtlo"), &rec.rozmTlo},
            {QStringLiteral("rozmsir"), &rec.rozmSir}, {QStringLiteral("rozmdel"), &rec.rozmDel},
            {QStringLiteral("profil"), &rec.profil},   {QStringLiteral("popis"), &rec.popis},
            {QStringLiteral("datum"), &rec.datum},     {QStringLiteral("uziv"), &rec.uziv}};
}

bool NactiVetuCis24(const QSqlRecord &DatovyZdroj, TRec_Cis24 &rec)
{
    // Starting from defaults keeps values of an earlier row out of columns this dataset does not
    // have.
    rec = TRec_Cis24();
    return VetaRadku::nacti(DatovyZdroj, PoleVety(rec));
}

bool ZapisVetuCis24(QSqlRecord &DatovyZdroj, const TRec_Cis24 &rec)
{
    TRec_Cis24 kopie = rec;
    return VetaRadku::zapis(DatovyZdroj, PoleVety(kopie));
}
