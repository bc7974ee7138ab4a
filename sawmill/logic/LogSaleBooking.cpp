/*
 * Books a log sale in one transaction: it secures the invoice number, takes the logs out of stock,
 * draws the note and movement numbers, and writes the movements, header and print lines. All of
 * this works on a copy of the document. The caller's document is updated only after the commit, so
 * a failed booking leaves it ready for another try.
 */
#include "sawmill/logic/LogSaleBooking.h"

#include "core/Cisla.h"
#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RowIO.h"
#include "records/TDodlist.h"
#include "records/TRec_PorezPol.h"
#include "sawmill/logic/LogLineText.h"
#include "services/stock/SkladPily.h"

namespace
{
const QString DruhKulatiny = QStringLiteral("S");
const QString DruhDodacihoListuKulatiny = QStringLiteral("M");

// The sale amount after discount and the tax are taken from the row as VypocetFakturyKulatiny left
// them, so the invoice must be calculated before it is booked.
TRec_PorezPol pohybRadku(const TFakturaHlavicka &h, const LogSaleRow &r)
{
    TRec_PorezPol m;
    m.stredisko = r.stredisko;
    m.ucet_zasob = r.ucet_zasob;
    m.drevina = r.drevina;
    m.jakost = r.jakost;
    m.druhkul = r.druhkul;
    m.prumer = r.prumer;
    m.delka = r.delka;
    m.kusy = static_cast<int>(r.kusy);
    m.kubiky = r.kubiky;
    m.cvyr = r.cvyr;
    m.pohyb = h.pohyb;
    m.dat_poh = h.dat_vys;
    m.obdobi = Relace().AktualniObdobi.toInt();
    m.kc_celk = r.kc_celk;
    m.kc_prodej = r.poSleve;
    m.kc_dph = r.dan;
    return m;
}

// Takes its argument by value, so the movement to be stored stays positive and only the copy
// posted to stock is negative.
TRec_PorezPol zapornyPohyb(TRec_PorezPol m)
{
    m.kusy = -m.kusy;
    m.kubiky = -m.kubiky;
    m.kc_celk = m.kc_celk * -1;
    m.kc_prodej = m.kc_prodej * -1;
    return m;
}
} // namespace

std::vector<TDataFaktPolozky> TiskoveRadkyProdejeKulatiny(const LogSaleDocument &doklad)
{
    const TFakturaHlavicka &h = doklad.zaklad.VetaHlavicka;
    std::vector<TDataFaktPolozky> radky;
    int poradi = 0;
    // Lines are numbered from 1 in row order, and each copies the header's note number, so the
    // number must be in the header before this runs.
    for (const LogSaleRow &r : doklad.MD_Radky) {
        TDataFaktPolozky &p = radky.emplace_back();
        p.dodlist = h.dodlist;
        p.typ = QStringLiteral("POL");
        p.poradi = ++poradi;
        p.oznaceni = r.cvyr;
        p.cena = r.cena;
        p.dphproc = r.dph_saz;
        p.celkem = r.kc_prodej;
        p.uctovani = r.druh;
        // The quantity of a log line is its volume, with the pieces kept apart. A service line has
        // its count as the quantity and 0 pieces, which the print leaves blank.
        if (r.druh == DruhKulatiny) {
            p.nazev = ZabalRadekKulatiny({r.drevina, r.jakost, r.prumer, r.delka, r.nvyr});
            p.mnozstvi = r.kubiky;
            p.kusy = r.kusy;
        } else {
            p.nazev = r.nvyr;
            p.mnozstvi = r.kusy;
            p.kusy = 0;
        }
    }
    DoplnTiskoveTexty(doklad.zaklad, radky);
    return radky;
}

SawnBookingResult ZauctujProdejKulatiny(LogSaleDocument &doklad, double DphZakl, const std::function<void()> &krok)
{
    SawnBookingResult vysledek;
    // Returns before the transaction begins, so an empty sale reserves no number.
    if (doklad.MD_Radky.empty())
        return vysledek;
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    // The invoice number reserved first, with the transaction's begin, then
    // the stock rows, then the series (delivery notes, stock documents), then
    // the rows that carry the numbers.
    const RezervaceCislaFaktury rezervace(conn, doklad.zaklad.VetaHlavicka.cisfa);
    std::vector<std::vector<qint64>> rezervovano;
    // The reservation's queries go along with the begin, and their results arrive in rezervovano,
    // which is why it is declared first.
    Transakce transakce(conn, rezervace.dotazy(), rezervovano);
    // When the number is already taken, the function leaves without a commit and reports it
    // through the flag instead of an exception; the caller's document is unchanged.
    if (!rezervace.rezervovano(rezervovano)) {
        vysledek.cisloObsazeno = true;
        return vysledek;
    }
    LogSaleDocument kZapisu = doklad;
    // The movements below copy pohyb and dat_vys from this header, so it is completed before they
    // are built.
    DoplnHlavicku(kZapisu.zaklad, DphZakl);
    TFakturaHlavicka &h = kZapisu.zaklad.VetaHlavicka;
    std::vector<TRec_PorezPol> pohyby;
    for (const LogSaleRow &r : kZapisu.MD_Radky) {
        if (krok)
            krok();
        // Only log rows become movements. Service rows reach the invoice through the print lines
        // alone.
        if (r.druh == DruhKulatiny)
            pohyby.push_back(pohybRadku(h, r));
    }
    std::vector<TRec_PorezPol> zeSkladu;
    zeSkladu.reserve(pohyby.size());
    for (const TRec_PorezPol &m : pohyby)
        zeSkladu.push_back(zapornyPohyb(m));
    // The stock's writes go to the server with the numbers' locks; the
    // numbered rows follow together with the commit, which ends the locks.
    Sql::JoinedWrites zapisy(conn);
    ZapisSkladuKulatinyDokladu(zeSkladu);

    // A delivery-note number of the header is never kept: a new one is drawn.
    const CislovaneRadky cisla(conn,
                               {{CiselnaRada::Dodlist, DalsiCisloDodlistu(), {}},
                                {CiselnaRada::DokladKulatiny, DalsiCisloDokladuKulatiny(), {}}},
                               CislovaneSloupceDodacihoListu(Tab_porezpol));
    // Index 0 is the delivery-note series and index 1 the movement documents, in the order of the
    // list above; swapping the entries would swap the numbers.
    h.dodlist = cisla.zaklad(0);
    std::vector<RowIO::Fields> radkyPohybu;
    radkyPohybu.reserve(pohyby.size());
    for (TRec_PorezPol &m : pohyby) {
        m.doklad = cisla.zaklad(1);
        m.dodlist = h.dodlist;
        radkyPohybu.push_back(PoleVety(m));
    }
    RowIO::insertMany(conn, RowIO::table(Tab_porezpol), radkyPohybu, RowIO::Matching::Strict);
    // The print lines are built only now because each one carries the note number set above.
    ZapisFakturuProdeje(kZapisu.zaklad, DruhDodacihoListuKulatiny, TiskoveRadkyProdejeKulatiny(kZapisu),
                        conn);
    transakce.commit();

    // The rows were written with the values of zaklad(); the document handed back gets those of
    // cislo().
    h.dodlist = cisla.cislo(0);
    doklad.zaklad.VetaHlavicka = h;
    doklad.zaklad.doklad_zapis_akt = cisla.cislo(1);
    doklad.zaklad.vol_Stav = FakturaZauctovana;
    return vysledek;
}
