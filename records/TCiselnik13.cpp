/*
 * Loads and saves permission groups, whose header and permissions share the table cis13. Nacti
 * tells the two kinds of row apart by obsah, while deletions tell them apart by opravneni. Zapis
 * replaces the permission rows around a write of the header, using the same ZapisPole for both
 * kinds. The key class finds groups, checks whether users have them and removes their permissions.
 */
#include "records/TCiselnik13.h"

#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"

namespace
{
// Every row of the group but its header row.
const QString PermissionRows = QStringLiteral(" where KOD = ? and not (OPRAVNENI = '')");

QString permissionName(const QString &kod)
{
    // An unknown code gives an empty name, not an error.
    return Sql::value(RecordStore::spojeni(),
                      QStringLiteral("select obsah from ") + Tab_cis14 + QStringLiteral(" where kod = ?"),
                      {kod})
        .toString();
}
} // namespace

void TCiselnik13::Init()
{
    *this = TCiselnik13();
}

RowIO::Fields TCiselnik13::pole()
{
    return {{QStringLiteral("id"), &id},       {QStringLiteral("kod"), &kod},
            {QStringLiteral("obsah"), &obsah}, {QStringLiteral("opravneni"), &opravneni},
            {QStringLiteral("datum"), &datum}, {QStringLiteral("uziv"), &uziv}};
}

void TCiselnik13::Nacti(qint64 idx)
{
    if (const auto radek = RecordStore::radekPodleId(Tab_cis13, idx))
        NactiPole(*radek);
    else
        Init();
}

void TCiselnik13::Nacti(const QString &kodx, std::vector<TOpravneniSkupiny> &polozky)
{
    QSqlQuery rows = Sql::exec(
        RecordStore::spojeni(),
        QStringLiteral("select * from ") + Tab_cis13 + QStringLiteral(" where KOD = ? order by ID"), {kodx});
    // All rows are taken out and the query finished first, because permissionName runs another
    // query on the same connection for each permission.
    std::vector<QSqlRecord> records;
    while (rows.next())
        records.push_back(rows.record());
    rows.finish();
    if (records.empty()) {
        Init();
        return;
    }
    for (const QSqlRecord &record : records) {
        // A filled obsah marks the header, which goes into this object's fields; the other rows
        // become entries of polozky in the order of their ID.
        if (!record.value(QStringLiteral("obsah")).toString().isEmpty()) {
            NactiPole(record);
            continue;
        }
        TOpravneniSkupiny polozka;
        polozka.opravneni = record.value(QStringLiteral("opravneni")).toString();
        polozka.popis = permissionName(polozka.opravneni);
        RowIO::read(record, Tab_cis13,
                    {{QStringLiteral("datum"), &polozka.datum}, {QStringLiteral("uziv"), &polozka.uziv}},
                    RowIO::Matching::Strict);
        polozky.push_back(polozka);
    }
}

void TCiselnik13::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_cis13, pole(), RowIO::Matching::Strict);
}

void TCiselnik13::Zapis(const std::vector<TOpravneniSkupiny> &polozky, TTypAkce akce)
{
    // ZapisPole does not stamp, so it happens here, and before the loop that passes datum and uziv
    // on to new permissions.
    RecordStore::orazitkuj(akce, datum, uziv);
    // The header row survives this deletion, so an update by id still finds it.
    RecordStore::vymaz(Tab_cis13, {PermissionRows, {kod}});
    ZapisPole(akce);
    for (const TOpravneniSkupiny &polozka : polozky) {
        // A fresh object keeps obsah empty, which is what makes the row a permission when it is
        // loaded again.
        TCiselnik13 radek;
        radek.kod = kod;
        radek.opravneni = polozka.opravneni;
        // An entry that already has a date keeps its date and user; a new one takes the header's.
        const bool drivejsi = !polozka.datum.isEmpty();
        radek.datum = drivejsi ? polozka.datum : datum;
        radek.uziv = drivejsi ? polozka.uziv : uziv;
        radek.ZapisPole(AkceNew);
    }
}

void TCiselnik13::ZapisPole(TTypAkce akce)
{
    id = QString::number(
        RecordStore::zapis(RecordStore::vklada(akce), Tab_cis13, RecordStore::idZTextu(id), pole()));
}

void TCiselnik13Klic::Najdi(const SqlPodminka &co, const QString &jak)
{
    najdiV(Tab_cis13, {}, co, jak);
}

void TCiselnik13Klic::Najdi(const SqlPodminka &podm, const SqlPodminka &co, const QString &jak)
{
    // Here podm fills the filter argument that the shorter overload leaves empty.
    najdiV(Tab_cis13, podm, co, jak);
}

bool TCiselnik13Klic::ExistujeUUzivatele()
{
    // The links hold the group code as text, so a link with "abc" also counts for group "ABC".
    const Dialect dialect = Dialect::of(RecordStore::spojeni());
    return RecordStore::existuje(
        Tab_cis12d, {QStringLiteral(" where ") + dialect.caseFoldedEquals(QStringLiteral("skupina")), {kod}});
}

void TCiselnik13Klic::Vymaz()
{
    RecordStore::vymaz(Tab_cis13, {PermissionRows, {kod}});
}
