/*
 * Moves pieces of sawn timber between bundles. A target is looked up in the database and judged
 * against the selection row by product and stock account, and the rows whose bundle number changed
 * are then written as pairs of opposite movements. The write does not repeat the target checks, so
 * they have to come before it. Both movements of a pair go through the stock posting and into the
 * movement table inside one transaction.
 */
#include "sawmill/logic/BundleDismantling.h"

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RowIO.h"
#include "records/TRec_RPohyby.h"
#include "services/Opravneni.h"
#include "services/stock/SkladPily.h"

#include <QDateTime>
#include <QSqlQuery>
#include <cmath>

CilRozebrani NajdiCilRozebrani(int stredisko, int balik)
{
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    CilRozebrani cil;
    QSqlQuery cena = Sql::exec(conn,
                               QStringLiteral("select 1 from ") + Tab_rsklad +
                                   QStringLiteral(" where stredisko = ? and balik = ? and kc_prodej <> 0 limit 1"),
                               {stredisko, balik});
    // One matching row is enough, so the query stops at the first; the amount itself is not read.
    cil.prodejniCena = cena.next();
    cil.obsah = NajdiBalik(conn, stredisko, balik);
    return cil;
}

QString DuvodOdmitnutiCile(const CilRozebrani &cil, const SawnSelectionRow &radek)
{
    // A bundle without rows or movements has nothing to clash with, so it takes any product.
    if (!cil.obsah)
        return {};
    if (cil.obsah->cvyr.left(8) != radek.cvyr.left(8))
        return QStringLiteral("Toto číslo balíku nelze použít - liší se výrobek, nebo dřevina");
    if (cil.obsah->ucet_zasob != radek.ucet_zasob)
        return QStringLiteral("Toto číslo balíku nelze použít - liší se účet zásob");
    return {};
}

bool PresouvaSe(const SawnSelectionRow &radek)
{
    return radek.balik != radek.balikPuv;
}

VysledekRozebrani ZapisRozebrani(const std::vector<SawnSelectionRow> &radky, int pohyb,
                                  const std::function<void()> &krok)
{
    if (!MaPravo(PravaProgramu(QStringLiteral("STP01")), 2, u'N'))
        throw VelorError(ChybaPravaRozebrani, QStringLiteral("K této činnosti nemáte oprávnění!"));
    VysledekRozebrani vysledek;
    std::vector<TRec_RPohyby> pohyby;
    for (const SawnSelectionRow &r : radky) {
        // An unmoved row would give a receipt and an issue that cancel each other in the same
        // bundle.
        if (!PresouvaSe(r))
            continue;
        TRec_RPohyby prijem;
        prijem.stredisko = r.stredisko;
        prijem.balik = r.balik;
        prijem.ucet_zasob = r.ucet_zasob;
        prijem.pohyb = pohyb;
        prijem.drevina = r.drevina;
        prijem.jakost = r.jakost;
        prijem.druhr = r.druhr;
        prijem.BOS = r.BOS;
        prijem.omit = r.OMIT;
        prijem.rozmtlo = r.rozmtlo;
        prijem.rozmsir = r.rozmsir;
        prijem.rozmdel = r.rozmdel;
        prijem.kusy = r.kusy;
        prijem.kubiky = r.kubiky;
        prijem.cvyr = r.cvyr;
        prijem.zakazka = r.zakazka;
        prijem.kc_nakup = r.kc_nakup;
        // The issue is a copy taken once the receipt is complete, so the two differ only in bundle
        // and sign: 10 pieces from bundle 5 to bundle 8 give +10 in 8 and -10 in 5.
        TRec_RPohyby vydej = prijem;
        vydej.balik = r.balikPuv;
        vydej.kusy = -r.kusy;
        vydej.kubiky = -r.kubiky;
        vydej.kc_nakup = -r.kc_nakup;
        pohyby.push_back(prijem);
        pohyby.push_back(vydej);
        vysledek.kubiky += r.kubiky;
    }
    vysledek.kubiky = std::round(vysledek.kubiky * 1000) / 1000;
    // Leaves before a transaction is opened or a document number drawn, so doklad stays 0.
    if (pohyby.empty())
        return vysledek;

    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    Transakce transakce(conn);
    const QDateTime dnes = todayAtMidnight();
    const QDateTime ted = QDateTime::currentDateTime();
    for (TRec_RPohyby &m : pohyby) {
        m.dat_poh = dnes;
        m.obdobi = Relace().AktualniObdobi.toInt();
        m.datum = ted;
        m.uziv = Relace().AktualniUzivatel;
    }
    // The stock rows first, the document number last.
    ZapisSkladuRezivaDokladu(pohyby);
    vysledek.doklad = CisloKUlozeni(conn, CiselnaRada::DokladReziva, 0);
    for (TRec_RPohyby &m : pohyby)
        m.doklad = vysledek.doklad;
    const Schema::Table &tabulka = RowIO::table(Tab_rpohyby);
    for (size_t i = 0; i < pohyby.size(); ++i) {
        RowIO::insert(conn, tabulka, PoleVety(pohyby[i]), RowIO::Matching::Strict);
        // Receipts sit at even indexes and their issues at odd ones, so the callback fires once a
        // pair is complete.
        if (krok && i % 2 == 1)
            krok();
    }
    transakce.commit();
    return vysledek;
}
