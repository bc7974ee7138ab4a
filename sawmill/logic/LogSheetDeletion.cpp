/*
 * Takes a log sheet back out of the books in a fixed order: the header tells which number column
 * finds the lines, the lines are posted to the stock, and only then are lines and header deleted.
 * One transaction spans it all, so an exception before the commit leaves stock and sheet as they
 * were.
 */
#include "sawmill/logic/LogSheetDeletion.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "records/TRec_PorezList.h"
#include "sawmill/logic/LogSheetLines.h"
#include "services/stock/SkladPily.h"

void VymazListuKulatiny(qint64 id)
{
    Transakce transakce(RecordStore::spojeni());
    TRec_PorezList hlavicka;
    const std::optional<QSqlRecord> zaznam = RecordStore::radekPodleId(Tab_porezlist, id);
    if (!zaznam || !NactiVetuPorezList(*zaznam, hlavicka))
        throw VelorError(QStringLiteral("List kulatiny %1 nelze přečíst.").arg(id));
    const bool porezovy = hlavicka.porlist != 0;
    const QString sloupec = porezovy ? QStringLiteral("porlist") : QStringLiteral("manlist");
    const int cislo = porezovy ? hlavicka.porlist : hlavicka.manlist;

    std::vector<TRec_PorezPol> radky = NactiPolozkyListuKulatiny(sloupec, cislo);
    if (!porezovy) {
        for (TRec_PorezPol &radek : radky) {
            // Lines are stored with quantities as entered, so a receipt of 5 pieces must be posted
            // as -5.
            radek.kusy = -radek.kusy;
            radek.kubiky = -radek.kubiky;
            radek.kc_dph = radek.kc_dph * -1;
            radek.kc_celk = radek.kc_celk * -1;
            radek.kc_prodej = radek.kc_prodej * -1;
        }
    }
    ZapisSkladuKulatinyDokladu(radky);
    RecordStore::vymaz(Tab_porezpol, {QStringLiteral(" where ") + sloupec + QStringLiteral(" = ?"), {cislo}});
    RecordStore::vymaz(Tab_porezlist, {QStringLiteral(" where id = ?"), {id}});
    transakce.commit();
}
