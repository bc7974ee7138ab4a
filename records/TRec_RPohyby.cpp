/*
 * Moves one row between a QSqlRecord and a TRec_RPohyby by way of a list that pairs column names
 * with the addresses of the struct's members. Reading and writing hand the same list to VetaRadku,
 * which walks the record's columns and looks each one up by name, so a new column is added in one
 * place for both directions. The addresses point into the struct passed to PoleVety, so the list
 * must not outlive it.
 */
#include "records/TRec_RPohyby.h"

#include "records/VetaRadku.h"

RowIO::Fields PoleVety(TRec_RPohyby &rec)
{
    // Keys must be lower case because VetaRadku lower-cases the record's column names before the
    // lookup; the member BOS is therefore listed as bos, and an upper-case key would never match.
    return {{QStringLiteral("id"), &rec.id},
            {QStringLiteral("stredisko"), &rec.stredisko},
            {QStringLiteral("druh"), &rec.druh},
            {QStringLiteral("balik"), &rec.balik},
            {QStringLiteral("ucet_zasob"), &rec.ucet_zasob},
            {QStringLiteral("pohyb"), &rec.pohyb},
            {QStringLiteral("doklad"), &rec.doklad},
            {QStringLiteral("stred_prij"), &rec.stred_prij},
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
            {QStringLiteral("dat_poh"), &rec.dat_poh},
            {QStringLiteral("obdobi"), &rec.obdobi},
            {QStringLiteral("zakazka"), &rec.zakazka},
            {QStringLiteral("kc_nakup"), &rec.kc_nakup},
            {QStringLiteral("kc_prodej"), &rec.kc_prodej},
            {QStringLiteral("kc_rozdil"), &rec.kc_rozdil},
            {QStringLiteral("kc_dph"), &rec.kc_dph},
            {QStringLiteral("kc_sleva"), &rec.kc_sleva},
            {QStringLiteral("dodlist"), &rec.dodlist},
            {QStringLiteral("prijlist"), &rec.prijlist},
            {QStringLiteral("dobropis"), &rec.dobropis},
            {QStringLiteral("datum"), &rec.datum},
            {QStringLiteral("uziv"), &rec.uziv}};
}

bool NactiVetuRPohyby(const QSqlRecord &DatovyZdroj, TRec_RPohyby &rec)
{
    // Without this reset, a field whose column is absent would keep the value of a row read
    // earlier.
    rec = TRec_RPohyby();
    return VetaRadku::nacti(DatovyZdroj, PoleVety(rec));
}

bool ZapisVetuRPohyby(QSqlRecord &DatovyZdroj, const TRec_RPohyby &rec)
{
    // PoleVety takes a non-const record because its pointers also serve reading, so the const
    // input is copied first.
    TRec_RPohyby kopie = rec;
    return VetaRadku::zapis(DatovyZdroj, PoleVety(kopie));
}
