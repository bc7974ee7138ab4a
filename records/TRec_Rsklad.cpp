/*
 * Fills a TRec_Rsklad from a dataset row and puts one back into an edit buffer, both through the
 * pointer list that PoleVety builds. Matching goes by column name, so the order of the dataset's
 * columns has no effect, and a column without an entry is passed over without an error.
 */
#include "records/TRec_Rsklad.h"

#include "records/VetaRadku.h"

RowIO::Fields PoleVety(TRec_Rsklad &rec)
{
    return {{QStringLiteral("id"), &rec.id},
            {QStringLiteral("stredisko"), &rec.stredisko},
            {QStringLiteral("balik"), &rec.balik},
            {QStringLiteral("ucet_zasob"), &rec.ucet_zasob},
            {QStringLiteral("drevina"), &rec.drevina},
            {QStringLiteral("jakost"), &rec.jakost},
            {QStringLiteral("druhr"), &rec.druhr},
            {QStringLiteral("bos"), &rec.BOS},
            {QStringLiteral("omit"), &rec.omit},
            {QStringLiteral("rozmtlo"), &rec.rozmtlo},
            {QStringLiteral("rozmsir"), &rec.rozmsir},
            {QStringLiteral("rozmdel"), &rec.rozmdel},
            {QStringLiteral("kusy"), &rec.kusy},
            {QStringLiteral("kubiky"), &rec.kubiky},
            {QStringLiteral("cvyr"), &rec.cvyr},
            {QStringLiteral("zakazka"), &rec.zakazka},
            {QStringLiteral("kc_nakup"), &rec.kc_nakup},
            {QStringLiteral("kc_prodej"), &rec.kc_prodej},
            {QStringLiteral("datum"), &rec.datum},
            {QStringLiteral("uziv"), &rec.uziv}};
}

bool NactiVetuRsklad(const QSqlRecord &DatovyZdroj, TRec_Rsklad &rec)
{
    // A dataset that selects only some columns leaves the other fields at their defaults, for
    // example kusy at 0.
    rec = TRec_Rsklad();
    return VetaRadku::nacti(DatovyZdroj, PoleVety(rec));
}

bool ZapisVetuRsklad(QSqlRecord &DatovyZdroj, const TRec_Rsklad &rec)
{
    // The list points into this copy, which has to live until zapis returns.
    TRec_Rsklad kopie = rec;
    return VetaRadku::zapis(DatovyZdroj, PoleVety(kopie));
}
