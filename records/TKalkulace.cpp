/*
 * Moves calculations between the table kalkulace and memory, as a whole row in TKalkulace or as
 * the short key of a list in TKalkulaceKlic. The whole row is read and written through the one
 * column list in pole(). The key's loading from a query and its search both end in the Nacti that
 * takes a record.
 */
#include "records/TKalkulace.h"

#include "db/Tabulky.h"

void TKalkulace::Init()
{
    *this = TKalkulace();
}

RowIO::Fields TKalkulace::pole()
{
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("stredisko"), &stredisko},
            {QStringLiteral("kalkulace"), &kalkulace},
            {QStringLiteral("nazev"), &nazev},
            {QStringLiteral("ucetni_kalkulace"), &ucetni_kalkulace},
            {QStringLiteral("kc_vyrobni"), &kc_vyrobni},
            {QStringLiteral("kc_naklady"), &kc_naklady},
            {QStringLiteral("kc_vysledek"), &kc_vysledek},
            {QStringLiteral("kc_plan"), &kc_plan},
            {QStringLiteral("mnoz"), &mnoz},
            {QStringLiteral("koeficient"), &koeficient},
            {QStringLiteral("specifikace"), &specifikace},
            {QStringLiteral("vykon"), &vykon},
            {QStringLiteral("ucet_md_su"), &ucet_md_su},
            {QStringLiteral("ucet_md_au"), &ucet_md_au},
            {QStringLiteral("ucet_dal_su"), &ucet_dal_su},
            {QStringLiteral("ucet_dal_au"), &ucet_dal_au},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv}};
}

void TKalkulace::Nacti(qint64 idx)
{
    // An id without a row empties the object, so no earlier calculation stays in it.
    if (const auto radek = RecordStore::radekPodleId(Tab_kalkulace, idx))
        NactiPole(*radek);
    else
        Init();
}

void TKalkulace::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_kalkulace, pole(), RowIO::Matching::Strict);
}

void TKalkulace::Zapis(TTypAkce akce)
{
    // The stamp comes before the write because datum and uziv are among the saved columns.
    RecordStore::orazitkuj(akce, datum, uziv);
    id = RecordStore::zapis(RecordStore::vklada(akce), Tab_kalkulace, id, pole());
}

void TKalkulaceKlic::Init()
{
    *this = TKalkulaceKlic();
}

void TKalkulaceKlic::Nacti(const QSqlQuery &DatovyZdroj)
{
    // A query that does not stand on a row empties the key.
    if (DatovyZdroj.isValid())
        Nacti(DatovyZdroj.record());
    else
        Init();
}

void TKalkulaceKlic::Nacti(const QSqlRecord &radek)
{
    if (radek.isEmpty()) {
        Init();
        return;
    }
    // Strict matching expects all three columns, so a query that feeds the list has to select
    // them.
    RowIO::read(radek, Tab_kalkulace,
                {{QStringLiteral("id"), &id},
                 {QStringLiteral("kalkulace"), &kalkulace},
                 {QStringLiteral("nazev"), &nazev}},
                RowIO::Matching::Strict);
}

void TKalkulaceKlic::Najdi(const SqlPodminka &podm, const SqlPodminka &co, const QString &jak)
{
    RecordStore::najdi(Tab_kalkulace, podm, co, jak, [this](const QSqlRecord &radek) { Nacti(radek); });
}
