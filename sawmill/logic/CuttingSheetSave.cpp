#include "sawmill/logic/CuttingSheetSave.h"

#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "sawmill/logic/LogSheetLines.h"

#include <QSqlQuery>

namespace
{
// Inserts or updates the header row of its number; a new sheet whose number
// another sheet took meanwhile is refused. The sheet's series, then the
// document's.
void ZapisHlavickyListu(const QSqlDatabase &conn, TRec_PorezList &h, bool novyList)
{
    ZamkniCiselnouRadu(conn, CiselnaRada::PorezovyList);
    const QVariant id = Sql::value(conn, QStringLiteral("select id from ") + Tab_porezlist +
                                             QStringLiteral(" where porlist = ? and manlist = 0"),
                                   {h.porlist});
    if (novyList) {
        if (id.isValid())
            throw VelorError(QStringLiteral("Pořezový list %1 již existuje.").arg(h.porlist));
        h.doklad = CisloKUlozeni(conn, CiselnaRada::DokladKulatiny, DalsiCisloDokladuKulatiny());
    }
    const bool vlozit = !id.isValid();
    const qint64 noveId = RecordStore::zapis(vlozit, Tab_porezlist, vlozit ? 0 : id.toLongLong(), PoleVety(h));
    h.id = static_cast<int>(vlozit ? noveId : id.toLongLong());
}
} // namespace

void UlozPorezovyList(LogSheet &list, bool novyList, const std::function<void()> &krok)
{
    if (list.hlavicka.porlist == 0)
        throw VelorError(QStringLiteral("Vyplňte číslo poř. listu"));
    const QSqlDatabase conn = RecordStore::spojeni();
    TRec_PorezList h = list.hlavicka;
    Transakce transakce(conn);
    h.obdobi = ObdobiListu(h.dat_pohybu.date());
    // The logs leave the stock first; the numbers after them.
    ZapisListuDoSkladuKulatiny(h, list.radky, -1);
    ZapisHlavickyListu(conn, h, novyList);
    ZapisPolozekListuKulatiny(QStringLiteral("porlist"), h, list.radky, krok);
    transakce.commit();
    list.hlavicka = h;
}
