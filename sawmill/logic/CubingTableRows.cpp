/*
 * Moves single rows of the cubing tables between TRec_Cis25 and RecordStore. A row that is gone
 * gives nullopt, while one that is found but cannot be converted throws, so a caller can tell the
 * two apart.
 */
#include "sawmill/logic/CubingTableRows.h"

#include "core/VelorError.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"

std::optional<TRec_Cis25> readCubingRow(qint64 id)
{
    const std::optional<QSqlRecord> radek = RecordStore::radekPodleId(Tab_cis25, id);
    if (!radek)
        return std::nullopt;
    TRec_Cis25 veta;
    if (!NactiVetuCis25(*radek, veta))
        throw VelorError(QStringLiteral("Řádku kubírovací tabulky nelze přečíst."));
    return veta;
}

void saveCubingRow(TRec_Cis25 &row, bool insert)
{
    row.id = static_cast<int>(RecordStore::zapis(insert, Tab_cis25, row.id, PoleVety(row)));
}

void deleteCubingRow(qint64 id)
{
    RecordStore::vymaz(Tab_cis25, {QStringLiteral(" where id = ?"), {id}});
}
