#include "sawmill/logic/BundleReceiptSave.h"

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RowIO.h"
#include "records/TRec_Rsklad.h"
#include "sawmill/logic/BundleCheck.h"
#include "services/stock/SkladPily.h"
#include "services/stock/VsechnyRadky.h"

#include <QDateTime>

namespace
{
// The lines as movements of the header into the bundle stock, with the sale
// price per cubic metre that the stock takes; no document number yet.
std::vector<TRec_RPohyby> pohybyPrijmu(BundleReceipt &doklad)
{
    TRec_RPohyby &h = doklad.hlavicka;
    h.BOS = doklad.bos;
    h.omit = doklad.omit;
    h.dat_poh = todayAtMidnight();
    h.obdobi = Relace().AktualniObdobi.toInt();
    h.datum = QDateTime::currentDateTime();
    h.uziv = Relace().AktualniUzivatel;

    std::vector<TRec_RPohyby> pohyby;
    pohyby.reserve(doklad.radky.size());
    for (const TRec_RPohyby &radek : doklad.radky) {
        TRec_RPohyby m = h;
        m.jakost = radek.jakost;
        m.rozmtlo = radek.rozmtlo;
        m.rozmsir = radek.rozmsir;
        m.rozmdel = radek.rozmdel;
        m.kusy = radek.kusy;
        m.kubiky = radek.kubiky;
        m.cvyr = radek.cvyr;
        m.kc_nakup = radek.kc_nakup;
        m.kc_prodej = radek.kc_prodej;
        pohyby.push_back(m);
    }
    return pohyby;
}

// Every stock row of the header's bundle issued: the rows negated, with the
// header's movement code and no sale price; no document number yet.
std::vector<TRec_RPohyby> pohybyVyskladneni(const QSqlDatabase &conn, const TRec_RPohyby &h)
{
    const std::vector<QSqlRecord> radky = VsechnyRadky(
        conn, QStringLiteral("select * from ") + Tab_rsklad + QStringLiteral(" where stredisko = ? and balik = ? order by id"),
        {h.stredisko, h.balik});
    std::vector<TRec_RPohyby> pohyby;
    for (const QSqlRecord &zaznam : radky) {
        TRec_Rsklad s;
        RowIO::read(zaznam, RowIO::table(Tab_rsklad), PoleVety(s), RowIO::Matching::Strict);
        TRec_RPohyby m;
        m.stredisko = s.stredisko;
        m.balik = s.balik;
        m.ucet_zasob = s.ucet_zasob;
        m.drevina = s.drevina;
        m.jakost = s.jakost;
        m.druhr = s.druhr;
        m.BOS = s.BOS;
        m.omit = s.omit;
        m.rozmtlo = s.rozmtlo;
        m.rozmsir = s.rozmsir;
        m.rozmdel = s.rozmdel;
        m.kusy = -s.kusy;
        m.kubiky = -s.kubiky;
        m.cvyr = s.cvyr;
        m.zakazka = s.zakazka;
        m.kc_nakup = -s.kc_nakup;
        m.pohyb = h.pohyb;
        m.dat_poh = todayAtMidnight();
        m.obdobi = Relace().AktualniObdobi.toInt();
        m.datum = QDateTime::currentDateTime();
        m.uziv = Relace().AktualniUzivatel;
        pohyby.push_back(m);
    }
    return pohyby;
}

// Appends the movements under their document number, without a sale price.
void zapisPohyby(const QSqlDatabase &conn, std::vector<TRec_RPohyby> &pohyby, int doklad,
                 const std::function<void()> &krok = {})
{
    const Schema::Table &tabulka = RowIO::table(Tab_rpohyby);
    for (TRec_RPohyby &m : pohyby) {
        m.doklad = doklad;
        m.kc_prodej = Money();
        RowIO::insert(conn, tabulka, PoleVety(m), RowIO::Matching::Strict);
        if (krok)
            krok();
    }
}
} // namespace

int UlozPrijemReziva(BundleReceipt &doklad, const std::function<void()> &krok)
{
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    TRec_RPohyby &h = doklad.hlavicka;
    Transakce transakce(conn);
    // The centre's bundle numbers before the rows, the document number last.
    ZamkniCiselnouRadu(conn, CiselnaRada::Balik, h.stredisko);
    if (const std::optional<ObsahBaliku> obsah = NajdiBalik(conn, h.stredisko, h.balik)) {
        const QString duvod = DuvodOdmitnutiBaliku(*obsah, doklad.vyrobek, h.ucet_zasob, h.drevina, h.druhr);
        if (!duvod.isEmpty())
            throw VelorError(ChybaObsahuBaliku, duvod);
    }
    std::vector<TRec_RPohyby> pohyby = pohybyPrijmu(doklad);
    ZapisSkladuRezivaDokladu(pohyby);
    h.doklad = CisloKUlozeni(conn, CiselnaRada::DokladReziva, 0);
    zapisPohyby(conn, pohyby, h.doklad, krok);
    Sql::exec(conn,
              QStringLiteral("delete from ") + Tab_cis90 +
                  QStringLiteral(" where prog = 'STP01_V' and uziv = ? and polozka = ?"),
              {h.uziv, QString::number(h.balik)});
    transakce.commit();
    return h.doklad;
}

int UlozPretrideniReziva(BundleReceipt &doklad, const std::function<void()> &krok)
{
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    Transakce transakce(conn);
    std::vector<TRec_RPohyby> prijmy = pohybyPrijmu(doklad);
    // The bundle's rows and the lines' rows locked at once, in the order of
    // their keys; the bundle's rows read again then, so that the issue
    // empties them as they are after a sale out of them that ended meanwhile.
    std::vector<TRec_RPohyby> radky = pohybyVyskladneni(conn, doklad.hlavicka);
    radky.insert(radky.end(), prijmy.begin(), prijmy.end());
    ZamkniRadkyReziva(radky);
    std::vector<TRec_RPohyby> vydeje = pohybyVyskladneni(conn, doklad.hlavicka);
    // The bundle's rows emptied, then filled with the lines; the document
    // numbers last: the issue's, and the next one for the lines (the same one
    // when the bundle had no rows).
    std::vector<TRec_RPohyby> pohyby = vydeje;
    pohyby.insert(pohyby.end(), prijmy.begin(), prijmy.end());
    ZapisSkladuRezivaDokladu(pohyby);
    const int dokladVydeje = CisloKUlozeni(conn, CiselnaRada::DokladReziva, 0);
    zapisPohyby(conn, vydeje, dokladVydeje);
    doklad.hlavicka.doklad = vydeje.empty() ? dokladVydeje : dokladVydeje + 1;
    zapisPohyby(conn, prijmy, doklad.hlavicka.doklad, krok);
    transakce.commit();
    return doklad.hlavicka.doklad;
}
