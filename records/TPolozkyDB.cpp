/*
 * Moves rows between the table polozky and TPolozkyDB objects. Reading and writing share one list,
 * pole(), which pairs column names with pointers to the object's fields, so a column added there
 * takes part in both directions. Nacti fetches a record by id and hands it to NactiPole; Zapis and
 * VlozNove first pass the row through pripravKZapisu and then insert it.
 */
#include "records/TPolozkyDB.h"

#include "core/Rounding.h"
#include "records/RecordStore.h"
#include "db/Tabulky.h"

// Assigning a fresh object runs the field initialisers again, so the centre, period, user and
// current time come from the session and clock at this moment, not from when the object was first
// built.
void TPolozkyDB::Init()
{
    *this = TPolozkyDB();
}

// The entries hold addresses inside this object, so the list is usable only while the object lives
// and stays where it is.
RowIO::Fields TPolozkyDB::pole()
{
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("zakazka"), &zakazka},
            {QStringLiteral("puvodni_zakazka"), &puvodni_zakazka},
            {QStringLiteral("polozka"), &polozka},
            {QStringLiteral("komponenta"), &komponenta},
            {QStringLiteral("soucastka"), &soucastka},
            {QStringLiteral("stredisko"), &stredisko},
            {QStringLiteral("prikaz"), &prikaz},
            {QStringLiteral("provedl"), &provedl},
            {QStringLiteral("dat_poz"), &dat_poz},
            {QStringLiteral("dat_pln"), &dat_pln},
            {QStringLiteral("obdobi"), &obdobi},
            {QStringLiteral("dodlist"), &dodlist},
            {QStringLiteral("puvod"), &puvod},
            {QStringLiteral("zpusob_uh"), &zpusob_uh},
            {QStringLiteral("frekvence"), &frekvence},
            {QStringLiteral("cvyr"), &cvyr},
            {QStringLiteral("nvyr"), &nvyr},
            {QStringLiteral("ucet_zasob"), &ucet_zasob},
            {QStringLiteral("druh"), &druh},
            {QStringLiteral("mj"), &mj},
            {QStringLiteral("dph"), &dph},
            {QStringLiteral("mnoz"), &mnoz},
            {QStringLiteral("cena"), &cena},
            {QStringLiteral("cena_celk"), &cena_celk},
            {QStringLiteral("roz_x"), &roz_x},
            {QStringLiteral("roz_y"), &roz_y},
            {QStringLiteral("roz_z"), &roz_z},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv},
            {QStringLiteral("hlavnijistic"), &hlavnijistic},
            {QStringLiteral("soudobost"), &soudobost},
            {QStringLiteral("pocitat_bilanci"), &pocitat_bilanci},
            {QStringLiteral("zvykon"), &zvykon},
            {QStringLiteral("vvykon"), &vvykon},
            {QStringLiteral("fproud"), &fproud}};
}

void TPolozkyDB::Nacti(qint64 idx)
{
    // An id without a row resets the object to defaults, so its id is 0 afterwards and no fields
    // of an earlier load remain.
    if (const auto radek = RecordStore::radekPodleId(Tab_polozky, idx))
        NactiPole(*radek);
    else
        Init();
}

void TPolozkyDB::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_polozky, pole(), RowIO::Matching::Strict);
}

// Stamps the row and keeps the dimensions to the column's four decimals.
static void pripravKZapisu(TPolozkyDB &radek, TTypAkce akce)
{
    RecordStore::orazitkuj(akce, radek.datum, radek.uziv);
    radek.roz_x = static_cast<double>(RoundTo(radek.roz_x, 4));
    radek.roz_y = static_cast<double>(RoundTo(radek.roz_y, 4));
    radek.roz_z = static_cast<double>(RoundTo(radek.roz_z, 4));
}

void TPolozkyDB::Zapis(TTypAkce akce)
{
    pripravKZapisu(*this, akce);
    // The action has no part in choosing insert or update here; it matters only to the stamping
    // above. The returned identity replaces the old id.
    id = RecordStore::zapis(true, Tab_polozky, 0, pole());
}

void TPolozkyDB::VlozNove(std::vector<TPolozkyDB> &radky, TTypAkce akce)
{
    std::vector<RowIO::Fields> pole;
    pole.reserve(radky.size());
    // The loop must take references: the field lists point into the caller's elements, which
    // therefore get the stamp and the rounding too. The vector must not be resized before
    // insertMany has run.
    for (TPolozkyDB &radek : radky) {
        pripravKZapisu(radek, akce);
        pole.push_back(radek.pole());
    }
    RowIO::insertMany(RecordStore::spojeni(), RowIO::table(Tab_polozky), pole, RowIO::Matching::Strict);
}

int TPolozkyDB::DalsiVolnePoradi(int zak)
{
    // Descending order makes the first row the highest, so one record is enough. Gaps are not
    // filled: items 1, 2 and 7 give 8.
    const auto radek =
        RecordStore::prvni(Tab_polozky, {QStringLiteral(" where ZAKAZKA = ? order by POLOZKA desc"), {zak}});
    return radek ? radek->value(QStringLiteral("polozka")).toInt() + 1 : 1;
}
