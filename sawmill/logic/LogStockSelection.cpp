/*
 * Keeps the rows picked from the log stock and hands them over as a cutting sheet, an issue slip
 * or sale lines. A row enters through zeSkladu and vloz; nastavKusy changes its pieces, and
 * prepocti must follow before volume, value, totals and hand-overs agree with the new number. The
 * row keeps its price per m3 and volume per piece for that purpose. The slip's rows are the base
 * from which the sheet's and the sale's lines are made.
 */
#include "sawmill/logic/LogStockSelection.h"

#include "core/Rounding.h"

#include <algorithm>
#include <numeric>

namespace logStockSelection
{
namespace
{
// Takes the typed pieces with their volume (3 decimals) and value (2
// decimals); more than the stock holds goes back to the last accepted number.
bool prijmiKusy(LogSelectionRow &r)
{
    // With 10 in stock, 7 accepted and 12 typed, the row returns to 7. Volume and value need no
    // change, as they still belong to those 7 pieces.
    if (r.kusy > r.kusySklad) {
        r.kusy = r.kusyPuv;
        return false;
    }
    r.kusyPuv = r.kusy;
    // Computed from the volume of one piece, not from the previous volume, so repeated changes do
    // not pile up rounding. The value then uses the rounded volume: 4 pieces of 0.3 m3 at 2000
    // give 1.2 m3 and 2400.
    r.kubiky = static_cast<double>(RoundTo(r.kubatura * static_cast<long double>(r.kusy), DesetinyMnozstvi));
    r.kc_celk = Money::fromLongDouble(RoundTo(r.cena * static_cast<long double>(r.kubiky), DesetinyCastky));
    return true;
}
} // namespace
} // namespace logStockSelection

LogSelectionRow LogSelectionRow::zeSkladu(const TRec_Msklad &sklad, const QString &nvyr, const Money &kcProdej,
                                          double dph, int poradi)
{
    // Stock of 3 m3 worth 6000 gives 2000 per m3; an empty volume gives 0 instead of a division by
    // zero.
    const double cena = sklad.kubiky != 0 ? static_cast<double>(sklad.kc_celk.toLongDouble() / sklad.kubiky) : 0;
    // The three piece counts start equal, so prepocti leaves an untouched row alone and it keeps
    // the stock's own volume and value.
    return {.ID = sklad.id,
            .stredisko = sklad.stredisko,
            .ucet_zasob = sklad.ucet_zasob,
            .drevina = sklad.drevina,
            .jakost = sklad.jakost,
            .druhKul = sklad.druhkul,
            .prumer = sklad.prumer,
            .delka = sklad.delka,
            .kusy = sklad.kusy,
            .kusyPuv = sklad.kusy,
            .kusySklad = sklad.kusy,
            .kubiky = sklad.kubiky,
            .cvyr = sklad.cvyr,
            .nvyr = nvyr,
            .kc_celk = sklad.kc_celk,
            .KC_Prodej = kcProdej,
            .cena = cena,
            .cenaPuv = cena,
            .kubatura = sklad.kusy != 0 ? sklad.kubiky / sklad.kusy : 0,
            .dphSaz = dph,
            .poradi = poradi};
}

void LogStockSelection::vyprazdni()
{
    m_radky.clear();
}

int LogStockSelection::indexId(int id) const
{
    for (size_t i = 0; i < m_radky.size(); ++i)
        if (m_radky[i].ID == id)
            return static_cast<int>(i);
    return -1;
}

int LogStockSelection::vloz(const LogSelectionRow &radek)
{
    const int index = indexId(radek.ID);
    if (index < 0) {
        m_radky.push_back(radek);
        return static_cast<int>(m_radky.size()) - 1;
    }
    // The whole row is replaced at its old place, so pieces typed before are lost but the order
    // stays.
    m_radky[static_cast<size_t>(index)] = radek;
    return index;
}

void LogStockSelection::odeber(int index)
{
    if (jeRadek(index))
        m_radky.erase(m_radky.begin() + index);
}

void LogStockSelection::nastavKusy(int index, int kusy)
{
    // Sets the number alone; the limit check, volume and value wait for prepocti. An index outside
    // the rows is ignored.
    if (jeRadek(index))
        m_radky.at(static_cast<size_t>(index)).kusy = kusy;
}

LogRecalculation LogStockSelection::prepocti(int aktualni)
{
    LogRecalculation vysledek;
    std::vector<LogSelectionRow> zustava;
    int posledniOdebrany = -1;
    int predOdebranym = -1; // the kept rows standing before the last removed one
    int noveAktualni = -1;
    for (int i = 0; i < static_cast<int>(m_radky.size()); ++i) {
        LogSelectionRow &r = m_radky[static_cast<size_t>(i)];
        if (r.kusy == 0) {
            posledniOdebrany = i;
            // Counts kept rows only, so it is a position in the new list. If the second and third
            // of four rows go, it is 1 and the cursor lands on index 0, the first row.
            predOdebranym = static_cast<int>(zustava.size());
            continue;
        }
        // An unchanged number skips the computation; a refused one is counted, but its row stays
        // in the selection.
        if (r.kusy != r.kusyPuv && !logStockSelection::prijmiKusy(r))
            ++vysledek.prekrocenych;
        if (i == aktualni)
            noveAktualni = static_cast<int>(zustava.size());
        zustava.push_back(r);
    }
    m_radky = std::move(zustava);
    // With nothing left the defaults are returned: aktualni -1 and nechatKurzor false, even though
    // rows were removed.
    if (m_radky.empty())
        return vysledek;
    if (posledniOdebrany >= 0) {
        vysledek.nechatKurzor = true;
        vysledek.aktualni = std::max(0, predOdebranym - 1);
    } else {
        // An aktualni that named no row falls back to the first one.
        vysledek.aktualni = noveAktualni >= 0 ? noveAktualni : 0;
    }
    return vysledek;
}

int LogStockSelection::setrid(int aktualni)
{
    // Sorting moves the rows, so the current one is remembered by its stock id and looked up
    // afterwards.
    const int id = jeRadek(aktualni) ? m_radky.at(static_cast<size_t>(aktualni)).ID : -1;
    // The sort is stable: rows of equal diameter and length keep their order.
    std::stable_sort(m_radky.begin(), m_radky.end(), [](const LogSelectionRow &a, const LogSelectionRow &b) {
        return a.prumer != b.prumer ? a.prumer < b.prumer : a.delka < b.delka;
    });
    // An index that named no row comes back unchanged.
    return id < 0 ? aktualni : indexId(id);
}

double LogStockSelection::kubikyCelkem() const
{
    return static_cast<double>(RoundTo(std::accumulate(m_radky.begin(), m_radky.end(), 0.0L,
                                                       [](long double s, const LogSelectionRow &r) { return s + r.kubiky; }),
                                       DesetinyMnozstvi));
}

Money LogStockSelection::castkaCelkem() const
{
    return std::accumulate(m_radky.begin(), m_radky.end(), Money(),
                           [](Money s, const LogSelectionRow &r) { return s + r.kc_celk; });
}

std::vector<TRec_PorezPol> LogStockSelection::radkyPorezovehoListu() const
{
    // The sheet's lines carry the logs only: its header gives the centre and account.
    std::vector<TRec_PorezPol> radky = radkyVydejky();
    for (TRec_PorezPol &p : radky) {
        // radkyVydejky fills id with the stock row's id, which would be wrong as the id of a sheet
        // line.
        p.id = 0;
        p.stredisko = 0;
        p.ucet_zasob = 0;
        p.kc_prodej = Money();
    }
    return radky;
}

TRec_PorezList LogStockSelection::hlavickaPorezovehoListu(const QDate &dnes) const
{
    TRec_PorezList h;
    // An empty selection gives a header with the date alone.
    if (!m_radky.empty()) {
        h.stredisko = m_radky.front().stredisko;
        h.jakost = m_radky.front().jakost;
        h.ucet_zasob = m_radky.front().ucet_zasob;
    }
    h.dat_pohybu = dnes.startOfDay();
    return h;
}

std::vector<TRec_PorezPol> LogStockSelection::radkyVydejky() const
{
    std::vector<TRec_PorezPol> radky;
    radky.reserve(m_radky.size());
    for (const LogSelectionRow &r : m_radky)
        radky.push_back({.id = r.ID,
                         .stredisko = r.stredisko,
                         .cvyr = r.cvyr,
                         .drevina = r.drevina,
                         .jakost = r.jakost,
                         .druhkul = r.druhKul,
                         .prumer = r.prumer,
                         .delka = r.delka,
                         .kusy = r.kusy,
                         .kubiky = r.kubiky,
                         .kc_celk = r.kc_celk,
                         .kc_prodej = r.KC_Prodej,
                         .ucet_zasob = r.ucet_zasob});
    return radky;
}

std::vector<LogSaleLine> LogStockSelection::radkyFaktury() const
{
    // One movement per picked row in the same order, so index i names the same row in both lists.
    const std::vector<TRec_PorezPol> pohyby = radkyVydejky();
    std::vector<LogSaleLine> radky;
    for (size_t i = 0; i < m_radky.size(); ++i) {
        const LogSelectionRow &r = m_radky[i];
        LogSaleLine l;
        l.radek = pohyby[i];
        l.nvyr = r.nvyr;
        // A sale price of 0 counts as none, and the row's stock value per m3 takes its place.
        l.cena = r.KC_Prodej != Money() ? r.KC_Prodej.toDouble() : r.cena;
        l.dph_saz = r.dphSaz;
        // Replaces the price per m3 that radkyVydejky put into kc_prodej with the amount: 2500 for
        // 1.2 m3 becomes 3000.
        l.radek.kc_prodej = Money::fromLongDouble(
            RoundTo(static_cast<long double>(l.cena) * r.kubiky, DesetinyCastky));
        radky.push_back(l);
    }
    return radky;
}
