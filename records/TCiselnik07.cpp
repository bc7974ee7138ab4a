/*
 * Loads and saves the rows of cis07 through the column list of pole(), and finds their keys.
 * Loading by id falls back to the defaults when the row is missing.
 */
#include "records/TCiselnik07.h"

#include "records/RecordStore.h"
#include "db/Tabulky.h"

void TCiselnik07::Init()
{
    *this = TCiselnik07();
}

RowIO::Fields TCiselnik07::pole()
{
    return {{QStringLiteral("id"), &id},         {QStringLiteral("kod"), &kod},
            {QStringLiteral("obsah"), &obsah},   {QStringLiteral("banka"), &banka},
            {QStringLiteral("pred"), &pred},     {QStringLiteral("ucet"), &ucet},
            {QStringLiteral("symbol"), &symbol}, {QStringLiteral("sidlo"), &sidlo},
            {QStringLiteral("datum"), &datum},   {QStringLiteral("uziv"), &uziv}};
}

void TCiselnik07::Nacti(qint64 idx)
{
    if (const auto radek = RecordStore::radekPodleId(Tab_cis07, idx))
        NactiPole(*radek);
    else
        Init();
}

void TCiselnik07::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_cis07, pole(), RowIO::Matching::Strict);
}

void TCiselnik07::Zapis(TTypAkce akce)
{
    // Stamping comes before the write because pole() points at datum and uziv, whose values at
    // that moment are stored.
    RecordStore::orazitkuj(akce, datum, uziv);
    id = QString::number(
        RecordStore::zapis(RecordStore::vklada(akce), Tab_cis07, RecordStore::idZTextu(id), pole()));
}

void TCiselnik07Klic::Najdi(const SqlPodminka &co, const QString &jak)
{
    // The empty second argument adds no filter of its own to the search.
    najdiV(Tab_cis07, {}, co, jak);
}
