#include "sawmill/logic/HandlingSheetSave.h"

#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "sawmill/logic/LogSheetLines.h"

void ZapisManipulacnihoListu(TRec_PorezList &zahlavi, const std::vector<TRec_PorezPol> &radky,
                             const std::function<void()> &krok)
{
    const QSqlDatabase conn = RecordStore::spojeni();
    Transakce transakce(conn);
    TRec_PorezList hlavicka = zahlavi;
    const QDate den = hlavicka.dat_pohybu.date();
    hlavicka.obdobi = den.year() * 100 + den.month();
    // The lines come into the log stock as entered: the stock rows first,
    // then the series, the sheet's and the document's.
    ZapisListuDoSkladuKulatiny(hlavicka, radky, 1);
    // The sheet number stays the user's: one taken meanwhile fails the save.
    ZamkniCiselnouRadu(conn, CiselnaRada::ManipulacniList);
    if (Sql::exists(conn, QStringLiteral("select 1 from ") + Tab_porezlist + QStringLiteral(" where manlist = ?"),
                    {hlavicka.manlist}))
        throw VelorError(QStringLiteral("Toto číslo man. listu již existuje"));
    hlavicka.doklad = CisloKUlozeni(conn, CiselnaRada::DokladKulatiny, 0);
    hlavicka.id = static_cast<int>(RecordStore::zapis(true, Tab_porezlist, 0, PoleVety(hlavicka)));
    ZapisPolozekListuKulatiny(QStringLiteral("manlist"), hlavicka, radky, krok);
    transakce.commit();
    zahlavi = hlavicka;
}
