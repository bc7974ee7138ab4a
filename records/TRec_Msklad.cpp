/*
 * Carries log stock rows between a dataset and TRec_Msklad. Values pass through as they stand, and
 * nothing here relates one column to another.
 */
#include "records/TRec_Msklad.h"

#include "records/VetaRadku.h"

RowIO::Fields PoleVety(TRec_Msklad &rec)
{
    // The amounts kubiky, cena and kc_celk are independent entries. Code that changes kubiky from
    // 2 to 3 must set kc_celk itself, or the old total is written beside the new volume.
    return {{QStringLiteral("id"), &rec.id},
            {QStringLiteral("stredisko"), &rec.stredisko},
            {QStringLiteral("ucet_zasob"), &rec.ucet_zasob},
            {QStringLiteral("drevina"), &rec.drevina},
            {QStringLiteral("jakost"), &rec.jakost},
            {QStringLiteral("druhkul"), &rec.druhkul},
            {QStringLiteral("prumer"), &rec.prumer},
            {QStringLiteral("delka"), &rec.delka},
            {QStringLiteral("cvyr"), &rec.cvyr},
            {QStringLiteral("kusy"), &rec.kusy},
            {QStringLiteral("kubiky"), &rec.kubiky},
            {QStringLiteral("cena"), &rec.cena},
            {QStringLiteral("kc_celk"), &rec.kc_celk},
            {QStringLiteral("datum"), &rec.datum},
            {QStringLiteral("uziv"), &rec.uziv}};
}

bool NactiVetuMsklad(const QSqlRecord &DatovyZdroj, TRec_Msklad &rec)
{
    // Clears stock figures of an earlier row, which would otherwise survive where a column is
    // absent.
    rec = TRec_Msklad();
    return VetaRadku::nacti(DatovyZdroj, PoleVety(rec));
}

bool ZapisVetuMsklad(QSqlRecord &DatovyZdroj, const TRec_Msklad &rec)
{
    TRec_Msklad kopie = rec;
    return VetaRadku::zapis(DatovyZdroj, PoleVety(kopie));
}
