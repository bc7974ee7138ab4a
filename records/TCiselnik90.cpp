/*
 * Copies saved layouts into table cis90: NactiPole fills the members from a row and ZapisPole
 * appends them as a new one.
 */
#include "records/TCiselnik90.h"

#include "records/RecordStore.h"
#include "db/Tabulky.h"
#include "records/TextovaPole.h"

RowIO::Fields TCiselnik90::pole()
{
    return {{QStringLiteral("id"), &id},           {QStringLiteral("uziv"), &uziv},
            {QStringLiteral("prog"), &prog},       {QStringLiteral("kod"), &kod},
            {QStringLiteral("polozka"), &polozka}, {QStringLiteral("velikost"), &velikost},
            {QStringLiteral("poradi"), &poradi},   {QStringLiteral("videt"), &videt},
            {QStringLiteral("pozn"), &pozn}};
}

void TCiselnik90::NactiPole(const QSqlRecord &radek)
{
    // When one object serves several rows, a row without this column would otherwise keep the
    // previous row's note.
    pozn.clear();
    RowIO::read(radek, Tab_cis90, pole(), RowIO::Matching::Tolerant);
}

void TCiselnik90::ZapisPole()
{
    velikost = OcistiCislo(velikost);
    poradi = OcistiCislo(poradi);
    // The row ID passed is 0, so the loaded id selects nothing; it is replaced by the number
    // returned.
    id = QString::number(RecordStore::zapis(true, Tab_cis90, 0, pole(), RowIO::Matching::Tolerant));
}
