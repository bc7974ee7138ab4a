/*
 * Fills, loads and saves the header of a delivery note and its invoice, and builds and stores the
 * lines of the printed document. Each class lists its stored columns once, in pole(), as pairs of
 * a column name and a member's address, and the same list serves reading, inserting and updating.
 * Init(zak) takes its defaults from counters, parameters and the order, and Nacti falls back on it
 * when no row is stored. For the text lines, PripravTexty only collects rows in memory, VlozNove
 * writes them, and ZapsatTexty does one after the other.
 */
#include "records/TFakturaHlavicka.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/Parametry.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "records/RecordStore.h"
#include "records/TDodlist.h"
#include "records/TextovaPole.h"

namespace
{
// The result is narrowed to int, so the parameter has to hold a whole number that fits one.
int wholeParameter(const QString &kod)
{
    return static_cast<int>(CzechNumberText::wholeNumber(HodnotaParametru(kod), QStringLiteral("Parametr ") + kod));
}
} // namespace

// The list points into this object, so it is usable only while the object lives and stays where it
// is. Members missing from it, such as pozn, typs or p_orgj, are neither loaded nor saved with the
// header.
RowIO::Fields TFakturaHlavicka::pole()
{
    // A third value of true marks a column that the table may lack; the others are expected to be
    // there under strict matching.
    return {{QStringLiteral("cena_s_dph"), &cena_s_dph},
            {QStringLiteral("dodlist"), &dodlist},
            {QStringLiteral("pohyb"), &pohyb},
            {QStringLiteral("stredisko"), &stredisko},
            {QStringLiteral("obdobi"), &obdobi},
            {QStringLiteral("cisfa"), &cisfa},
            {QStringLiteral("ksymbol"), &ksymbol},
            {QStringLiteral("zakazka"), &zakazka},
            {QStringLiteral("zakazka_n"), &zakazka_n},
            {QStringLiteral("objednavka"), &objednavka},
            {QStringLiteral("prikaz"), &prikaz},
            {QStringLiteral("storno_dokladu"), &storno_dokladu},
            {QStringLiteral("d_ico"), &d_ico},
            {QStringLiteral("d_drc"), &d_drc},
            {QStringLiteral("d_drc_s"), &d_drc_s, true},
            {QStringLiteral("d_nazev1"), &d_nazev1},
            {QStringLiteral("d_nazev2"), &d_nazev2},
            {QStringLiteral("d_ulice"), &d_ulice},
            {QStringLiteral("d_psc"), &d_psc},
            {QStringLiteral("d_mesto"), &d_mesto},
            {QStringLiteral("d_rejstrik"), &d_rejstrik},
            {QStringLiteral("d_nazban"), &d_nazban},
            {QStringLiteral("d_ucban"), &d_ucban},
            {QStringLiteral("d_kodban"), &d_kodban},
            {QStringLiteral("p_ico"), &p_ico},
            {QStringLiteral("p_drc"), &p_drc},
            {QStringLiteral("p_drc_s"), &p_drc_s, true},
            {QStringLiteral("p_nazev1"), &p_nazev1},
            {QStringLiteral("p_nazev2"), &p_nazev2},
            {QStringLiteral("p_ulice"), &p_ulice},
            {QStringLiteral("p_psc"), &p_psc},
            {QStringLiteral("p_mesto"), &p_mesto},
            {QStringLiteral("o_ico"), &o_ico},
            {QStringLiteral("o_drc"), &o_drc},
            {QStringLiteral("o_nazev1"), &o_nazev1},
            {QStringLiteral("o_nazev2"), &o_nazev2},
            {QStringLiteral("o_ulice"), &o_ulice},
            {QStringLiteral("o_psc"), &o_psc},
            {QStringLiteral("o_mesto"), &o_mesto},
            {QStringLiteral("dat_vys"), &dat_vys},
            {QStringLiteral("dat_dph"), &dat_dph},
            {QStringLiteral("dat_spla"), &dat_spla},
            {QStringLiteral("fuhrady"), &fuhrady},
            {QStringLiteral("skontro"), &skontro},
            {QStringLiteral("slevaczk"), &slevaCZK, true},
            {QStringLiteral("zaloha"), &zaloha},
            {QStringLiteral("puvkc"), &puvkc},
            {QStringLiteral("kc_celk"), &kc_celk},
            {QStringLiteral("kc_zakl0"), &kc_zakl0},
            {QStringLiteral("kc_zakl1"), &kc_zakl1},
            {QStringLiteral("kc_zakl2"), &kc_zakl2},
            {QStringLiteral("kc_dph1"), &kc_DPH1},
            {QStringLiteral("kc_dph2"), &kc_DPH2},
            {QStringLiteral("dph1"), &DPH1},
            {QStringLiteral("dph2"), &DPH2},
            {QStringLiteral("kc_zaokr"), &kc_zaokr},
            {QStringLiteral("kc_kplaceni"), &kc_kplaceni},
            {QStringLiteral("zaokr"), &zaokr},
            {QStringLiteral("sleva_p"), &sleva_p},
            {QStringLiteral("sleva_kc"), &sleva_kc},
            {QStringLiteral("skontro_kc"), &skontro_kc},
            {QStringLiteral("varianta"), &varianta},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv},
            {QStringLiteral("mena"), &mena, true}};
}

void TFakturaHlavicka::Init(int zak)
{
    // cena_s_dph and pohyb_komponenty survive a new document.
    const bool cenaSDph = cena_s_dph;
    // Both values are copied out first, because the assignment below puts every member back to its
    // initial value, with uziv taken afresh from the session.
    const int pohybKomponenty = pohyb_komponenty;
    *this = TFakturaHlavicka();
    cena_s_dph = cenaSDph;
    pohyb_komponenty = pohybKomponenty;

    // These two calls also run when Nacti finds no header and uses Init(0); Nacti then replaces
    // both numbers.
    dodlist = DalsiCisloDodlistu();
    cisfa = DalsiCisloFaktury();
    zakazka = zak;
    stredisko = Relace().AktualniStredisko;
    d_ico = wholeParameter(QStringLiteral("ICO"));
    d_drc = HodnotaParametru(QStringLiteral("DRC"));
    d_drc_s = HodnotaParametru(QStringLiteral("DRC_S"));
    d_nazev1 = HodnotaParametru(QStringLiteral("NAZEV1"));
    d_nazev2 = HodnotaParametru(QStringLiteral("NAZEV2"));
    d_ulice = HodnotaParametru(QStringLiteral("ULICE"));
    d_psc = HodnotaParametru(QStringLiteral("PSC"));
    d_mesto = HodnotaParametru(QStringLiteral("MESTO"));
    d_rejstrik = HodnotaParametru(QStringLiteral("REJSTRIK"));
    d_b_kod = HodnotaParametru(QStringLiteral("BANKA"));
    // The bank code read just above is the key of both lookups, so it has to be set before them.
    d_pred = HodnotaCiselniku(7, d_b_kod, QStringLiteral("PRED"), true);
    d_ucet = HodnotaCiselniku(7, d_b_kod, QStringLiteral("UCET"), true);
    dat_vys = dat_dph = dat_spla = todayAtMidnight();
    datum = todayAtMidnight();
    // Without an order the partner, the delivery address and the discount keep their initial empty
    // or zero values.
    if (zak == 0)
        return;
    zakazka_n = PoleZakazkyText(zak, QStringLiteral("NAZEV"), true);
    // The order's ICO and ORGJ together are the key of every partner lookup below, so they come
    // first. Text that is not a number turns into 0.
    p_ico = PoleZakazkyText(zak, QStringLiteral("ICO"), false).toInt();
    p_orgj = PoleZakazkyText(zak, QStringLiteral("ORGJ"), false).toInt();
    // The delivery address is the order's own, while the p_ address further down comes from the
    // partner's record; the two may differ.
    o_nazev1 = PoleZakazkyText(zak, QStringLiteral("P_NAZEV1"), false);
    o_nazev2 = PoleZakazkyText(zak, QStringLiteral("P_NAZEV2"), false);
    o_ulice = PoleZakazkyText(zak, QStringLiteral("P_ULICE"), false);
    o_psc = PoleZakazkyText(zak, QStringLiteral("P_PSC"), false);
    o_mesto = PoleZakazkyText(zak, QStringLiteral("P_MESTO"), false);
    typs = PoleZakazkyText(zak, QStringLiteral("TYPS"), false);
    sleva = PoleZakazkyReal(zak, QStringLiteral("SLEVA"), false).toDouble();
    objednavka = PoleZakazkyText(zak, QStringLiteral("OBJEDNAVKA"), false);
    p_drc = PolePartneraText(p_ico, p_orgj, QStringLiteral("DRC"), true);
    p_drc_s = PolePartneraText(p_ico, p_orgj, QStringLiteral("DRC_S"), false);
    p_nazev1 = PolePartneraText(p_ico, p_orgj, QStringLiteral("NAZEV1"), false);
    p_nazev2 = PolePartneraText(p_ico, p_orgj, QStringLiteral("NAZEV2"), false);
    p_ulice = PolePartneraText(p_ico, p_orgj, QStringLiteral("ULICE"), false);
    p_psc = PolePartneraText(p_ico, p_orgj, QStringLiteral("PSC"), false);
    p_mesto = PolePartneraText(p_ico, p_orgj, QStringLiteral("MESTO"), false);
    // The recipient is the same firm as the partner, so its identification is copied and not
    // looked up again. This has to follow the partner lookups.
    o_ico = p_ico;
    o_drc = p_drc;
    o_drc_s = p_drc_s;
    // The discount type and its rate are replaced as a pair. An order with an empty TYPS and SLEVA
    // 5, whose partner has SLEVA 3, ends with sleva 3; an order with a TYPS of its own keeps its
    // own rate, even 0.
    if (typs.isEmpty()) {
        typs = PolePartneraText(p_ico, p_orgj, QStringLiteral("TYPS"), false);
        sleva = PolePartneraReal(p_ico, p_orgj, QStringLiteral("SLEVA"), false).toDouble();
    }
}

void TFakturaHlavicka::Nacti(int dodlistx)
{
    if (const auto radek =
            RecordStore::prvni(Tab_faktzahlavi, {QStringLiteral(" where DODLIST = ?"), {dodlistx}})) {
        // A stored row sets only the members listed in pole(); the rest keep what the object held
        // before.
        NactiPole(*radek);
        return;
    }
    // Init has to come before the two assignments, since it fills in the next free numbers, which
    // do not belong to the delivery note asked for.
    Init(0);
    cisfa = 0;
    dodlist = dodlistx;
}

void TFakturaHlavicka::NactiPole(const QSqlRecord &radek)
{
    // Both columns are optional, so the read may pass them over. Clearing them first keeps the tax
    // numbers of a previously loaded document out of this one.
    d_drc_s.clear();
    p_drc_s.clear();
    RowIO::read(radek, Tab_faktzahlavi, pole(), RowIO::Matching::Strict);
    // A header with an empty p_psc and "11000" in o_psc loads with "11000" in both, and a later
    // Zapis stores it that way.
    if (p_psc.isEmpty() && !o_psc.isEmpty())
        p_psc = o_psc;
}

void TFakturaHlavicka::Zapis(TTypAkce akce)
{
    RecordStore::orazitkuj(akce, datum, uziv);
    // The converted centre also replaces the member, so object and row agree after the save; 12000
    // may become 12. Like the stamp above, this must precede the write, because pole() hands over
    // the members as they then are.
    stredisko = StrediskoKUlozeni(stredisko);
    const Schema::Table &table = RowIO::table(Tab_faktzahlavi);
    // The update finds its row by the dodlist now in the object. Changing that number before a
    // rewrite therefore addresses another delivery note and does not renumber this one.
    if (RecordStore::vklada(akce))
        RowIO::insertMany(RecordStore::spojeni(), table, {pole()}, RowIO::Matching::Strict);
    else
        RowIO::updateWhere(RecordStore::spojeni(), table, QStringLiteral("dodlist"), dodlist, pole(),
                           RowIO::Matching::Strict);
}

RowIO::Fields TDataFaktPolozky::pole()
{
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("dodlist"), &dodlist},
            {QStringLiteral("typ"), &typ},
            {QStringLiteral("poradi"), &poradi},
            {QStringLiteral("oznaceni"), &oznaceni},
            {QStringLiteral("nazev"), &nazev},
            {QStringLiteral("mj"), &mj},
            {QStringLiteral("mnozstvi"), &mnozstvi},
            {QStringLiteral("kusy"), &kusy},
            {QStringLiteral("cena"), &cena},
            {QStringLiteral("dphproc"), &dphproc},
            {QStringLiteral("dphkc"), &dphkc},
            {QStringLiteral("celkem"), &celkem},
            {QStringLiteral("uctovani"), &uctovani}};
}

void TDataFaktPolozky::Init()
{
    // The id outlives the reset so that a following Zapis that changes a line still goes to the
    // same row.
    const qint64 keptId = id;
    *this = TDataFaktPolozky();
    id = keptId;
}

void TDataFaktPolozky::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_faktpolozky, pole(), RowIO::Matching::Strict);
}

void TDataFaktPolozky::Zapis(TTypAkce akce)
{
    // The id that comes back is kept, so a later change through this object reaches the row just
    // written.
    id = RecordStore::zapis(RecordStore::vklada(akce), Tab_faktpolozky, id, pole());
}

// Works from the header alone and leaves this object's own fields untouched. With nothing to
// print, the list stays empty and pocit is returned unchanged.
int TDataFaktPolozky::ZapsatTexty(const TFakturaHlavicka &FakturaHlavicka, int pocit)
{
    std::vector<TDataFaktPolozky> radky;
    pocit = PripravTexty(FakturaHlavicka, pocit, radky);
    VlozNove(radky);
    return pocit;
}

int TDataFaktPolozky::PripravTexty(const TFakturaHlavicka &FakturaHlavicka, int pocit,
                                   std::vector<TDataFaktPolozky> &radky)
{
    // Raises this method's own copy of pocit, so the caller learns the new count only from the
    // return value. The reference to the new row is good only until the next row is added, as the
    // vector may then move.
    const auto pridej = [&](const QString &typ, const QString &oznaceni, const QString &nazev) {
        TDataFaktPolozky &radek = radky.emplace_back();
        radek.dodlist = FakturaHlavicka.dodlist;
        radek.typ = typ;
        radek.poradi = ++pocit;
        radek.oznaceni = oznaceni;
        radek.nazev = nazev;
    };
    // Blank note lines are kept as rows of their own, unlike empty transport texts, which are
    // skipped.
    for (const QString &radek : FakturaHlavicka.pozn)
        pridej(QStringLiteral("POZ"), QString(), radek);
    const std::pair<QString, QString> doprava[] = {{QStringLiteral("Doprava"), FakturaHlavicka.doprava},
                                                   {QStringLiteral("Určení"), FakturaHlavicka.urceni},
                                                   {QStringLiteral("Vyskladnění"), FakturaHlavicka.vyskl},
                                                   {QStringLiteral("Vagon/Kamion"), FakturaHlavicka.vagon},
                                                   {QStringLiteral("Přívěs"), FakturaHlavicka.prives},
                                                   {QStringLiteral("Hmotnost"), FakturaHlavicka.hmotnost},
                                                   {QStringLiteral("Balík"), FakturaHlavicka.paket}};
    for (const auto &[popisek, hodnota] : doprava)
        if (!hodnota.isEmpty())
            pridej(QStringLiteral("DOP"), popisek, hodnota);
    return pocit;
}

void TDataFaktPolozky::VlozNove(std::vector<TDataFaktPolozky> &radky)
{
    // The field lists point into the elements of radky, so that vector must not grow or shrink
    // until the insert is done.
    std::vector<RowIO::Fields> pole;
    pole.reserve(radky.size());
    for (TDataFaktPolozky &radek : radky)
        pole.push_back(radek.pole());
    RowIO::insertMany(RecordStore::spojeni(), RowIO::table(Tab_faktpolozky), pole, RowIO::Matching::Strict);
}
