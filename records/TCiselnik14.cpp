/*
 * Moves one permission between table cis14 and a record of text fields. pole() pairs each column
 * with the member holding it, and both reading and writing go through that list, so a new column
 * has to be added there to be loaded and saved. The key class searches the same table and can ask
 * whether cis13 refers to its code.
 */
#include "records/TCiselnik14.h"

#include "db/Dialect.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"

void TCiselnik14::Init()
{
    *this = TCiselnik14();
}

RowIO::Fields TCiselnik14::pole()
{
    // The list holds pointers into this object, so it must not outlive it.
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("kod"), &kod},
            {QStringLiteral("obsah"), &obsah},
            {QStringLiteral("program"), &prog},
            {QStringLiteral("prohlizeni"), &prohlizeni},
            {QStringLiteral("aktualizace"), &aktualizace},
            {QStringLiteral("novy"), &novy},
            {QStringLiteral("zruseni"), &zruseni},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv}};
}

void TCiselnik14::Nacti(qint64 idx)
{
    if (const auto radek = RecordStore::radekPodleId(Tab_cis14, idx))
        NactiPole(*radek);
    else
        Init();
}

void TCiselnik14::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_cis14, pole(), RowIO::Matching::Strict);
}

void TCiselnik14::Zapis(TTypAkce akce)
{
    RecordStore::orazitkuj(akce, datum, uziv);
    id = QString::number(
        RecordStore::zapis(RecordStore::vklada(akce), Tab_cis14, RecordStore::idZTextu(id), pole()));
}

void TCiselnik14Klic::Najdi(const SqlPodminka &co, const QString &jak)
{
    najdiV(Tab_cis14, {}, co, jak);
}

bool TCiselnik14Klic::ExistujeVeSkupine()
{
    // The comparison's wording follows the connection's dialect; kod is passed beside the text,
    // not spliced into it.
    const Dialect dialect = Dialect::of(RecordStore::spojeni());
    return RecordStore::existuje(
        Tab_cis13,
        {QStringLiteral(" where ") + dialect.caseFoldedEquals(QStringLiteral("opravneni")), {kod}});
}
