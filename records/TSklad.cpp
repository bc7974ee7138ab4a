/*
 * Loads and saves a stock card through the column list of pole(), and loads the shorter key of the
 * stock list through a list of its own. Both reads are strict, and the key falls back to its
 * defaults when there is no row.
 */
#include "records/TSklad.h"

#include "records/RecordStore.h"
#include "db/Tabulky.h"

RowIO::Fields TSklad::pole()
{
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("stredisko"), &stredisko},
            {QStringLiteral("cvyr"), &cvyr},
            {QStringLiteral("ucet_zasob"), &ucet_zasob},
            {QStringLiteral("mnoz"), &mnoz},
            {QStringLiteral("cena"), &cena},
            {QStringLiteral("kc_sklad"), &kc_sklad},
            {QStringLiteral("dat_poh"), &dat_poh},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv}};
}

void TSklad::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_sklad, pole(), RowIO::Matching::Strict);
}

void TSklad::Zapis(TTypAkce akce)
{
    // The stamp must come before the save, because pole() hands out pointers to datum and uziv and
    // the save takes whatever they hold then.
    RecordStore::orazitkuj(akce, datum, uziv);
    // Keeping the returned id lets a later change address the card just inserted.
    id = RecordStore::zapis(RecordStore::vklada(akce), Tab_sklad, id, pole());
}

void TSkladKlic::Init()
{
    *this = TSkladKlic();
}

void TSkladKlic::Nacti(const QSqlQuery &DatovyZdroj)
{
    // A query not standing on a row can still return a record with column names, which the isEmpty
    // test below would let through.
    if (DatovyZdroj.isValid())
        Nacti(DatovyZdroj.record());
    else
        Init();
}

void TSkladKlic::Nacti(const QSqlRecord &radek)
{
    if (radek.isEmpty()) {
        Init();
        return;
    }
    RowIO::read(radek, Tab_sklad,
                {{QStringLiteral("id"), &id},
                 {QStringLiteral("cvyr"), &cvyr},
                 {QStringLiteral("ucet_zasob"), &ucet_zasob},
                 {QStringLiteral("dat_poh"), &dat_poh}},
                RowIO::Matching::Strict);
}
