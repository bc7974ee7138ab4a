/*
 * Loads and saves the rows of cis09 through the column list of pole(), and finds their keys.
 * Loading by id ends in NactiPole or, for a missing row, in the defaults. Zapis cleans the numeric
 * texts, stamps the row, writes it and keeps the resulting id.
 */
#include "records/TCiselnik09.h"

#include "records/RecordStore.h"
#include "db/Tabulky.h"

void TCiselnik09::Init()
{
    *this = TCiselnik09();
}

RowIO::Fields TCiselnik09::pole()
{
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("kod"), &kod},
            {QStringLiteral("obsah"), &obsah},
            {QStringLiteral("prijem"), &prijem},
            {QStringLiteral("vydej"), &vydej},
            {QStringLiteral("typ"), &typ},
            {QStringLiteral("pohyb_realizace"), &pohyb_realizace},
            {QStringLiteral("pohyb_prevod"), &pohyb_prevod},
            {QStringLiteral("druh"), &druh},
            {QStringLiteral("okruh"), &okruh},
            {QStringLiteral("pohyb_prijem"), &pohyb_prijem},
            {QStringLiteral("preceneni"), &preceneni},
            {QStringLiteral("kalkulace"), &kalkulace},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv}};
}

void TCiselnik09::Nacti(qint64 idx)
{
    if (const auto radek = RecordStore::radekPodleId(Tab_cis09, idx))
        NactiPole(*radek);
    else
        Init();
}

void TCiselnik09::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_cis09, pole(), RowIO::Matching::Strict);
}

void TCiselnik09::Zapis(TTypAkce akce)
{
    // Each result goes back into its field, since pole() binds the fields themselves; a text
    // cleaned only after the write would not reach the row.
    kod = OcistiCislo(kod);
    prijem = OcistiCislo(prijem);
    vydej = OcistiCislo(vydej);
    typ = OcistiCislo(typ);
    pohyb_realizace = OcistiCislo(pohyb_realizace);
    pohyb_prevod = OcistiCislo(pohyb_prevod);
    druh = OcistiCislo(druh);
    okruh = OcistiCislo(okruh);
    pohyb_prijem = OcistiCislo(pohyb_prijem);
    kalkulace = OcistiCislo(kalkulace);
    RecordStore::orazitkuj(akce, datum, uziv);
    // An insert returns the new identity, which is kept as text so that a later change with this
    // object addresses the same row.
    id = QString::number(
        RecordStore::zapis(RecordStore::vklada(akce), Tab_cis09, RecordStore::idZTextu(id), pole()));
}

void TCiselnik09Klic::Najdi(const SqlPodminka &co, const QString &jak)
{
    najdiV(Tab_cis09, {}, co, jak);
}
