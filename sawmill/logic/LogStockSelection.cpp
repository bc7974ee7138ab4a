#include "sawmill/logic/LogStockSelection.h"

#include "core/Rounding.h"

#include <algorithm>

LogSelectionRow LogSelectionRow::zeSkladu(const TRec_Msklad &sklad, const QString &nvyr, const Money &kcProdej,
                                          double dph, int poradi)
{
    LogSelectionRow r;
    r.ID = sklad.id;
    r.stredisko = sklad.stredisko;
    r.ucet_zasob = sklad.ucet_zasob;
    r.drevina = sklad.drevina;
    r.jakost = sklad.jakost;
    r.druhKul = sklad.druhkul;
    r.prumer = sklad.prumer;
    r.delka = sklad.delka;
    r.cvyr = sklad.cvyr;
    r.nvyr = nvyr;
    r.kubiky = sklad.kubiky;
    r.kc_celk = sklad.kc_celk;
    r.KC_Prodej = kcProdej;
    r.kusy = r.kusyPuv = r.kusySklad = sklad.kusy;
    r.cena = sklad.kubiky != 0 ? static_cast<double>(sklad.kc_celk.toLongDouble() / sklad.kubiky) : 0;
    r.cenaPuv = r.cena;
    r.kubatura = sklad.kusy != 0 ? sklad.kubiky / sklad.kusy : 0;
    r.dphSaz = dph;
    r.poradi = poradi;
    return r;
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
    m_radky[static_cast<size_t>(index)] = radek;
    return index;
}

void LogStockSelection::odeber(int index)
{
    if (index >= 0 && index < static_cast<int>(m_radky.size()))
        m_radky.erase(m_radky.begin() + index);
}

void LogStockSelection::nastavKusy(int index, int kusy)
{
    if (index >= 0 && index < static_cast<int>(m_radky.size()))
        m_radky[static_cast<size_t>(index)].kusy = kusy;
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
            predOdebranym = static_cast<int>(zustava.size());
            continue;
        }
        if (r.kusy != r.kusyPuv) {
            if (r.kusy > r.kusySklad) {
                ++vysledek.prekrocenych;
                r.kusy = r.kusyPuv;
            } else {
                r.kubiky = static_cast<double>(
                    RoundTo(static_cast<long double>(r.kusy) * r.kubatura, DesetinyMnozstvi));
                r.kc_celk = Money::fromLongDouble(
                    RoundTo(static_cast<long double>(r.kubiky) * r.cena, DesetinyCastky));
                r.kusyPuv = r.kusy;
            }
        }
        if (i == aktualni)
            noveAktualni = static_cast<int>(zustava.size());
        zustava.push_back(r);
    }
    m_radky = std::move(zustava);
    if (m_radky.empty())
        return vysledek;
    if (posledniOdebrany >= 0) {
        vysledek.nechatKurzor = true;
        vysledek.aktualni = std::max(0, predOdebranym - 1);
    } else {
        vysledek.aktualni = noveAktualni >= 0 ? noveAktualni : 0;
    }
    return vysledek;
}

int LogStockSelection::setrid(int aktualni)
{
    const int id = aktualni >= 0 && aktualni < static_cast<int>(m_radky.size())
                       ? m_radky[static_cast<size_t>(aktualni)].ID
                       : -1;
    std::stable_sort(m_radky.begin(), m_radky.end(), [](const LogSelectionRow &a, const LogSelectionRow &b) {
        return a.prumer != b.prumer ? a.prumer < b.prumer : a.delka < b.delka;
    });
    return id < 0 ? aktualni : indexId(id);
}

double LogStockSelection::kubikyCelkem() const
{
    long double suma = 0;
    for (const LogSelectionRow &r : m_radky)
        suma += r.kubiky;
    return static_cast<double>(RoundTo(suma, DesetinyMnozstvi));
}

Money LogStockSelection::castkaCelkem() const
{
    Money suma;
    for (const LogSelectionRow &r : m_radky)
        suma += r.kc_celk;
    return suma;
}

std::vector<TRec_PorezPol> LogStockSelection::radkyPorezovehoListu() const
{
    std::vector<TRec_PorezPol> radky;
    for (const LogSelectionRow &r : m_radky) {
        TRec_PorezPol p;
        p.drevina = r.drevina;
        p.jakost = r.jakost;
        p.druhkul = r.druhKul;
        p.prumer = r.prumer;
        p.delka = r.delka;
        p.cvyr = r.cvyr;
        p.kusy = r.kusy;
        p.kubiky = r.kubiky;
        p.kc_celk = r.kc_celk;
        radky.push_back(p);
    }
    return radky;
}

TRec_PorezList LogStockSelection::hlavickaPorezovehoListu(const QDate &dnes) const
{
    TRec_PorezList h;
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
    for (const LogSelectionRow &r : m_radky) {
        TRec_PorezPol p;
        p.id = r.ID;
        p.stredisko = r.stredisko;
        p.ucet_zasob = r.ucet_zasob;
        p.drevina = r.drevina;
        p.jakost = r.jakost;
        p.druhkul = r.druhKul;
        p.prumer = r.prumer;
        p.delka = r.delka;
        p.kusy = r.kusy;
        p.kubiky = r.kubiky;
        p.cvyr = r.cvyr;
        p.kc_celk = r.kc_celk;
        p.kc_prodej = r.KC_Prodej;
        radky.push_back(p);
    }
    return radky;
}

std::vector<LogSaleLine> LogStockSelection::radkyFaktury() const
{
    const std::vector<TRec_PorezPol> pohyby = radkyVydejky();
    std::vector<LogSaleLine> radky;
    for (size_t i = 0; i < m_radky.size(); ++i) {
        const LogSelectionRow &r = m_radky[i];
        LogSaleLine l;
        l.radek = pohyby[i];
        l.nvyr = r.nvyr;
        l.cena = r.KC_Prodej != Money() ? r.KC_Prodej.toDouble() : r.cena;
        l.dph_saz = r.dphSaz;
        l.radek.kc_prodej = Money::fromLongDouble(
            RoundTo(static_cast<long double>(l.cena) * r.kubiky, DesetinyCastky));
        radky.push_back(l);
    }
    return radky;
}
