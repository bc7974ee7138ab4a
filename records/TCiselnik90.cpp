#include "records/TCiselnik90.h"

#include "records/RecordStore.h"
#include "records/Tabulky.h"
#include "records/TextovaPole.h"

namespace {
RowIO::Fields poleVety(TCiselnik90 &v)
{
    return {{QStringLiteral("id"), &v.id},           {QStringLiteral("uziv"), &v.uziv},
            {QStringLiteral("prog"), &v.prog},       {QStringLiteral("kod"), &v.kod},
            {QStringLiteral("polozka"), &v.polozka}, {QStringLiteral("velikost"), &v.velikost},
            {QStringLiteral("poradi"), &v.poradi},   {QStringLiteral("videt"), &v.videt},
            {QStringLiteral("pozn"), &v.pozn}};
}
} // namespace

void TCiselnik90::NactiPole(const QSqlRecord &radek)
{
    pozn.clear();
    RowIO::read(radek, Tab_cis90, poleVety(*this), RowIO::Matching::Tolerant);
}

void TCiselnik90::ZapisPole()
{
    velikost = OcistiCislo(velikost);
    poradi = OcistiCislo(poradi);
    id = QString::number(RecordStore::zapis(true, Tab_cis90, 0, poleVety(*this), RowIO::Matching::Tolerant));
}
