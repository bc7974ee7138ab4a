/*
 * Books a sawn-timber sale or transfer in one transaction and builds the print lines of a sale.
 * ZauctujProdejReziva works on a copy of the document: DoplnHlavicku completes its header, each
 * stock item becomes an issue and, in a transfer with a receipt, a second movement whose bundle
 * BalikyPrijmu chooses. Stock is posted before the document numbers are drawn, and the rows
 * carrying those numbers come last. The caller's document is changed only after the commit.
 */
#include "sawmill/logic/SawnSaleBooking.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "invoicing/logic/InvoiceBooking.h"
#include "invoicing/logic/InvoiceComputation.h"
#include "records/RecordStore.h"
#include "records/RowIO.h"
#include "records/TCiselnik07.h"
#include "records/TDodlist.h"
#include "records/TRec_RPohyby.h"
#include "sawmill/logic/SawnLineText.h"
#include "services/stock/SkladPily.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <optional>
#include <set>

namespace
{
const QString DruhSkladovehoRadku = QStringLiteral("S");
const QString DruhVykonovehoRadku = QStringLiteral("V");

// The kind of sawn timber: the ninth character of the product code.
int druhReziva(const QString &cvyr)
{
    // The size test guards at(8). A code such as "ABCDEFGH3" gives 3; a shorter one stops the
    // booking by exception.
    if (cvyr.size() < 9 || !cvyr.at(8).isDigit())
        throw VelorError(QStringLiteral("Kód výrobku \"%1\" nemá na deváté pozici číslici druhu řeziva.").arg(cvyr));
    return cvyr.at(8).digitValue();
}

TRec_RPohyby vydejRadku(const SawnSaleDocument &doklad, const SawnSaleItem &r)
{
    const TFakturaHlavicka &h = doklad.VetaHlavicka;
    TRec_RPohyby m;
    m.stredisko = r.stredisko;
    m.balik = r.balik;
    m.ucet_zasob = r.ucet_zasob;
    m.drevina = r.drevina;
    m.jakost = r.jakost;
    m.BOS = r.BOS;
    m.omit = r.OMIT;
    m.rozmtlo = r.rozmtlo;
    m.rozmsir = r.rozmsir;
    m.rozmdel = r.rozmdel;
    m.kusy = r.kusy;
    m.kubiky = r.kubiky;
    m.druh = r.druh;
    m.druhr = druhReziva(r.cvyr);
    // The issue leaves under cvyrPuv, while the receipt of a transfer later takes cvyr.
    m.cvyr = r.cvyrPuv;
    m.pohyb = h.pohyb;
    m.dat_poh = h.dat_vys;
    m.obdobi = Relace().AktualniObdobi.toInt();
    m.zakazka = h.zakazka;
    m.kc_nakup = r.KC_Puv;
    m.kc_prodej = r.poSleve;
    // Sold for 1200 after discount and valued at 950, the row shows a difference of 250.
    m.kc_rozdil = (r.poSleve - r.KC_Puv).rounded(2);
    // A transfer carries no tax and no delivery note; it names the receiving centre instead.
    m.kc_dph = doklad.prevod() ? Money() : r.dan;
    m.dodlist = doklad.prevod() ? 0 : h.dodlist;
    m.stred_prij = doklad.prevod() ? doklad.stred_prijem : 0;
    m.datum = QDateTime::currentDateTime();
    m.uziv = Relace().AktualniUzivatel;
    return m;
}

// The movement table keeps issues positive, but the stock posting takes signed quantities, so an
// issue needs this negated twin to leave its bundle.
TRec_RPohyby zapornyPohyb(TRec_RPohyby m)
{
    m.kusy = -m.kusy;
    m.kubiky = -m.kubiky;
    m.kc_nakup = -m.kc_nakup;
    m.kc_prodej = -m.kc_prodej;
    return m;
}

// The receipt of a transferred row: the issue row in the receiving centre
// under the line's (possibly substituted) product code.
TRec_RPohyby prijemRadku(const SawnSaleDocument &doklad, const SawnSaleItem &r, const TRec_RPohyby &vydej)
{
    TRec_RPohyby m = vydej;
    m.cvyr = r.cvyr;
    // The centres swap roles: on the receipt stred_prij names the centre the timber came from.
    m.stred_prij = vydej.stredisko;
    m.stredisko = doklad.stred_prijem;
    m.pohyb = TextNaCele(doklad.MZSpresun);
    // With no receiving account given, the receipt stays on the account of the issue.
    if (doklad.uzas_prijem != 0)
        m.ucet_zasob = doklad.uzas_prijem;
    // What the giving centre charged is the purchase value of the receiving one; nothing is sold
    // yet, so the sale value and the difference are zero.
    m.kc_nakup = vydej.kc_prodej;
    m.kc_prodej = Money();
    m.kc_rozdil = Money();
    return m;
}

TDodlist radekDodacihoListu(const SawnSaleDocument &doklad, const QString &druh)
{
    const TFakturaHlavicka &h = doklad.VetaHlavicka;
    const SawnSaleTotals &v = doklad.vypoc;
    TDodlist d;
    d.Init();
    d.mena = h.mena;
    d.stredisko = TextNaCele(doklad.sklad_akt);
    d.dodlist = h.dodlist;
    d.zakazka = h.zakazka;
    d.cisfa = h.cisfa;
    d.pohyb = h.pohyb;
    d.druh = druh;
    d.ico = h.p_ico;
    d.orgj = h.p_orgj;
    d.konst = h.ksymbol;
    d.prikaz = h.prikaz;
    d.prijemce = recipientOfNote(h);
    d.dobropis = h.storno_dokladu;
    d.kc_cvyr = v.vyrobky;
    d.kc_vykon = v.vykony;
    d.kc0 = h.kc_zakl0;
    d.kc1 = h.kc_zakl1;
    d.kc_dph1 = h.kc_DPH1;
    d.dph1 = h.DPH1;
    d.kc2 = h.kc_zakl2;
    d.kc_dph2 = h.kc_DPH2;
    d.dph2 = h.DPH2;
    d.kc_sleva = v.VypSlev_czk + v.VypSlev_proc;
    d.kc_skontro = v.VypSlev_skontro;
    d.kc_celkem = v.kc_zaokrouhlene;
    d.kc_zaokr = v.zaokrouhleni;
    d.dat_vys = h.dat_vys;
    d.dat_spla = h.dat_spla;
    d.dat_dph = h.dat_dph;
    // Both amounts are stored with the opposite sign: 500 in puvkc is written as -500.
    d.kc_uhrada = -h.puvkc;
    d.kc_preplat = -h.kc_kplaceni;
    return d;
}

// The percent caption reworded by the sign of the discount amount.
QString popisProcentniSlevy(const QString &popis, Money slevaKc)
{
    // A negative amount is a discount, a positive one a surcharge. With -50 the caption "Přirážka
    // 5 %" becomes "Sleva 5 %"; one that already has the right word finds no match and stays as it
    // is.
    const bool zaporna = slevaKc < Money();
    if (slevaKc.isZero())
        return popis;
    const QString z = zaporna ? QStringLiteral("Přirážka") : QStringLiteral("Sleva");
    const QString na = zaporna ? QStringLiteral("Sleva") : QStringLiteral("Přirážka");
    QString text = popis;
    const qsizetype kde = text.indexOf(z);
    if (kde >= 0)
        text.replace(kde, z.size(), na);
    return text;
}

// The receiving bundles of a transfer, chosen before any of its rows is
// written, with the receiving centre's bundle series locked.
class BalikyPrijmu
{
public:
    BalikyPrijmu(const QSqlDatabase &conn, int stredisko) : m_conn(conn), m_stredisko(stredisko)
    {
        ZamkniCiselnouRadu(m_conn, CiselnaRada::Balik, m_stredisko);
    }

    // The receiving bundle of a transferred row: the row's own number unless
    // the receiving centre has that bundle already (or this transfer gave it
    // to an earlier row), then one new number for the consecutive rows of
    // that bundle.
    int balikPrijmu(int balik)
    {
        // Only the last bundle is remembered. If the centre holds 12 and its next number is 40,
        // rows 12, 12, 15 get 40, 40 and, when free, 15; a further row of 12 would then get 41.
        if (m_balikPuvodni && balik == *m_balikPuvodni)
            return m_balikPrijmu;
        m_balikPuvodni = balik;
        const bool obsazen = m_pouzite.contains(balik) ||
                             Sql::exists(m_conn,
                                         QStringLiteral("select 1 from ") + Tab_rsklad +
                                             QStringLiteral(" where stredisko = ? and balik = ? limit 1"),
                                         {m_stredisko, balik});
        m_balikPrijmu = obsazen ? novyBalik() : balik;
        // Kept numbers are recorded as well as new ones, so that neither is given to another
        // bundle.
        m_pouzite.insert(m_balikPrijmu);
        return m_balikPrijmu;
    }

private:
    // The highest number in use + 1, counting those this transfer gave.
    int novyBalik()
    {
        // Asked once, because the numbers given here are not in the stock table until the whole
        // transfer is posted.
        if (!m_dalsiVeSkladu)
            m_dalsiVeSkladu = CisloKUlozeni(m_conn, CiselnaRada::Balik, 0, m_stredisko);
        // With 40 next in stock and 55 already used by this transfer, the result is 56.
        return m_pouzite.empty() ? *m_dalsiVeSkladu : std::max(*m_dalsiVeSkladu, *m_pouzite.rbegin() + 1);
    }

    QSqlDatabase m_conn;
    int m_stredisko = 0;
    // Empty until the first row, so that no bundle number can match by accident.
    std::optional<int> m_balikPuvodni;
    int m_balikPrijmu = 0;
    std::optional<int> m_dalsiVeSkladu;
    // Ordered, as novyBalik reads the highest number from its end.
    std::set<int> m_pouzite;
};
} // namespace

void DoplnHlavicku(SawnSaleDocument &doklad, double DphZakl)
{
    TFakturaHlavicka &h = doklad.VetaHlavicka;
    h.stredisko = TextNaCele(doklad.sklad_akt);
    h.obdobi = Relace().AktualniObdobi.toInt();
    TCiselnik07 banka;
    banka.Init();
    // An unknown bank code leaves the record as Init made it.
    if (const auto radek = RecordStore::prvni(Tab_cis07, {QStringLiteral(" where kod = ?"), {h.d_b_kod}}))
        banka.NactiPole(*radek);
    setHeaderBankTexts(h, banka);
    h.varianta = QStringLiteral("0.0");
    h.datum = todayAtMidnight();
    h.uziv = Relace().AktualniUzivatel;
    // Further reduced rates add into slot 1, so that the slots sum to the total.
    h.DPH1 = h.DPH2 = 0;
    // Cleared first because slot 1 is summed: a second call on the same document would otherwise
    // double it.
    h.kc_zakl0 = h.kc_zakl1 = h.kc_zakl2 = h.kc_DPH1 = h.kc_DPH2 = Money();
    // The basic rate is recognised by exact equality, so DphZakl must be the very value the
    // document's rates use. Bases of 100 and 200 at two other rates give 300 in slot 1, with DPH1
    // showing the later rate.
    for (const SawnVatRate &s : doklad.suma) {
        if (s.DPH == 0) {
            h.kc_zakl0 = s.zaklad;
        } else if (s.DPH == DphZakl) {
            h.kc_zakl2 = s.zaklad;
            h.kc_DPH2 = s.dan;
            h.DPH2 = s.DPH;
        } else {
            h.kc_zakl1 += s.zaklad;
            h.kc_DPH1 += s.dan;
            h.DPH1 = s.DPH;
        }
    }
}

std::vector<TDataFaktPolozky> TiskoveRadkyProdejeReziva(const SawnSaleDocument &doklad)
{
    const TFakturaHlavicka &h = doklad.VetaHlavicka;
    std::vector<TDataFaktPolozky> radky;
    int poradi = 0;
    QHash<QString, QString> jednotky; // the price-list unit, read once a code
    for (const SawnSaleLine &r : doklad.MD_Radky) {
        // The reference stays valid for the whole pass, since nothing else is appended before the
        // next one.
        TDataFaktPolozky &p = radky.emplace_back();
        p.dodlist = h.dodlist;
        p.typ = QStringLiteral("POL");
        p.poradi = ++poradi;
        p.oznaceni = r.cvyr;
        if (!jednotky.contains(r.cvyr))
            jednotky.insert(r.cvyr, PoleCenikuText(r.cvyr, QStringLiteral("MJ"), true));
        p.mj = jednotky.value(r.cvyr);
        p.cena = r.cena;
        p.dphproc = r.DPH;
        p.celkem = r.kc;
        p.uctovani = r.Druh;
        if (r.Druh == DruhVykonovehoRadku) {
            p.nazev = r.nvyr;
            p.mnozstvi = r.kusyRad;
        } else {
            // The columns must be packed in this order, which is that of SawnLineColumns;
            // RozbalRadekReziva can then split the name again.
            p.nazev = ZabalRadekReziva(
                {r.bos, r.drevina, r.rozmAB, r.jakost, r.balik, r.kusy1, r.kusy2, r.kusy3, r.nvyr});
            p.mnozstvi = r.kubiky;
            p.kusy = r.kusyRad;
        }
    }
    DoplnTiskoveTexty(doklad, radky);
    return radky;
}

void DoplnTiskoveTexty(const SawnSaleDocument &doklad, std::vector<TDataFaktPolozky> &radky)
{
    const TFakturaHlavicka &h = doklad.VetaHlavicka;
    // The returned number is the last one used, so after five items and two texts the first
    // caption gets 8. An empty caption takes no number.
    int poradi = TDataFaktPolozky::PripravTexty(h, static_cast<int>(radky.size()), radky);
    const auto text = [&](const QString &klic, const QString &popis) {
        if (popis.isEmpty())
            return;
        TDataFaktPolozky &p = radky.emplace_back();
        p.dodlist = h.dodlist;
        p.typ = QStringLiteral("TXT");
        p.poradi = ++poradi;
        p.oznaceni = klic;
        p.nazev = popis;
    };
    text(QStringLiteral("NazSlevaP"), popisProcentniSlevy(doklad.Nslev.proc, h.sleva_kc));
    text(QStringLiteral("NazSlevaC"), doklad.Nslev.czk);
}

void ZapisFakturuProdeje(SawnSaleDocument &kZapisu, const QString &druhDodacihoListu,
                         std::vector<TDataFaktPolozky> polozky, const QSqlDatabase &conn)
{
    TFakturaHlavicka &h = kZapisu.VetaHlavicka;
    // The delivery-note row is built from the header, so dodlist must already be set in it.
    radekDodacihoListu(kZapisu, druhDodacihoListu).VlozNovy();
    h.Zapis(AkceNew);
    TDataFaktPolozky::VlozNove(polozky);
    NastavDalsiCisloFaktury(QString::number(h.cisfa), conn);
}

SawnBookingResult ZauctujProdejReziva(SawnSaleDocument &doklad, double DphZakl, const std::function<void()> &krok)
{
    SawnBookingResult vysledek;
    // A document without items writes nothing and keeps its state, and cisloObsazeno stays false.
    if (doklad.MD_Polozky.empty())
        return vysledek;
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    // The invoice number (a transfer has none) reserved first, with the
    // transaction's begin; a transfer's receiving bundles chosen; the issues
    // and receipts posted to their bundles (the rows locked at once in the
    // order of their keys); the numbers last, in the lock order of
    // db/Cislovani.h, then the rows that carry them.
    const RezervaceCislaFaktury rezervace(conn, doklad.prevod() ? 0 : doklad.VetaHlavicka.cisfa);
    std::vector<std::vector<qint64>> rezervovano;
    Transakce transakce(conn, rezervace.dotazy(), rezervovano);
    // Leaving here drops the transaction without a commit, before any row has been prepared.
    if (!rezervace.rezervovano(rezervovano)) {
        vysledek.cisloObsazeno = true;
        return vysledek;
    }
    // An exception further down must leave the caller's document as it was, so everything is
    // filled in on a copy.
    SawnSaleDocument kZapisu = doklad;
    DoplnHlavicku(kZapisu, DphZakl);
    TFakturaHlavicka h = kZapisu.VetaHlavicka;
    // A transfer with 0 in MZSpresun posts its issues alone, without receipts.
    const bool prijem = kZapisu.prevod() && TextNaCele(kZapisu.MZSpresun) != 0;
    std::optional<BalikyPrijmu> baliky;
    if (prijem)
        baliky.emplace(conn, kZapisu.stred_prijem);
    std::vector<TRec_RPohyby> vsechny;
    // Ten pieces moved stand as 10 in both movements of vsechny, but as -10 and 10 in doSkladu.
    std::vector<TRec_RPohyby> doSkladu;
    for (const SawnSaleItem &r : kZapisu.MD_Polozky) {
        // Called before the kind is tested, so service rows count as progress too.
        if (krok)
            krok();
        if (r.druh != DruhSkladovehoRadku)
            continue;
        const TRec_RPohyby vydej = vydejRadku(kZapisu, r);
        vsechny.push_back(vydej);
        doSkladu.push_back(zapornyPohyb(vydej));
        if (!prijem)
            continue;
        TRec_RPohyby m = prijemRadku(kZapisu, r, vydej);
        // Replaces the giving centre's bundle number copied from the issue; it must be done before
        // the row goes into either list.
        m.balik = baliky->balikPrijmu(vydej.balik);
        // The copy has to come before the move on the next line, which empties the row.
        doSkladu.push_back(m);
        vsechny.push_back(std::move(m));
    }
    // The print lines read the items' units: before the numbers' locks,
    // their delivery-note number set once it is known.
    std::vector<TDataFaktPolozky> tiskoveRadky;
    if (!kZapisu.prevod())
        tiskoveRadky = TiskoveRadkyProdejeReziva(kZapisu);
    // The stock's writes go to the server with the numbers' locks; the
    // numbered rows follow together with the commit, which ends the locks.
    Sql::JoinedWrites zapisy(conn);
    ZapisSkladuRezivaDokladu(doSkladu);

    const CislovaneRadky cisla(
        conn,
        {{CiselnaRada::Dodlist, kZapisu.prevod() ? 0 : h.dodlist, {}}, {CiselnaRada::DokladReziva, 0, {}}},
        kZapisu.prevod() ? std::vector<Sql::NumberedColumn>{} : CislovaneSloupceDodacihoListu(Tab_rpohyby));
    // The indexes follow the order of the list above: 0 is the delivery note, 1 the stock
    // document.
    h.dodlist = cisla.zaklad(0);
    std::vector<RowIO::Fields> radkyPohybu;
    radkyPohybu.reserve(vsechny.size());
    for (TRec_RPohyby &m : vsechny) {
        // Issues and receipts share one number, which ties both sides of a transfer into one
        // document.
        m.doklad = cisla.zaklad(1);
        if (!kZapisu.prevod())
            m.dodlist = h.dodlist;
        radkyPohybu.push_back(PoleVety(m));
    }
    RowIO::insertMany(conn, RowIO::table(Tab_rpohyby), radkyPohybu, RowIO::Matching::Strict);

    // The header was copied out before the numbers were known; it goes back now because
    // ZapisFakturuProdeje reads it from the document.
    kZapisu.VetaHlavicka = h;
    if (!kZapisu.prevod()) {
        // These lines were built before the number was drawn and still carry the old dodlist.
        for (TDataFaktPolozky &radek : tiskoveRadky)
            radek.dodlist = h.dodlist;
        ZapisFakturuProdeje(kZapisu, QStringLiteral("R"), std::move(tiskoveRadky), conn);
        // Writing may have stamped the header, so it is read back for the caller.
        h = kZapisu.VetaHlavicka;
    }
    transakce.commit();

    // Only here, after the commit, is cislo asked for; the rows above used zaklad. The state is
    // set last, so a failed booking never looks booked.
    h.dodlist = cisla.cislo(0);
    doklad.VetaHlavicka = h;
    doklad.doklad_zapis_akt = cisla.cislo(1);
    doklad.vol_Stav = FakturaZauctovana;
    return vysledek;
}
