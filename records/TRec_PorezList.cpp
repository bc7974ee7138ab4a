/*
 * Carries the header of a cutting or handling sheet between a dataset and TRec_PorezList. PoleVety
 * gives the column list, NactiVetuPorezList fills a cleared record from it, and ZapisVetuPorezList
 * sends a copy of the record back through the same list. Both kinds of sheet share the record,
 * with porlist and manlist as separate numbers.
 */
#include "records/TRec_PorezList.h"

#include "records/VetaRadku.h"

RowIO::Fields PoleVety(TRec_PorezList &rec)
{
    // The seven _s and _b pairs near the end need care when edited: the first four are text and
    // the last three are doubles, so swapping the two halves of a pair still compiles and puts
    // each value in the other's column.
    return {{QStringLiteral("id"), &rec.id},
            {QStringLiteral("porlist"), &rec.porlist},
            {QStringLiteral("manlist"), &rec.manlist},
            {QStringLiteral("stredisko"), &rec.stredisko},
            {QStringLiteral("obdobi"), &rec.obdobi},
            {QStringLiteral("doklad"), &rec.doklad},
            {QStringLiteral("dat_pohybu"), &rec.dat_pohybu},
            {QStringLiteral("druhpor"), &rec.druhpor},
            {QStringLiteral("jakost"), &rec.jakost},
            {QStringLiteral("kura"), &rec.kura},
            {QStringLiteral("pohyb"), &rec.pohyb},
            {QStringLiteral("ucet_zasob"), &rec.ucet_zasob},
            {QStringLiteral("zakazka"), &rec.zakazka},
            {QStringLiteral("pracoviste"), &rec.pracoviste},
            {QStringLiteral("smena"), &rec.smena},
            {QStringLiteral("zpracoval"), &rec.zpracoval},
            {QStringLiteral("kul_drevina"), &rec.kul_drevina},
            {QStringLiteral("kul_cep"), &rec.kul_cep},
            {QStringLiteral("kul_delka"), &rec.kul_delka},
            {QStringLiteral("kul_kc"), &rec.kul_kc},
            {QStringLiteral("rozmkons_s"), &rec.rozmkons_s},
            {QStringLiteral("rozmkons_b"), &rec.rozmkons_b},
            {QStringLiteral("rozmrez_s"), &rec.rozmrez_s},
            {QStringLiteral("rozmrez_b"), &rec.rozmrez_b},
            {QStringLiteral("zavespriz_s"), &rec.zavespriz_s},
            {QStringLiteral("zavespriz_b"), &rec.zavespriz_b},
            {QStringLiteral("zaveszpatk_s"), &rec.zaveszpatk_s},
            {QStringLiteral("zaveszpatk_b"), &rec.zaveszpatk_b},
            {QStringLiteral("planvytez_s"), &rec.planvytez_s},
            {QStringLiteral("planvytez_b"), &rec.planvytez_b},
            {QStringLiteral("skutvytez_s"), &rec.skutvytez_s},
            {QStringLiteral("skutvytez_b"), &rec.skutvytez_b},
            {QStringLiteral("vyrobeno_s"), &rec.vyrobeno_s},
            {QStringLiteral("vyrobeno_b"), &rec.vyrobeno_b},
            {QStringLiteral("datum"), &rec.datum}};
}

bool NactiVetuPorezList(const QSqlRecord &DatovyZdroj, TRec_PorezList &rec)
{
    // When the read fails part way, rec holds the values read so far and defaults for the rest,
    // never a mix with the previous sheet. Callers must check the result before using it.
    rec = TRec_PorezList();
    return VetaRadku::nacti(DatovyZdroj, PoleVety(rec));
}

bool ZapisVetuPorezList(QSqlRecord &DatovyZdroj, const TRec_PorezList &rec)
{
    // The addresses in the list point into kopie, so it has to be a named local that outlasts the
    // call.
    TRec_PorezList kopie = rec;
    return VetaRadku::zapis(DatovyZdroj, PoleVety(kopie));
}
