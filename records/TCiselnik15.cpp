/*
 * Loads one row of the document list cis15 into text members, resets them, or writes them back.
 * Reading and writing share the column list from pole(), which points at the members themselves.
 * The key class only runs the positioning search on the same table.
 */
#include "records/TCiselnik15.h"

#include "records/RecordStore.h"
#include "db/Tabulky.h"

// Assigning a fresh object runs the member initialisers again, so datum and uziv are taken anew as
// well.
void TCiselnik15::Init()
{
    *this = TCiselnik15();
}

RowIO::Fields TCiselnik15::pole()
{
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("kod"), &kod},
            {QStringLiteral("obsah"), &obsah},
            {QStringLiteral("soubor"), &soubor},
            {QStringLiteral("p1"), &p1},
            {QStringLiteral("p2"), &p2},
            {QStringLiteral("p3"), &p3},
            {QStringLiteral("p4"), &p4},
            {QStringLiteral("p5"), &p5},
            {QStringLiteral("p6"), &p6},
            {QStringLiteral("p7"), &p7},
            {QStringLiteral("p8"), &p8},
            {QStringLiteral("p8_typprotokolu"), &p8_typProtokolu},
            {QStringLiteral("p9"), &p9},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv}};
}

void TCiselnik15::Nacti(qint64 idx)
{
    if (const auto radek = RecordStore::radekPodleId(Tab_cis15, idx))
        NactiPole(*radek);
    else
        Init();
}

void TCiselnik15::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_cis15, pole(), RowIO::Matching::Strict);
}

void TCiselnik15::Zapis(TTypAkce akce)
{
    // Stamping has to come before the write, because the writer gets datum and uziv through
    // pole().
    RecordStore::orazitkuj(akce, datum, uziv);
    id = QString::number(
        RecordStore::zapis(RecordStore::vklada(akce), Tab_cis15, RecordStore::idZTextu(id), pole()));
}

void TCiselnik15Klic::Najdi(const SqlPodminka &co, const QString &jak)
{
    najdiV(Tab_cis15, {}, co, jak);
}
