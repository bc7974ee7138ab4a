/*
 * Serves several code lists of the same shape with one class, the table being named in each call.
 * The object does not remember its table, so a caller must name the same one when loading and
 * saving a row.
 */
#include "records/TCiselnikXX.h"

#include "records/RecordStore.h"

void TCiselnikXX::Init()
{
    *this = TCiselnikXX();
}

RowIO::Fields TCiselnikXX::pole()
{
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("kod"), &kod},
            {QStringLiteral("obsah"), &obsah},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv}};
}

void TCiselnikXX::Nacti(qint64 idx, const QString &tabulka)
{
    // The caller's name is looked up among the described tables first, and the name from the
    // description is what reaches the database.
    const Schema::Table &popis = RowIO::table(tabulka);
    if (const auto radek = RecordStore::radekPodleId(popis.name, idx))
        NactiPole(*radek, popis.name);
    else
        Init();
}

void TCiselnikXX::NactiPole(const QSqlRecord &radek, const QString &tabulka)
{
    RowIO::read(radek, RowIO::table(tabulka), pole(), RowIO::Matching::Strict);
}

void TCiselnikXX::Zapis(TTypAkce akce, const QString &tabulka)
{
    // The stamp precedes the write so that the stored row carries it.
    RecordStore::orazitkuj(akce, datum, uziv);
    id = QString::number(RecordStore::zapis(RecordStore::vklada(akce), RowIO::table(tabulka).name,
                                            RecordStore::idZTextu(id), pole()));
}

void TCiselnikXXKlic::Najdi(const SqlPodminka &co, const QString &jak, const QString &tabulka)
{
    najdiV(RowIO::table(tabulka).name, {}, co, jak);
}
