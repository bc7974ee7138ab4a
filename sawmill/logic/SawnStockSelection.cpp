/*
 * Keeps the picked stock rows in one vector and holds their pieces, volume and value in step. A
 * row starts as a copy of a stock row, with the value per cubic metre and the volume of one piece
 * derived from it. Typed pieces are just stored; volume and value follow in prepocti, so it has to
 * run before the sums are read. Removing and sorting shift the rows, so a caller goes on with the
 * index that these methods return.
 */
#include "sawmill/logic/SawnStockSelection.h"

#include "core/Rounding.h"

#include <algorithm>
#include <tuple>

// kusyPuv starts equal to kusy, so prepocti leaves the copied volume and value alone until the
// pieces are edited. cenaPuv can be set only after obnovZeSkladu, which computes cena.
SawnSelectionRow SawnSelectionRow::zeSkladu(const TRec_Rsklad &sklad, const QString &nvyr, double dph,
                                            int poradi)
{
    SawnSelectionRow r;
    r.id = sklad.id;
    r.stredisko = sklad.stredisko;
    r.balik = sklad.balik;
    r.ucet_zasob = sklad.ucet_zasob;
    r.drevina = sklad.drevina;
    r.jakost = sklad.jakost;
    r.druhr = sklad.druhr;
    r.BOS = sklad.BOS;
    r.OMIT = sklad.omit;
    r.rozmtlo = sklad.rozmtlo;
    r.rozmsir = sklad.rozmsir;
    r.rozmdel = sklad.rozmdel;
    r.kusy = sklad.kusy;
    r.kubiky = sklad.kubiky;
    r.cvyr = sklad.cvyr;
    r.zakazka = sklad.zakazka;
    r.kc_nakup = sklad.kc_nakup;
    r.nvyr = nvyr;
    r.balikPuv = sklad.balik;
    r.kusyPuv = sklad.kusy;
    r.dphSaz = dph;
    r.kc_prodej = sklad.kc_prodej.toDouble();
    r.poradi = poradi;
    r.obnovZeSkladu(sklad);
    r.cenaPuv = r.cena;
    return r;
}

// Stock of 1.5 m3 in 30 pieces worth 3000 gives cena 2000 and kubatura 0.05. A zero volume or zero
// pieces gives 0 instead of a division by zero.
void SawnSelectionRow::obnovZeSkladu(const TRec_Rsklad &sklad)
{
    kusySklad = sklad.kusy;
    cena = sklad.kubiky != 0 ? static_cast<double>(sklad.kc_nakup.toLongDouble() / sklad.kubiky) : 0;
    kubatura = sklad.kusy != 0 ? sklad.kubiky / sklad.kusy : 0;
}

void SawnStockSelection::vyprazdni()
{
    m_radky.clear();
}

// The value is taken from the volume already rounded, so the two figures shown agree: 7 pieces of
// 0.05 m3 at 2000 give 0.35 and 700.
void SawnSelectionRow::prepoctiHodnoty()
{
    kubiky = static_cast<double>(RoundTo(static_cast<long double>(kubatura) * kusy, DesetinyMnozstvi));
    kc_nakup = Money::fromLongDouble(RoundTo(static_cast<long double>(kubiky) * cena, DesetinyCastky));
    kusyPuv = kusy;
}

int SawnStockSelection::radekId(int id) const
{
    const auto it = std::find_if(m_radky.begin(), m_radky.end(), [id](const auto &r) { return r.id == id; });
    return it == m_radky.end() ? -1 : static_cast<int>(it - m_radky.begin());
}

bool SawnStockSelection::obsahujeBalik(int balik) const
{
    return std::any_of(m_radky.begin(), m_radky.end(), [balik](const auto &r) { return r.balik == balik; });
}

// Replacing in place keeps a stock row id from entering twice, which radekId relies on as it
// returns the first match.
int SawnStockSelection::pridejNeboNahrad(const SawnSelectionRow &radek)
{
    const int index = radekId(radek.id);
    if (index >= 0) {
        m_radky[static_cast<size_t>(index)] = radek;
        return index;
    }
    m_radky.push_back(radek);
    return static_cast<int>(m_radky.size()) - 1;
}

int SawnStockSelection::odeberRadek(int index)
{
    if (index < 0 || index >= static_cast<int>(m_radky.size()))
        return -1;
    m_radky.erase(m_radky.begin() + index);
    return index;
}

// In the bundle order 5, 5, 7, 5 removing bundle 5 erases the first two rows and returns 0; the
// last row stays and obsahujeBalik(5) is still true.
int SawnStockSelection::odeberBalik(int balik)
{
    const auto prvni =
        std::find_if(m_radky.begin(), m_radky.end(), [balik](const auto &r) { return r.balik == balik; });
    if (prvni == m_radky.end())
        return -1;
    const auto konec =
        std::find_if(prvni, m_radky.end(), [balik](const auto &r) { return r.balik != balik; });
    const int index = static_cast<int>(prvni - m_radky.begin());
    m_radky.erase(prvni, konec);
    return index;
}

void SawnStockSelection::nastavKusy(int index, double kusy)
{
    if (index >= 0 && index < static_cast<int>(m_radky.size()))
        m_radky[static_cast<size_t>(index)].kusy = kusy;
}

void SawnStockSelection::nastavBalik(int index, int balik)
{
    if (index >= 0 && index < static_cast<int>(m_radky.size()))
        m_radky[static_cast<size_t>(index)].balik = balik;
}

// Builds the surviving rows in a second vector, so the indexes of m_radky, and with them aktualni,
// stay valid during the walk.
SawnRecomputation SawnStockSelection::prepocti(int aktualni)
{
    SawnRecomputation vysledek;
    std::vector<SawnSelectionRow> zbyle;
    zbyle.reserve(m_radky.size());
    int novyAktualni = -1;
    bool aktualniOdebran = false;
    for (int i = 0; i < static_cast<int>(m_radky.size()); ++i) {
        SawnSelectionRow r = m_radky[static_cast<size_t>(i)];
        if (r.kusy == 0) {
            if (i == aktualni)
                aktualniOdebran = true;
            continue;
        }
        if (r.kusy != r.kusyPuv) {
            if (r.kusy > r.kusySklad) {
                ++vysledek.prekrocenych;
                // Volume and value need no recomputation here, since they still belong to kusyPuv.
                r.kusy = r.kusyPuv;
            } else {
                r.prepoctiHodnoty();
            }
        }
        // The size of zbyle before the push is the index this row will get. When the current row 1
        // of three is removed, row 2 arrives with one row kept, and the current index becomes 0.
        if (i == aktualni)
            novyAktualni = static_cast<int>(zbyle.size());
        else if (aktualniOdebran && novyAktualni < 0 && i > aktualni)
            novyAktualni = std::max(0, static_cast<int>(zbyle.size()) - 1);
        zbyle.push_back(std::move(r));
    }
    m_radky = std::move(zbyle);
    if (m_radky.empty())
        vysledek.aktualni = -1;
    else if (novyAktualni >= 0)
        vysledek.aktualni = novyAktualni;
    else if (aktualniOdebran)
        vysledek.aktualni = static_cast<int>(m_radky.size()) - 1;
    else
        vysledek.aktualni = std::clamp(aktualni, 0, static_cast<int>(m_radky.size()) - 1);
    return vysledek;
}

// The current row is remembered by id because sorting moves it; without a valid current row the
// index comes back unchanged. The stable sort leaves rows with equal keys in the order taken.
int SawnStockSelection::setrid(int aktualni)
{
    const int id = aktualni >= 0 && aktualni < static_cast<int>(m_radky.size())
                       ? m_radky[static_cast<size_t>(aktualni)].id
                       : 0;
    std::stable_sort(m_radky.begin(), m_radky.end(), [](const auto &a, const auto &b) {
        return std::tie(a.balik, a.rozmtlo, a.rozmsir, a.rozmdel) <
               std::tie(b.balik, b.rozmtlo, b.rozmsir, b.rozmdel);
    });
    return id != 0 ? radekId(id) : aktualni;
}

// Rounds once after adding, so the binary error of the single volumes does not build up in the
// total.
double SawnStockSelection::sumaKubiku() const
{
    long double suma = 0;
    for (const auto &r : m_radky)
        suma += r.kubiky;
    return static_cast<double>(RoundTo(suma, DesetinyMnozstvi));
}

Money SawnStockSelection::sumaCastky() const
{
    Money suma;
    for (const auto &r : m_radky)
        suma += r.kc_nakup;
    return suma.rounded(DesetinyCastky);
}
