/*
 * Looks up one parameter by its key and appends parameter rows, with the key upper-cased on both
 * ways.
 */
#include "records/TUZaklparam.h"

#include "records/RecordStore.h"
#include "db/Tabulky.h"

void TUZaklparam::Init()
{
    *this = TUZaklparam();
}

RowIO::Fields TUZaklparam::pole()
{
    return {{QStringLiteral("kod"), &kod},         {QStringLiteral("poradi"), &poradi},
            {QStringLiteral("hodnota"), &hodnota}, {QStringLiteral("popis"), &popis},
            {QStringLiteral("datum"), &datum},     {QStringLiteral("uziv"), &uziv}};
}

void TUZaklparam::Napln(const QString &kodParametru)
{
    // The key is searched as given, without upper-casing. When no row is found, kod ends up empty
    // and does not hold the key asked for.
    if (const auto radek =
            RecordStore::prvni(Tab_zaklparam, {QStringLiteral(" where kod = ?"), {kodParametru}}))
        NactiPole(*radek);
    else
        Init();
}

void TUZaklparam::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, RowIO::table(Tab_zaklparam), pole(), RowIO::Matching::Strict);
    kod = kod.toUpper();
}

void TUZaklparam::Zapis(TTypAkce)
{
    kod = kod.toUpper();
    // The true asks for an insert; the 0 stands in for an id, which this table does not have.
    RecordStore::zapis(true, Tab_zaklparam, 0, pole());
}
