/*
 * Books an invoice by first preparing it in memory and then writing it under numbers taken late.
 * bookInvoice reserves the invoice number, picks the lines that move stock or services, values
 * their movements against the stock cards and only then writes the cards, takes the delivery-note,
 * document and order-item numbers and stores the rows that carry them. The order of these steps
 * matters: a movement's value depends on what its card gave, and h.dodlist has to be set before
 * the note, the print lines and the archived documents are built. The smaller functions answer the
 * questions the caller asks before booking.
 */
#include "invoicing/logic/InvoiceBooking.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "db/Cislovani.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "invoicing/logic/InvoiceDocumentArchive.h"
#include "records/TDodlist.h"
#include "records/TPohyby.h"
#include "records/TPolozkyDB.h"
#include "services/DocumentLine.h"
#include "services/stock/SkladZbozi.h"
#include "services/stock/VsechnyRadky.h"

#include <algorithm>

namespace
{

// Text that holds no number gives 0, which rezimVyrobyNaSklad reads as "not set".
int cisloParametru(const QString &text)
{
    return OcistiCislo(text).toInt();
}

// Lines of other kinds get no movement and no order item, but zapisObrazFaktury still prints them.
bool maPohyb(const QString &druh)
{
    return druh == DruhZbozi || druh == DruhSluzby;
}

Money naHalere(long double hodnota)
{
    return Money::fromLongDouble(RoundTo(hodnota, DesetinyCastky));
}

// The delivery-note row of the invoice.
TDodlist radekDodacihoListu(const InvoiceBooking &f)
{
    const TFakturaHlavicka &h = f.hlavicka;
    TDodlist d;
    d.Init();
    d.druh = f.zeZakazky ? QStringLiteral("Z") : QString();
    d.zakazka = h.zakazka;
    d.mena = h.mena;
    d.ico = h.p_ico;
    d.orgj = h.p_orgj;
    d.konst = h.ksymbol;
    d.prikaz = h.prikaz;
    d.stredisko = h.stredisko;
    d.prijemce = recipientOfNote(h);
    d.pohyb = h.pohyb;
    d.dobropis = h.storno_dokladu;
    d.kc_cvyr = f.rekap.vyrobky;
    d.kc_vykon = f.rekap.vykony;
    // The rate 0, the basic rate, the first other rate, and the further ones summed.
    bool prvniJina = true;
    for (const RecapRow &r : f.radkyRekapitulace) {
        // Summary rows of the recap, such as totals and blank lines, are not marked "X" and must
        // not reach the rate columns.
        if (r.TISK != QLatin1String("X"))
            continue;
        if (r.DPH == 0) {
            d.kc0 = r.CZK;
            d.kc_dph0 = r.DAN;
            d.dph0 = r.DPH;
        } else if (r.DPH == f.DphZakl) {
            // With DphZakl 21 and rows for 0, 12, 15 and 21, rate 0 goes to kc0, 12 to kc1, 21 to
            // kc2 and 15 to kc3. The basic rate keeps its own column wherever it stands among the
            // rows.
            d.kc2 = r.CZK;
            d.kc_dph2 = r.DAN;
            d.dph2 = r.DPH;
        } else if (prvniJina) {
            prvniJina = false;
            d.kc1 = r.CZK;
            d.kc_dph1 = r.DAN;
            d.dph1 = r.DPH;
        } else {
            d.kc3 += r.CZK;
            d.kc_dph3 += r.DAN;
            // kc3 and kc_dph3 are sums, while dph3 keeps the rate of the last row added to them.
            d.dph3 = r.DPH;
        }
    }
    d.kc_sleva = f.rekap.sleva_celkem;
    d.kc_skontro = f.rekap.sleva_skontro;
    d.kc_celkem = f.rekap.celkem;
    d.kc_zaokr = f.rekap.zaokrouhleni;
    d.dat_vys = h.dat_vys;
    d.dat_spla = h.dat_spla;
    d.dat_dph = h.dat_dph;
    d.kc_preplat = -f.rekap.celkem;
    d.dodlist = h.dodlist;
    d.cisfa = h.cisfa;
    return d;
}

// A booked line with what the order gives it: the ordered item (defaults
// without one) and its components marked in the order tree.
struct RadekKZauctovani {
    // Points into the polozky of the booking, so that vector must neither change nor go away while
    // these rows are in use. bookInvoice also compares this address to find the line again.
    const TFakturaPolozka *polozka = nullptr;
    double objednano = 0; // q0
    // An id of 0 means that the line has no stored order item.
    TPolozkyDB polozkaZakazky;
    std::vector<TPolozkyDB> komponenty;
};

// A component is known by two numbers, its product's item number and its own component number, as
// the latter alone repeats between products.
bool oznacena(const std::vector<KomponentaZakazky> &oznacene, const TPolozkyDB &komponenta)
{
    return std::any_of(oznacene.begin(), oznacene.end(), [&](const KomponentaZakazky &k) {
        return k.poradi_p == komponenta.polozka && k.poradi_k == komponenta.komponenta;
    });
}

// Collects the lines that get movements, in the order of f.polozky; the walk in bookInvoice relies
// on that order.
std::vector<RadekKZauctovani> radkyKZauctovani(const InvoiceBooking &f)
{
    const int zakazka = f.hlavicka.zakazka;
    std::vector<RadekKZauctovani> radky;
    for (const TFakturaPolozka &p : f.polozky) {
        if (!maPohyb(p.DRUH))
            continue;
        RadekKZauctovani &r = radky.emplace_back();
        r.polozka = &p;
        // Without an ordered quantity the invoiced one stands in, so the components are taken in
        // full: 20 / 4 × 4 = 20.
        r.objednano = p.MNOZ;
        r.polozkaZakazky.Init();
        if (p.ID != 0)
            r.polozkaZakazky.Nacti(p.ID);
        // A line with a ZDROJ takes its share of the order: 10 ordered, 4 invoiced and 20 of a
        // component give 20 / 10 × 4 = 8.
        if (!p.ZDROJ.isEmpty() && r.polozkaZakazky.id != 0)
            r.objednano = r.polozkaZakazky.mnoz;
        if (zakazka == 0 || r.polozkaZakazky.id == 0)
            continue;
        // Reads the components of this one product, leaving out the product's own row (komponenta
        // 0) and rows with a soucastka.
        for (const QSqlRecord &radek : VsechnyRadky(
                 TQZ_F_DATA::instance().Connection(),
                 QStringLiteral("select * from ") + Tab_polozky +
                     QStringLiteral(" where zakazka = ? and polozka = ? and not (komponenta = 0) and (soucastka = 0)"
                                    " order by komponenta"),
                 {zakazka, r.polozkaZakazky.polozka})) {
            TPolozkyDB komponenta;
            komponenta.NactiPole(radek);
            if (maPohyb(komponenta.druh) && oznacena(f.komponenty, komponenta))
                r.komponenty.push_back(std::move(komponenta));
        }
    }
    return radky;
}

// The quantity of a component for the invoiced quantity of its product.
double mnozstviKomponenty(const TPolozkyDB &komponenta, double objednano, double fakturovano)
{
    // Guards the division below; a product ordered with quantity 0 moves no components.
    if (objednano == 0)
        return 0;
    return static_cast<double>(RoundTo(static_cast<long double>(komponenta.mnoz) / objednano * fakturovano,
                                       DesetinyMnozstvi));
}

// The movements of the booking and the changes of their cards, each card
// changed before its movement so that the movement carries the value the
// card gave. The cards are written first, the movements once the booking
// has its numbers.
class PohybyZauctovani
{
public:
    // The cards the booking will touch are handed over at once, from kartyKZauctovani. Only a
    // reference to the booking is kept, so it has to outlive this object.
    PohybyZauctovani(const InvoiceBooking &f, std::vector<KlicKarty> karty) : m_f(f), m_karty(std::move(karty))
    {
        const TFakturaHlavicka &h = f.hlavicka;
        m_vzor.Init();
        // The movement code sets the direction: up to 49 it is "P", from 50 on "V". vydej keeps
        // this value, while vyrobaAVydej sets its own for both movements.
        m_vzor.druh = h.pohyb < 50 ? QStringLiteral("P") : QStringLiteral("V");
        m_vzor.zakazka = h.zakazka;
        m_vzor.dat_poh = h.dat_vys;
    }

    // An issue valued at the card's average price (the selling value
    // without a price), written after its card.
    void vydej(TPohyby pohyb)
    {
        const KlicKarty klic{pohyb.stredisko, pohyb.cvyr, pohyb.ucet_zasob};
        if (pohyb.polozka == DruhZbozi) {
            // The price is read before zapis changes the card, so the issue is valued at the
            // average that held until then. A missing card gives 0 and falls through to the
            // selling value.
            const std::optional<StavKarty> karta = m_karty.stav(klic);
            pohyb.kc_nakup = karta ? karta->cena.timesRounded(pohyb.mnoz, DesetinyCastky) : Money();
        }
        // Services come here with no purchase value set, so they too are valued at the selling
        // price and show no difference.
        if (pohyb.kc_nakup.isZero())
            pohyb.kc_nakup = pohyb.kc_prodej;
        zapis(std::move(pohyb));
    }

    // The receipt of goods made to stock and their issue at the same value.
    void vyrobaAVydej(TPohyby pohyb, int pohybPrijem, int pohybVydeje)
    {
        // Both movements share the selling value, so goods made and sold at once bring no
        // difference unless the card adds a residue on the issue.
        pohyb.kc_nakup = pohyb.kc_prodej;
        TPohyby prijem = pohyb;
        prijem.pohyb = pohybPrijem;
        prijem.druh = QStringLiteral("P");
        // The receipt takes its number and changes its card before the issue does, so the card
        // already holds the goods when zapis takes them out.
        prijem.poradi = ++m_poradi;
        prijem.kc_rozdil = Money();
        if (prijem.polozka == DruhZbozi) {
            Money hodnota = prijem.kc_nakup;
            m_karty.zmen({prijem.stredisko, prijem.cvyr, prijem.ucet_zasob}, prijem.mnoz, hodnota,
                         m_f.hlavicka.dat_vys);
        }
        m_pohyby.push_back(std::move(prijem));
        pohyb.pohyb = pohybVydeje;
        pohyb.druh = QStringLiteral("V");
        zapis(std::move(pohyb));
    }

    // Returns a copy, which the caller fills in without touching the pattern for the next
    // movement.
    TPohyby vzor() const { return m_vzor; }
    void zapisKarty() { m_karty.zapis(); }
    // The movements under the booking's document and delivery-note numbers.
    void uloz(int doklad, int dodlist)
    {
        // The numbers are not known while the movements are being built, so they are filled in
        // here, just before the rows are stored.
        for (TPohyby &pohyb : m_pohyby) {
            pohyb.doklad = doklad;
            pohyb.dodlist = dodlist;
        }
        TPohyby::VlozNove(m_pohyby);
    }

private:
    // The card first; a residue that emptying the card takes goes
    // into the movement's value.
    void zapis(TPohyby pohyb)
    {
        pohyb.poradi = ++m_poradi;
        if (pohyb.polozka == DruhZbozi) {
            // An issue lowers the card, hence the minus signs. The value is read back after the
            // change: if -100.00 comes back as -100.01, the movement carries 100.01.
            Money hodnota = -pohyb.kc_nakup;
            m_karty.zmen({pohyb.stredisko, pohyb.cvyr, pohyb.ucet_zasob}, -pohyb.mnoz, hodnota,
                         m_f.hlavicka.dat_vys);
            pohyb.kc_nakup = -hodnota;
        }
        // Taken after the card has had its say; with a sale of 150.00 and a value of 100.01 the
        // difference is 49.99.
        pohyb.kc_rozdil = pohyb.kc_prodej - pohyb.kc_nakup;
        m_pohyby.push_back(std::move(pohyb));
    }

    const InvoiceBooking &m_f;
    KartyDokladu m_karty;
    TPohyby m_vzor;
    std::vector<TPohyby> m_pohyby;
    // One counter runs through lines, components and production receipts, so poradi is unique
    // within the document.
    int m_poradi = 0;
};

// Lists the card of each goods line and goods component. The keys must be built just as
// zauctujRadek fills its movements: a component is taken from the stredisko of its invoice line,
// not from its own.
std::vector<KlicKarty> kartyKZauctovani(const std::vector<RadekKZauctovani> &radky)
{
    std::vector<KlicKarty> karty;
    for (const RadekKZauctovani &r : radky) {
        const TFakturaPolozka &p = *r.polozka;
        if (p.DRUH == DruhZbozi)
            karty.push_back({p.stredisko, p.CVYR, p.UCET_ZASOB});
        for (const TPolozkyDB &k : r.komponenty)
            if (k.druh == DruhZbozi)
                karty.push_back({p.stredisko, k.cvyr, k.ucet_zasob});
    }
    return karty;
}

// The line's movement, and those of its marked components.
void zauctujRadek(const InvoiceBooking &f, const RadekKZauctovani &r, PohybyZauctovani &pohyby)
{
    const TFakturaPolozka &p = *r.polozka;
    const RezimVyroby &vyroba = f.vyroba;
    TPohyby pohyb = pohyby.vzor();
    pohyb.stredisko = p.stredisko;
    pohyb.pohyb = f.hlavicka.pohyb;
    pohyb.polozka = p.DRUH;
    pohyb.cvyr = p.CVYR;
    pohyb.ucet_zasob = p.UCET_ZASOB;
    pohyb.mnoz = p.MNOZ;
    // The unit price is the discounted value divided by the quantity and rounded: 100.00 for 3
    // pieces gives 33.33, while kc_prodej below keeps the full 100.00. A quantity of 0 would
    // divide by zero and gives no price.
    pohyb.kc_jedn = p.MNOZ == 0 ? Money() : naHalere(p.POSLEVE.toLongDouble() / p.MNOZ);
    pohyb.kc_prodej = p.POSLEVE;
    pohyb.kc_sleva = p.SLEVA;
    // Goods of the production account are not expected in stock yet, so they are received first
    // and issued right after.
    if (vyroba.zapnut() && p.UCET_ZASOB == vyroba.ucet)
        pohyby.vyrobaAVydej(pohyb, vyroba.pohybPrijem, f.hlavicka.pohyb);
    else
        pohyby.vydej(pohyb);

    for (const TPolozkyDB &k : r.komponenty) {
        TPohyby kp = pohyby.vzor();
        kp.stredisko = p.stredisko;
        // In production mode the components are issued with that mode's own movement code,
        // otherwise with the one the header gives for components.
        kp.pohyb = vyroba.zapnut() ? vyroba.pohybRealizace : f.hlavicka.pohyb_komponenty;
        kp.polozka = k.druh;
        kp.komponenta = QStringLiteral("K");
        kp.cvyr = k.cvyr;
        kp.ucet_zasob = k.ucet_zasob;
        // Scaled from the ordered to the invoiced quantity, so a partly invoiced product moves
        // only its share of components.
        kp.mnoz = mnozstviKomponenty(k, r.objednano, p.MNOZ);
        kp.kc_jedn = k.cena;
        // The value comes from the component's price in the order; discounts on the invoice line
        // do not reach it.
        kp.kc_prodej = k.cena.timesRounded(kp.mnoz, DesetinyCastky);
        if (vyroba.zapnut() && k.ucet_zasob == vyroba.ucet)
            pohyby.vyrobaAVydej(kp, vyroba.pohybPrijem, vyroba.pohybRealizace);
        else
            pohyby.vydej(kp);
    }
}

// The line as a new item of the order; its number and delivery note are
// given once the booking takes them.
TPolozkyDB novaPolozkaZakazky(const InvoiceBooking &f, const RadekKZauctovani &r)
{
    const TFakturaPolozka &p = *r.polozka;
    // Starting from the item read from the order carries over the fields not set below. For a line
    // without one these are the defaults from Init.
    TPolozkyDB n = r.polozkaZakazky;
    // Clears the id of the copied item, since the row is to be added and not to replace its
    // source.
    n.id = 0;
    n.zakazka = f.hlavicka.zakazka;
    n.dat_pln = f.hlavicka.dat_vys;
    n.obdobi = Relace().AktualniObdobi.toInt();
    n.puvod = QStringLiteral("S");
    n.cvyr = p.CVYR;
    n.nvyr = p.NVYR;
    n.ucet_zasob = p.UCET_ZASOB;
    n.druh = p.DRUH;
    n.mj = p.MJ;
    n.dph = p.DPH;
    n.mnoz = p.MNOZ;
    n.cena = p.CENA;
    n.cena_celk = p.CENA_CELK;
    return n;
}

// The printed form: the header, then the item, note, transport and VAT lines.
void zapisObrazFaktury(const InvoiceBooking &f)
{
    // Needs the final h.dodlist, as each print line repeats it. poradi runs on through all kinds
    // of lines, which fixes their printed order.
    TFakturaHlavicka hlavicka = f.hlavicka;
    hlavicka.Zapis(AkceNew);
    int poradi = 0;
    std::vector<TDataFaktPolozky> radky;
    for (const TFakturaPolozka &p : f.polozky) {
        TDataFaktPolozky &radek = radky.emplace_back();
        radek.dodlist = hlavicka.dodlist;
        radek.typ = QStringLiteral("POL");
        radek.poradi = ++poradi;
        radek.oznaceni = p.CVYR;
        radek.nazev = p.NVYR;
        // The supplement and the note share the nazev column with the item name, each between a
        // pair of its own markers, so that they can be told apart later.
        if (!p.PDodak.isEmpty())
            radek.nazev += QStringLiteral("<D>") + p.PDodak + QStringLiteral("<D>");
        if (!p.PPozn.isEmpty())
            radek.nazev += QStringLiteral("<P>") + p.PPozn + QStringLiteral("<P>");
        radek.mj = p.MJ;
        radek.mnozstvi = p.MNOZ;
        radek.cena = p.CENA;
        radek.dphproc = p.DPH;
        // On an item line dphkc holds the discount; on the "DPH" lines further down the same
        // column holds the VAT.
        radek.dphkc = p.SLEVA;
        radek.celkem = p.CENA_CELK;
        radek.uctovani = p.DRUH == QLatin1String("T") ? QStringLiteral("T") : QString();
    }
    // The note and transport lines are added to radky here, and the returned number lets the VAT
    // lines continue after them.
    poradi = TDataFaktPolozky::PripravTexty(hlavicka, poradi, radky);
    for (const RecapRow &r : f.radkyRekapitulace) {
        if (r.TISK != QLatin1String("X"))
            continue;
        TDataFaktPolozky &radek = radky.emplace_back();
        radek.dodlist = hlavicka.dodlist;
        radek.typ = QStringLiteral("DPH");
        radek.poradi = ++poradi;
        radek.nazev = QStringLiteral("Rekapitulace DPH");
        radek.cena = r.CZK;
        radek.dphproc = r.DPH;
        radek.dphkc = r.DAN;
    }
    // The print lines of the document in one statement.
    TDataFaktPolozky::VlozNove(radky);
}
} // namespace

// Only the first name line decides: with p_nazev1 empty the customer's names are used, even if
// p_nazev2 is filled.
QString recipientOfNote(const TFakturaHlavicka &hlavicka)
{
    const auto jmeno = [](const QString &prvni, const QString &druhe) {
        return druhe.isEmpty() ? prvni : prvni + u' ' + druhe;
    };
    return hlavicka.p_nazev1.isEmpty() ? jmeno(hlavicka.o_nazev1, hlavicka.o_nazev2)
                                       : jmeno(hlavicka.p_nazev1, hlavicka.p_nazev2);
}

RezimVyroby rezimVyrobyNaSklad(const TFakturaHlavicka &hlavicka, bool zeZakazky)
{
    if (!zeZakazky)
        return {};
    const int ucet = cisloParametru(HodnotaParametru(QStringLiteral("VYRNASKLAD")));
    const QString kod = QString::number(hlavicka.pohyb);
    // The test for 0 comes first, because a movement code without an account also reads as 0 and
    // would otherwise match an unset parameter.
    if (ucet == 0 || cisloParametru(HodnotaCiselniku(9, kod, QStringLiteral("DRUH"), true)) != ucet)
        return {};
    return {ucet, cisloParametru(HodnotaCiselniku(9, kod, QStringLiteral("POHYB_PRIJEM"), true)),
            cisloParametru(HodnotaCiselniku(9, kod, QStringLiteral("POHYB_REALIZACE"), true))};
}

// Wanting exactly what the card holds is enough: 5 of 5 passes, 6 of 5 does not.
bool chybiNaSklade(const std::vector<TFakturaPolozka> &polozky)
{
    return std::any_of(polozky.begin(), polozky.end(), [](const TFakturaPolozka &p) {
        return p.DRUH == DruhZbozi &&
               p.MNOZ > PoleSkladuReal(p.stredisko, p.CVYR, p.UCET_ZASOB, QStringLiteral("MNOZ"), true);
    });
}

// A discount of rate 0 is always reported, since computeInvoice applies discounts to rated lines
// only. A "%" line at 12 % needs at least one base line at 12 %.
bool slevaBezPolozky(const std::vector<TFakturaPolozka> &polozky)
{
    return std::any_of(polozky.begin(), polozky.end(), [&](const TFakturaPolozka &sleva) {
        if (sleva.DRUH != QLatin1String("K") && sleva.DRUH != QLatin1String("%"))
            return false;
        return std::none_of(polozky.begin(), polozky.end(), [&](const TFakturaPolozka &p) {
            return isBaseLine(p) && p.DPH != 0 && p.DPH == sleva.DPH;
        });
    });
}

BookingResult bookInvoice(const InvoiceBooking &faktura, const std::function<void()> &krok)
{
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    // The invoice number reserved first, with the transaction's begin; the
    // cards changed and written; the numbers last, in the lock order of
    // db/Cislovani.h, then the rows that carry them.
    const RezervaceCislaFaktury rezervace(conn, faktura.hlavicka.cisfa);
    std::vector<std::vector<qint64>> rezervovano;
    Transakce transakce(conn, rezervace.dotazy(), rezervovano);
    BookingResult vysledek;
    // Leaving before the commit ends the transaction without a write, and the caller can ask for
    // another number.
    if (!rezervace.rezervovano(rezervovano)) {
        vysledek.cisloObsazeno = true;
        return vysledek;
    }
    // The copy receives the new numbers, so the caller's booking stays as it was. It must be made
    // before radky, whose pointers lead into its lines.
    InvoiceBooking f = faktura;
    TFakturaHlavicka &h = f.hlavicka;
    const std::vector<QString> dokumenty = dokumentyKArchivaci(f.dokument);
    const std::vector<RadekKZauctovani> radky = radkyKZauctovani(f);
    PohybyZauctovani pohyby(f, kartyKZauctovani(radky));
    std::vector<TPolozkyDB> novePolozky;
    auto radek = radky.begin();
    // Walks all lines next to the shorter list of booked ones. For goods, text and service, radky
    // has two rows: the text line matches neither, so it only reports progress and radek stays on
    // the service.
    for (const TFakturaPolozka &p : f.polozky) {
        if (krok)
            krok();
        if (radek == radky.end() || radek->polozka != &p)
            continue;
        zauctujRadek(f, *radek, pohyby);
        // In production mode no items are added to the order.
        if (h.zakazka != 0 && !f.vyroba.zapnut())
            novePolozky.push_back(novaPolozkaZakazky(f, *radek));
        ++radek;
    }
    // The cards' writes go to the server with the numbers' locks; the
    // numbered rows follow together with the commit, which ends the locks.
    Sql::JoinedWrites zapisy(conn);
    pohyby.zapisKarty();

    // The position in this list is the index used below: 0 the delivery note, 1 the stock
    // document, 2 the order item, which exists only with an order. The last value of each numbered
    // column refers to the same index.
    std::vector<RadaKUlozeni> rady{{CiselnaRada::Dodlist, h.dodlist, {}}, {CiselnaRada::Doklad, 0, {}}};
    std::vector<Sql::NumberedColumn> sloupce = CislovaneSloupceDodacihoListu(Tab_pohyby);
    if (h.zakazka != 0) {
        rady.push_back({CiselnaRada::PolozkaZakazky, 0, h.zakazka});
        sloupce.push_back({Tab_polozky, QStringLiteral("dodlist"), 0});
        sloupce.push_back({Tab_polozky, QStringLiteral("polozka"), 2});
    }
    // Archived documents carry the delivery-note number in their texts: then
    // the numbers are taken before the rows are written.
    const CislovaneRadky cisla(conn, rady, dokumenty.empty() ? sloupce : std::vector<Sql::NumberedColumn>{});
    h.dodlist = cisla.zaklad(0);
    if (h.zakazka != 0) {
        // The new items of the order go on from its highest one.
        int dalsiPolozka = cisla.zaklad(2);
        for (TPolozkyDB &polozka : novePolozky) {
            polozka.polozka = dalsiPolozka++;
            polozka.dodlist = h.dodlist;
        }
    }

    // From here on h.dodlist has its value; the note, movements, print lines and archived
    // documents all take it from there.
    radekDodacihoListu(f).VlozNovy();
    pohyby.uloz(cisla.zaklad(1), h.dodlist);
    if (!novePolozky.empty())
        TPolozkyDB::VlozNove(novePolozky, AkceNew);
    zapisObrazFaktury(f);
    // Uses the booking's own connection, so the next invoice number moves on only if the whole
    // booking is committed.
    NastavDalsiCisloFaktury(QString::number(h.cisfa), conn);
    for (const QString &kod : dokumenty)
        archiveInvoiceDocument({h, f.polozky, f.radkyRekapitulace, f.rekap}, kod);
    transakce.commit();
    // The result is read after the commit and from cislo, the stored number, not from the zaklad
    // the rows were built with.
    vysledek.dodlist = cisla.cislo(0);
    vysledek.doklad = cisla.cislo(1);
    return vysledek;
}
