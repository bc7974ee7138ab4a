#include "sawmill/logic/BundleReceiptSave.h"

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RowIO.h"
#include "sawmill/logic/BundleCheck.h"
#include "services/stock/SkladPily.h"

#include <QDateTime>

int UlozPrijemReziva(BundleReceipt &doklad, const std::function<void()> &krok)
{
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    TRec_RPohyby &h = doklad.hlavicka;
    Transakce transakce(conn);
    ZamkniCiselnouRadu(conn, CiselnaRada::Balik, h.stredisko);
    if (const std::optional<ObsahBaliku> obsah = NajdiBalik(conn, h.stredisko, h.balik)) {
        const QString duvod = DuvodOdmitnutiBaliku(*obsah, doklad.vyrobek, h.ucet_zasob, h.drevina, h.druhr);
        if (!duvod.isEmpty())
            throw VelorError(ChybaObsahuBaliku, duvod);
    }
    h.doklad = CisloKUlozeni(conn, CiselnaRada::DokladReziva, 0);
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
    // The stock takes the sale price per cubic metre; the movements carry none.
    ZapisSkladuRezivaDokladu(pohyby);
    const Schema::Table &tabulka = RowIO::table(Tab_rpohyby);
    for (TRec_RPohyby &m : pohyby) {
        m.kc_prodej = Money();
        RowIO::insert(conn, tabulka, PoleVety(m), RowIO::Matching::Strict);
        if (krok)
            krok();
    }
    Sql::exec(conn,
              QStringLiteral("delete from ") + Tab_cis90 +
                  QStringLiteral(" where prog = 'STP01_V' and uziv = ? and polozka = ?"),
              {h.uziv, QString::number(h.balik)});
    transakce.commit();
    return h.doklad;
}
