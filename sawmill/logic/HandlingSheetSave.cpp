#include "sawmill/logic/HandlingSheetSave.h"

#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "services/stock/SkladPily.h"

void ZapisManipulacnihoListu(TRec_PorezList &zahlavi, const std::vector<TRec_PorezPol> &radky,
                             const std::function<void()> &krok)
{
    const QSqlDatabase conn = RecordStore::spojeni();
    Transakce transakce(conn);
    TRec_PorezList hlavicka = zahlavi;
    const QDate den = hlavicka.dat_pohybu.date();
    hlavicka.obdobi = den.year() * 100 + den.month();
    hlavicka.doklad = CisloKUlozeni(conn, CiselnaRada::DokladKulatiny, 0);
    // The sheet number stays the user's: one taken meanwhile fails the save.
    ZamkniCiselnouRadu(conn, CiselnaRada::ManipulacniList);
    if (Sql::exists(conn, QStringLiteral("select 1 from ") + Tab_porezlist + QStringLiteral(" where manlist = ?"),
                    {hlavicka.manlist}))
        throw VelorError(QStringLiteral("Toto číslo man. listu již existuje"));
    hlavicka.id = static_cast<int>(RecordStore::zapis(true, Tab_porezlist, 0, PoleVety(hlavicka)));

    Sql::exec(conn, QStringLiteral("delete from ") + Tab_porezpol + QStringLiteral(" where manlist = ?"),
              {hlavicka.manlist});
    std::vector<TRec_PorezPol> pohyby;
    pohyby.reserve(radky.size());
    for (const TRec_PorezPol &radek : radky) {
        TRec_PorezPol pol;
        pol.manlist = hlavicka.manlist;
        pol.doklad = hlavicka.doklad;
        pol.stredisko = hlavicka.stredisko;
        pol.pohyb = hlavicka.pohyb;
        pol.obdobi = hlavicka.obdobi;
        pol.ucet_zasob = hlavicka.ucet_zasob;
        pol.dat_poh = hlavicka.datum;
        pol.kalk = radek.kalk;
        pol.tabu = radek.tabu;
        pol.jakost = radek.jakost;
        pol.drevina = radek.drevina;
        pol.druhkul = radek.druhkul;
        pol.prumer = radek.prumer;
        pol.delka = radek.delka;
        pol.cvyr = radek.cvyr;
        pol.kusy = radek.kusy;
        pol.kubiky = radek.kubiky;
        pol.kc_dph = radek.kc_dph;
        pol.kc_celk = radek.kc_celk;
        pol.id = static_cast<int>(RecordStore::zapis(true, Tab_porezpol, 0, PoleVety(pol)));
        pohyby.push_back(pol);
        if (krok)
            krok();
    }
    ZapisSkladuKulatinyDokladu(pohyby);
    transakce.commit();
    zahlavi = hlavicka;
}
