/*
 * Reads and appends the links between users and permission groups in cis12d.
 */
#include "records/TCiselnik12D.h"

#include "records/RecordStore.h"
#include "db/Tabulky.h"

RowIO::Fields TCiselnik12D::pole()
{
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("kod"), &kod},
            {QStringLiteral("skupina"), &skupina},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv}};
}

void TCiselnik12D::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_cis12d, pole(), RowIO::Matching::Strict);
}

void TCiselnik12D::ZapisPole()
{
    // The held id is ignored: true asks for an insert, and the new identity replaces it.
    id = QString::number(RecordStore::zapis(true, Tab_cis12d, 0, pole()));
}
