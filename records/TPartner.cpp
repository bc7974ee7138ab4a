/*
 * Loads and saves partners in the table partneri and keeps the short key of the partner list.
 * TPartner reads and writes through the column list in pole(), tolerantly when reading, so that
 * rows of a different shape can be loaded. TPartnerKlic is filled from a query, a record or a
 * search, all of which end in the same Nacti, and its ico and orgj then serve to look for the
 * partner's orders.
 */
#include "records/TPartner.h"

#include "db/Tabulky.h"

void TPartner::Init()
{
    *this = TPartner();
}

RowIO::Fields TPartner::pole()
{
    // The list holds addresses of this object's members, so it must not outlive the object. The
    // true at platcedph marks a column the table may lack.
    RowIO::Fields fields{{QStringLiteral("id"), &id},
                         {QStringLiteral("ico"), &ico},
                         {QStringLiteral("orgj"), &orgj},
                         {QStringLiteral("drc"), &drc},
                         {QStringLiteral("drc_s"), &drc_s},
                         {QStringLiteral("zkratka"), &zkratka},
                         {QStringLiteral("nazev1"), &nazev1},
                         {QStringLiteral("nazev2"), &nazev2},
                         {QStringLiteral("ulice"), &ulice},
                         {QStringLiteral("psc"), &psc},
                         {QStringLiteral("mesto"), &mesto},
                         {QStringLiteral("zeme"), &zeme},
                         {QStringLiteral("b_kod"), &b_kod},
                         {QStringLiteral("b_pred"), &b_pred},
                         {QStringLiteral("b_ucet"), &b_ucet},
                         {QStringLiteral("b_symbol"), &b_symbol},
                         {QStringLiteral("b_sidlo"), &b_sidlo},
                         {QStringLiteral("splat"), &splat},
                         {QStringLiteral("typs"), &typs},
                         {QStringLiteral("sleva"), &sleva},
                         {QStringLiteral("jmeno"), &jmeno},
                         {QStringLiteral("prijmeni"), &prijmeni},
                         {QStringLiteral("titul"), &titul},
                         {QStringLiteral("funkce"), &funkce},
                         {QStringLiteral("tel"), &tel},
                         {QStringLiteral("tel_mob"), &tel_mob},
                         {QStringLiteral("email"), &email},
                         {QStringLiteral("www"), &www},
                         {QStringLiteral("jine_s"), &jine_s},
                         {QStringLiteral("kategorie"), &kategorie},
                         {QStringLiteral("vazba"), &vazba},
                         {QStringLiteral("pozn"), &pozn},
                         {QStringLiteral("platcedph"), &platceDPH, true},
                         {QStringLiteral("datum"), &datum},
                         {QStringLiteral("uziv"), &uziv}};
    return fields;
}

void TPartner::Nacti(qint64 idx)
{
    // The id is the row's identity, not the partner's ICO. When no row has it, the object is
    // emptied and its id is 0 again.
    if (const auto radek = RecordStore::radekPodleId(Tab_partneri, idx))
        NactiPole(*radek);
    else
        Init();
}

void TPartner::NactiPole(const QSqlRecord &radek)
{
    // A field whose column is missing keeps the value it had, so an object used for several rows
    // needs Init between them if the old values must not carry over.
    RowIO::read(radek, Tab_partneri, pole(), RowIO::Matching::Tolerant);
}

void TPartner::Zapis(TTypAkce akce)
{
    // The stamp has to precede the write, which takes datum and uziv from the members.
    RecordStore::orazitkuj(akce, datum, uziv);
    id = RecordStore::zapis(RecordStore::vklada(akce), Tab_partneri, id, pole());
}

void TPartnerKlic::Init()
{
    *this = TPartnerKlic();
}

void TPartnerKlic::Nacti(const QSqlQuery &DatovyZdroj)
{
    if (DatovyZdroj.isValid())
        Nacti(DatovyZdroj.record());
    else
        Init();
}

void TPartnerKlic::Nacti(const QSqlRecord &radek)
{
    // A record without fields empties the key, so the previous partner does not stay selected.
    if (radek.isEmpty()) {
        Init();
        return;
    }
    RowIO::read(radek, Tab_partneri,
                {{QStringLiteral("id"), &id},
                 {QStringLiteral("ico"), &ico},
                 {QStringLiteral("orgj"), &orgj},
                 {QStringLiteral("nazev1"), &nazev1},
                 {QStringLiteral("zkratka"), &zkratka},
                 {QStringLiteral("mesto"), &mesto}},
                RowIO::Matching::Strict);
}

void TPartnerKlic::Najdi(const SqlPodminka &co, const QString &jak)
{
    // The empty first condition means that the search runs without a filter of the list. The row
    // found is handed to the callback, which loads it into this key.
    RecordStore::najdi(Tab_partneri, {}, co, jak, [this](const QSqlRecord &radek) { Nacti(radek); });
}

bool TPartnerKlic::ExistujiZakazky()
{
    // Orders refer to a partner by the pair ICO and ORGJ, not by id, so the key must be loaded
    // before this is called; a key fresh from Init would ask about orders with 0 and 0.
    return RecordStore::existuje(Tab_zakazky, {QStringLiteral(" where ICO = ? and ORGJ = ?"), {ico, orgj}});
}
