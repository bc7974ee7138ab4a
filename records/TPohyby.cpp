/*
 * Reads and writes movements in the table pohyby, one at a time through Zapis or many together
 * through VlozNove, and keeps the short key of their list. Both ways of writing stamp the date and
 * user first and take the columns from pole(). The key is loaded from a query, a record or a
 * search, each passing through the Nacti that takes a record.
 */
#include "records/TPohyby.h"

#include "db/Tabulky.h"

void TPohyby::Init()
{
    *this = TPohyby();
}

RowIO::Fields TPohyby::pole()
{
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("doklad"), &doklad},
            {QStringLiteral("poradi"), &poradi},
            {QStringLiteral("druh"), &druh},
            {QStringLiteral("polozka"), &polozka},
            {QStringLiteral("komponenta"), &komponenta},
            {QStringLiteral("stredisko"), &stredisko},
            {QStringLiteral("stred_prij"), &stred_prij},
            {QStringLiteral("dodlist"), &dodlist},
            {QStringLiteral("zakazka"), &zakazka},
            {QStringLiteral("obdobi"), &obdobi},
            {QStringLiteral("pohyb"), &pohyb},
            {QStringLiteral("dat_poh"), &dat_poh},
            {QStringLiteral("d_ico"), &d_ico},
            {QStringLiteral("d_orgj"), &d_orgj},
            {QStringLiteral("d_doklad"), &d_doklad},
            {QStringLiteral("cvyr"), &cvyr},
            {QStringLiteral("ucet_zasob"), &ucet_zasob},
            {QStringLiteral("mnoz"), &mnoz},
            {QStringLiteral("kc_jedn"), &kc_jedn},
            {QStringLiteral("kc_nakup"), &kc_nakup},
            {QStringLiteral("kc_prodej"), &kc_prodej},
            {QStringLiteral("kc_dph"), &kc_dph},
            {QStringLiteral("kc_sleva"), &kc_sleva},
            {QStringLiteral("kc_rozdil"), &kc_rozdil},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv}};
}

void TPohyby::NactiPole(const QSqlRecord &radek)
{
    // Columns that the row lacks are passed over and their fields keep what they held.
    RowIO::read(radek, Tab_pohyby, pole(), RowIO::Matching::Tolerant);
}

void TPohyby::Zapis(TTypAkce akce)
{
    RecordStore::orazitkuj(akce, datum, uziv);
    // The id returned by the write is kept, so a later change goes to that row.
    id = RecordStore::zapis(RecordStore::vklada(akce), Tab_pohyby, id, pole());
}

// Treats each movement as new, whatever id it carries, and changes the caller's objects by
// stamping them.
void TPohyby::VlozNove(std::vector<TPohyby> &pohyby)
{
    std::vector<RowIO::Fields> radky;
    // Only the list of columns is reserved here; its entries point into pohyby, which must keep
    // its size until the insert is done.
    radky.reserve(pohyby.size());
    for (TPohyby &pohyb : pohyby) {
        RecordStore::orazitkuj(AkceNew, pohyb.datum, pohyb.uziv);
        radky.push_back(pohyb.pole());
    }
    RowIO::insertMany(RecordStore::spojeni(), RowIO::table(Tab_pohyby), radky, RowIO::Matching::Strict);
}

void TPohybyKlic::Init()
{
    *this = TPohybyKlic();
}

void TPohybyKlic::Nacti(const QSqlQuery &DatovyZdroj)
{
    // Without a current row the key is emptied, so that it does not go on naming the movement
    // loaded before.
    if (DatovyZdroj.isValid())
        Nacti(DatovyZdroj.record());
    else
        Init();
}

void TPohybyKlic::Nacti(const QSqlRecord &radek)
{
    if (radek.isEmpty()) {
        Init();
        return;
    }
    RowIO::read(radek, Tab_pohyby,
                {{QStringLiteral("id"), &id},
                 {QStringLiteral("cvyr"), &cvyr},
                 {QStringLiteral("dodlist"), &dodlist},
                 {QStringLiteral("obdobi"), &obdobi},
                 {QStringLiteral("pohyb"), &pohyb}},
                RowIO::Matching::Strict);
}

void TPohybyKlic::Najdi(const SqlPodminka &podm, const SqlPodminka &co, const QString &jak)
{
    // The list's own filter podm goes along with the search condition co, and the row found
    // replaces this key.
    RecordStore::najdi(Tab_pohyby, podm, co, jak, [this](const QSqlRecord &radek) { Nacti(radek); });
}
