/*
 * Loads and saves entries of the report menu cis17 through the column list of pole(). The key
 * class keeps the numbers, group and name that identify an entry, with its ID and both positions
 * as integers where the full record has text. Its search passes a record to the same Nacti that
 * serves a query's current row, so both routes fill the key alike.
 */
#include "records/TCiselnik17.h"

#include "records/RecordStore.h"
#include "db/Tabulky.h"

void TCiselnik17::Init()
{
    *this = TCiselnik17();
}

RowIO::Fields TCiselnik17::pole()
{
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("skupina"), &skupina},
            {QStringLiteral("por_skup"), &por_skup},
            {QStringLiteral("kod"), &kod},
            {QStringLiteral("nazev"), &nazev},
            {QStringLiteral("por_det"), &por_det},
            {QStringLiteral("expand"), &expand},
            {QStringLiteral("volani"), &volani},
            {QStringLiteral("zapnuto"), &zapnuto},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv}};
}

void TCiselnik17::Nacti(qint64 idx)
{
    if (const auto radek = RecordStore::radekPodleId(Tab_cis17, idx))
        NactiPole(*radek);
    else
        Init();
}

void TCiselnik17::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_cis17, pole(), RowIO::Matching::Strict);
}

void TCiselnik17::Zapis(TTypAkce akce)
{
    RecordStore::orazitkuj(akce, datum, uziv);
    // The ID is kept as text, so it is converted for the write and the number that comes back is
    // stored as text again.
    id = QString::number(
        RecordStore::zapis(RecordStore::vklada(akce), Tab_cis17, RecordStore::idZTextu(id), pole()));
}

void TCiselnik17Klic::Init()
{
    *this = TCiselnik17Klic();
}

void TCiselnik17Klic::Nacti(const QSqlQuery &DatovyZdroj)
{
    // Without a current row the key goes back to its defaults instead of keeping the previous
    // entry.
    if (DatovyZdroj.isValid())
        Nacti(DatovyZdroj.record());
    else
        Init();
}

void TCiselnik17Klic::Nacti(const QSqlRecord &radek)
{
    if (radek.isEmpty()) {
        Init();
        return;
    }
    RowIO::read(radek, Tab_cis17,
                {{QStringLiteral("id"), &id},
                 {QStringLiteral("por_skup"), &por_skup},
                 {QStringLiteral("por_det"), &por_det},
                 {QStringLiteral("skupina"), &skupina},
                 {QStringLiteral("nazev"), &nazev}},
                RowIO::Matching::Strict);
}

void TCiselnik17Klic::Najdi(const SqlPodminka &co, const QString &jak)
{
    RecordStore::najdi(Tab_cis17, {}, co, jak, [this](const QSqlRecord &radek) { Nacti(radek); });
}
