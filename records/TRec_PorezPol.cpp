/*
 * Carries sheet lines, which are log movements, between a dataset and TRec_PorezPol. One column
 * list drives both directions, so a new column needs a member in the record and an entry in that
 * list.
 */
#include "records/TRec_PorezPol.h"

#include "records/VetaRadku.h"

RowIO::Fields PoleVety(TRec_PorezPol &rec)
{
    // The date column is dat_poh here, while the sheet header calls its own dat_pohybu. The three
    // kc_ amounts share the type Money, so the compiler will not notice if two of them are
    // exchanged.
    return {{QStringLiteral("id"), &rec.id},
            {QStringLiteral("porlist"), &rec.porlist},
            {QStringLiteral("manlist"), &rec.manlist},
            {QStringLiteral("dodlist"), &rec.dodlist},
            {QStringLiteral("doklad"), &rec.doklad},
            {QStringLiteral("stredisko"), &rec.stredisko},
            {QStringLiteral("obdobi"), &rec.obdobi},
            {QStringLiteral("pohyb"), &rec.pohyb},
            {QStringLiteral("kalk"), &rec.kalk},
            {QStringLiteral("tabu"), &rec.tabu},
            {QStringLiteral("cvyr"), &rec.cvyr},
            {QStringLiteral("drevina"), &rec.drevina},
            {QStringLiteral("jakost"), &rec.jakost},
            {QStringLiteral("druhkul"), &rec.druhkul},
            {QStringLiteral("prumer"), &rec.prumer},
            {QStringLiteral("delka"), &rec.delka},
            {QStringLiteral("kusy"), &rec.kusy},
            {QStringLiteral("kubiky"), &rec.kubiky},
            {QStringLiteral("kc_dph"), &rec.kc_dph},
            {QStringLiteral("kc_celk"), &rec.kc_celk},
            {QStringLiteral("kc_prodej"), &rec.kc_prodej},
            {QStringLiteral("dat_poh"), &rec.dat_poh},
            {QStringLiteral("ucet_zasob"), &rec.ucet_zasob}};
}

bool NactiVetuPorezPol(const QSqlRecord &DatovyZdroj, TRec_PorezPol &rec)
{
    // Lines are often read one after another into the same record; the reset stops a dodlist or
    // price of one line from appearing on the next.
    rec = TRec_PorezPol();
    return VetaRadku::nacti(DatovyZdroj, PoleVety(rec));
}

bool ZapisVetuPorezPol(QSqlRecord &DatovyZdroj, const TRec_PorezPol &rec)
{
    TRec_PorezPol kopie = rec;
    return VetaRadku::zapis(DatovyZdroj, PoleVety(kopie));
}
