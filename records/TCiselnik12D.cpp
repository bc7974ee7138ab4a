#include "records/TCiselnik12D.h"

#include "records/RecordStore.h"
#include "records/Tabulky.h"

namespace {
RowIO::Fields poleVety(TCiselnik12D &v)
{
    return {{QStringLiteral("id"), &v.id},
            {QStringLiteral("kod"), &v.kod},
            {QStringLiteral("skupina"), &v.skupina},
            {QStringLiteral("datum"), &v.datum},
            {QStringLiteral("uziv"), &v.uziv}};
}
} // namespace

void TCiselnik12D::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_cis12d, poleVety(*this), RowIO::Matching::Strict);
}

void TCiselnik12D::ZapisPole()
{
    id = QString::number(RecordStore::zapis(true, Tab_cis12d, 0, poleVety(*this)));
}
