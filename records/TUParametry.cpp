/*
 * Reads and saves the firm's parameters, which are meant to fill a single row, with every field
 * held as text. Loading is strict and gives the defaults when there is no row. Saving first cleans
 * the numeric texts and sets the stamp, then looks for the row to overwrite, and inserts only when
 * none is found.
 */
#include "records/TUParametry.h"

#include "db/Sql.h"
#include "records/RecordStore.h"
#include "db/Tabulky.h"

void TUParametry::Init()
{
    *this = TUParametry();
}

RowIO::Fields TUParametry::pole()
{
    // The third value, true, on nabidka marks it as the one column that may be absent in the
    // strict read.
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("ico"), &ico},
            {QStringLiteral("drc"), &drc},
            {QStringLiteral("nazev1"), &nazev1},
            {QStringLiteral("nazev2"), &nazev2},
            {QStringLiteral("ulice"), &ulice},
            {QStringLiteral("psc"), &psc},
            {QStringLiteral("mesto"), &mesto},
            {QStringLiteral("telefon"), &telefon},
            {QStringLiteral("mobil"), &mobil},
            {QStringLiteral("email"), &email},
            {QStringLiteral("www"), &www},
            {QStringLiteral("rejstrik"), &rejstrik},
            {QStringLiteral("obdobi"), &obdobi},
            {QStringLiteral("cisfa"), &cisfa},
            {QStringLiteral("maska"), &maska},
            {QStringLiteral("zaokrouhleni"), &zaokrouhleni},
            {QStringLiteral("banka"), &banka},
            {QStringLiteral("ucet_zasob"), &ucet_zasob},
            {QStringLiteral("nabidka"), &nabidka, true},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv}};
}

void TUParametry::Nacti(const QSqlQuery &DatovyZdroj)
{
    if (DatovyZdroj.isValid())
        Nacti(DatovyZdroj.record());
    else
        Init();
}

void TUParametry::Nacti(const QSqlRecord &radek)
{
    if (radek.isEmpty()) {
        Init();
        return;
    }
    RowIO::read(radek, RowIO::table(Tab_uparametry), pole(), RowIO::Matching::Strict);
}

void TUParametry::Zapis(TTypAkce akce)
{
    // The cleaned texts replace the members themselves, so after a save the object shows what was
    // stored and not what was typed.
    ico = OcistiCislo(ico);
    obdobi = OcistiCislo(obdobi);
    cisfa = OcistiCislo(cisfa);
    ucet_zasob = OcistiCislo(ucet_zasob);
    RecordStore::orazitkuj(akce, datum, uziv);
    const QSqlDatabase db = RecordStore::spojeni();
    qint64 radek = RecordStore::idZTextu(id);
    // If id is 7 but the table holds only row 3, min(id) gives 3 and that row is overwritten. On
    // an empty table min(id) is null, which toLongLong turns into 0, and 0 selects the insert
    // below.
    if (radek == 0 ||
        !Sql::exists(db, QStringLiteral("select 1 from ") + Tab_uparametry + QStringLiteral(" where id = ?"),
                     {radek}))
        radek = Sql::value(db, QStringLiteral("select min(id) from ") + Tab_uparametry).toLongLong();
    id = QString::number(RecordStore::zapis(radek == 0, Tab_uparametry, radek, pole()));
}
