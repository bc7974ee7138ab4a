/*
 * Keeps one invoice from an empty document through entry and computation to booking and printing.
 * zacni resets it, lines arrive from an order or through ulozRadek, and prepocitej replaces the
 * header, lines, totals and recap with computed ones. zdrojDokumentu and kZauctovani hand out what
 * the members hold at that moment, so the computation has to run before them. Klic follows the
 * current line, and naKlic goes the other way, from the key back to a line.
 */
#include "invoicing/logic/RozpracovanaFaktura.h"

#include "core/Datumy.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "invoicing/logic/InvoiceLineOrder.h"
#include "records/RecordStore.h"
#include "records/TPolozkyMD.h"

#include <algorithm>

void RozpracovanaFaktura::zacni(const QString &funkce, int zak)
{
    MemoryData = TFakturaData();
    MemoryDataRekap.clear();
    MD_Ostat.clear();
    MD_SeznKomp.clear();
    suma.clear();
    rekap = rekapitulace();
    Klic.Init();
    vol_Funkce = funkce;
    vol_Stav = FakturaPrazdna;
    vol_Pocitadlo = 0;
    m_vypocetPlatny = false;
    VetaHlavicka.Init(zak);
}

void RozpracovanaFaktura::prevezmiZakazku(const TPolozkyMDData &zakazka, bool podleNazvu)
{
    PrevezmiPolozkyZakazky(zakazka, MemoryData, vol_Pocitadlo, MD_SeznKomp, podleNazvu);
}

InvoiceInput RozpracovanaFaktura::vstupVypoctu() const
{
    InvoiceInput vstup;
    vstup.hlavicka = VetaHlavicka;
    vstup.polozky = MemoryData.radky;
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    vstup.DphZakl = Sql::value(db, QStringLiteral("select max(kod) from ") + Tab_cis02).toDouble();
    vstup.zaokrouhleni = HodnotaParametru(QStringLiteral("ZAOKROUHLENI")).trimmed();
    // When cis07 has no row for the header's bank code, banka stays as InvoiceInput constructed it
    // and the computation still runs.
    if (const auto banka =
            RecordStore::prvni(Tab_cis07, {QStringLiteral(" where kod = ?"), {VetaHlavicka.d_b_kod}}))
        vstup.banka.NactiPole(*banka);
    vstup.obdobi = Relace().AktualniObdobi.toInt();
    vstup.dnes = todayAtMidnight();
    vstup.uzivatel = Relace().AktualniUzivatel;
    return vstup;
}

void RozpracovanaFaktura::prepocitej()
{
    // Cleared before the input is read: if vstupVypoctu throws, the overload that clears it as
    // well is not reached.
    m_vypocetPlatny = false;
    prepocitej(vstupVypoctu());
}

void RozpracovanaFaktura::prepocitej(const InvoiceInput &vstup)
{
    m_vypocetPlatny = false;
    // Runs before any result member is assigned, so an exception here leaves the previous lines,
    // totals and recap complete.
    InvoiceResult vysledek = computeInvoice(vstup);
    DphZakl = vstup.DphZakl;
    MemoryData.radky = std::move(vysledek.polozky);
    VetaHlavicka = std::move(vysledek.hlavicka);
    suma = std::move(vysledek.suma);
    rekap = vysledek.rekap;
    MemoryDataRekap = std::move(vysledek.radkyRekapitulace);
    MD_Ostat = std::move(vysledek.ostatni);
    m_vypocetPlatny = true;
}

void RozpracovanaFaktura::nastavAktualni(qsizetype radek)
{
    MemoryData.aktualni = radek;
    Klic.Nacti(MemoryData);
}

qsizetype RozpracovanaFaktura::naKlic()
{
    const qsizetype radek = MemoryData.najdi(static_cast<int>(Klic.poradi));
    if (radek >= 0)
        MemoryData.aktualni = radek;
    // An empty table has to leave here, because the clamp below would get the upper bound -1 under
    // the lower bound 0, which std::clamp does not allow. With the key not found, aktualni 5 and
    // three lines, the clamp gives 2.
    if (MemoryData.prazdna())
        return -1;
    MemoryData.aktualni = std::clamp<qsizetype>(MemoryData.aktualni, 0, std::ssize(MemoryData.radky) - 1);
    return MemoryData.aktualni;
}

void RozpracovanaFaktura::ulozRadek(TFakturaDetail &radek, TTypAkce akce)
{
    radek.Zapis(MemoryData, akce, vol_Pocitadlo);
    Klic.Nacti(MemoryData);
    if (vol_Stav == FakturaPrazdna)
        vol_Stav = FakturaZadana;
}

void RozpracovanaFaktura::zrusAktualniRadek()
{
    // aktualni must name an existing line, since erase does not accept the end iterator. Of three
    // lines, removing index 0 leaves 0 current, removing index 2 gives 1, and removing an only
    // line gives -1.
    MemoryData.radky.erase(MemoryData.radky.begin() + MemoryData.aktualni);
    MemoryData.aktualni = std::min<qsizetype>(MemoryData.aktualni, std::ssize(MemoryData.radky) - 1);
    Klic.Nacti(MemoryData);
}

bool RozpracovanaFaktura::posunNahoru()
{
    return PosunRadkuNahoru(MemoryData);
}

bool RozpracovanaFaktura::posunDolu()
{
    return PosunRadkuDolu(MemoryData);
}

InvoiceDocumentSource RozpracovanaFaktura::zdrojDokumentu() const
{
    return {VetaHlavicka, MemoryData.radky, MemoryDataRekap, rekap};
}

InvoiceBooking RozpracovanaFaktura::kZauctovani(const RezimVyroby &vyroba, const QString &dokument) const
{
    InvoiceBooking faktura;
    faktura.hlavicka = VetaHlavicka;
    faktura.polozky = MemoryData.radky;
    faktura.radkyRekapitulace = MemoryDataRekap;
    faktura.rekap = rekap;
    faktura.DphZakl = DphZakl;
    faktura.zeZakazky = zeZakazky();
    faktura.komponenty = MD_SeznKomp;
    faktura.vyroba = vyroba;
    faktura.dokument = dokument;
    return faktura;
}

void RozpracovanaFaktura::prevezmiCisla(const TFakturaHlavicka &zauctovana)
{
    VetaHlavicka.cisfa = zauctovana.cisfa;
    VetaHlavicka.dodlist = zauctovana.dodlist;
}

void RozpracovanaFaktura::oznacVytistenou()
{
    // The other states stay as they are, so printing a finished invoice again changes nothing.
    if (vol_Stav == FakturaZauctovana)
        vol_Stav = FakturaOK;
    else if (vol_Stav == FakturaZadana)
        vol_Stav = FakturaVytistena;
}
