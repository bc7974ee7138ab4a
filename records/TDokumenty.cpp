/*
 * Stores and fetches archived documents in table dokumenty, with the contents held as bytes.
 * Loading reports whether the row exists, and saving adds a row each time.
 */
#include "records/TDokumenty.h"

#include "records/RecordStore.h"
#include "db/Tabulky.h"

RowIO::Fields TDokumenty::pole()
{
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("dodlist"), &dodlist},
            {QStringLiteral("dokument"), &dokument},
            {QStringLiteral("obsah"), &obsah},
            {QStringLiteral("celytext"), &celytext},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv}};
}

bool TDokumenty::Nacti(qint64 idx)
{
    const auto radek = RecordStore::radekPodleId(Tab_dokumenty, idx);
    // No Init here: a missing row leaves the previous document in the members, so callers must
    // check the result.
    if (radek)
        NactiPole(*radek);
    return radek.has_value();
}

void TDokumenty::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_dokumenty, pole(), RowIO::Matching::Tolerant);
}

void TDokumenty::Zapis(TTypAkce akce)
{
    RecordStore::orazitkuj(akce, datum, uziv);
    // The insert flag is fixed and akce decides only the stamp; id then names the new row, not the
    // one loaded.
    id = RecordStore::zapis(true, Tab_dokumenty, 0, pole());
}
