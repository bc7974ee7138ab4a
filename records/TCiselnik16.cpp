/*
 * Loads and saves lines of the movement-to-account map cis16, with every field kept as text. A
 * save first cleans the numeric texts, then stamps the row, then writes it through the list from
 * pole(). The key class reads just three columns of the same table, either from a query's current
 * row or from a record found by its search.
 */
#include "records/TCiselnik16.h"

#include "records/RecordStore.h"
#include "db/Tabulky.h"

void TCiselnik16::Init()
{
    *this = TCiselnik16();
}

RowIO::Fields TCiselnik16::pole()
{
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("pohyb"), &pohyb},
            {QStringLiteral("ucet_zasob"), &ucet_zasob},
            {QStringLiteral("kalkulace"), &kalkulace},
            {QStringLiteral("dph"), &dph},
            {QStringLiteral("pomkod"), &pomkod},
            {QStringLiteral("uctovani"), &uctovani},
            {QStringLiteral("md_typ"), &md_typ},
            {QStringLiteral("md_stredisko"), &md_stredisko},
            {QStringLiteral("md_su"), &md_su},
            {QStringLiteral("md_au"), &md_au},
            {QStringLiteral("md_znamenko"), &md_znamenko},
            {QStringLiteral("dal_typ"), &dal_typ},
            {QStringLiteral("dal_stredisko"), &dal_stredisko},
            {QStringLiteral("dal_su"), &dal_su},
            {QStringLiteral("dal_au"), &dal_au},
            {QStringLiteral("dal_znamenko"), &dal_znamenko},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv}};
}

void TCiselnik16::Nacti(qint64 idx)
{
    if (const auto radek = RecordStore::radekPodleId(Tab_cis16, idx))
        NactiPole(*radek);
    else
        Init();
}

void TCiselnik16::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_cis16, pole(), RowIO::Matching::Strict);
}

void TCiselnik16::Zapis(TTypAkce akce)
{
    // The numeric texts are cleaned in the members themselves, so the object shows the cleaned
    // values after the save. It must happen before the write, which takes them through pole();
    // kalkulace, the two types and the two signs go in as they are.
    pohyb = OcistiCislo(pohyb);
    ucet_zasob = OcistiCislo(ucet_zasob);
    dph = OcistiCislo(dph);
    pomkod = OcistiCislo(pomkod);
    uctovani = OcistiCislo(uctovani);
    md_stredisko = OcistiCislo(md_stredisko);
    md_su = OcistiCislo(md_su);
    md_au = OcistiCislo(md_au);
    dal_stredisko = OcistiCislo(dal_stredisko);
    dal_su = OcistiCislo(dal_su);
    dal_au = OcistiCislo(dal_au);
    RecordStore::orazitkuj(akce, datum, uziv);
    id = QString::number(
        RecordStore::zapis(RecordStore::vklada(akce), Tab_cis16, RecordStore::idZTextu(id), pole()));
}

void TCiselnik16Klic::Init()
{
    *this = TCiselnik16Klic();
}

void TCiselnik16Klic::Nacti(const QSqlQuery &DatovyZdroj)
{
    // A query that has just been executed stands before its first row and is not valid, so the
    // caller must have moved it onto a row or the key is reset.
    if (DatovyZdroj.isValid())
        Nacti(DatovyZdroj.record());
    else
        Init();
}

void TCiselnik16Klic::Nacti(const QSqlRecord &radek)
{
    // Empty means a record without columns; a row whose values are all null still goes on to the
    // read.
    if (radek.isEmpty()) {
        Init();
        return;
    }
    RowIO::read(
        radek, Tab_cis16,
        {{QStringLiteral("id"), &id}, {QStringLiteral("pohyb"), &pohyb}, {QStringLiteral("pomkod"), &pomkod}},
        RowIO::Matching::Strict);
}

void TCiselnik16Klic::Najdi(const SqlPodminka &co, const QString &jak)
{
    RecordStore::najdi(Tab_cis16, {}, co, jak, [this](const QSqlRecord &radek) { Nacti(radek); });
}
