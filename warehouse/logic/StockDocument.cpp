/*
 * Keeps the lines of one document in memory and posts them together. The current line is
 * remembered by its PORADI and not by its index, so deleting other lines does not shift it. Lines
 * can be written and deleted until uloz hands them to the posting function, which runs inside the
 * transaction opened here.
 */
#include "warehouse/logic/StockDocument.h"

#include "db/QZ_U_DATA.h"
#include "db/Sql.h"

#include <algorithm>

StockDocument::Soucty StockDocument::soucty() const
{
    Soucty soucty;
    for (const TSkladPrijemRadek &radek : m_radky) {
        soucty.mnozstvi += radek.MNOZ;
        soucty.cena += radek.CENA_CELK;
    }
    return soucty;
}

void StockDocument::vycisti()
{
    m_radky.clear();
    m_stav = StavNova;
    m_pocitadlo = 0;
    m_klic.Init();
    m_cislo = 0;
}

const TSkladPrijemRadek *StockDocument::radekKlice() const
{
    // The pointer leads into m_radky, so it must not be kept across an append or a deletion.
    const auto radek = std::ranges::find(m_radky, m_klic.poradi, &TSkladPrijemRadek::PORADI);
    return radek == m_radky.end() ? nullptr : &*radek;
}

qsizetype StockDocument::indexKlice() const
{
    // The result 0 is also the first line's index; where the difference matters, radekKlice has to
    // be asked first, as zapis does.
    const TSkladPrijemRadek *radek = radekKlice();
    return radek ? radek - m_radky.data() : 0;
}

void StockDocument::nastavKlic(qsizetype index)
{
    m_klic.Nacti(m_radky, index);
}

void StockDocument::zapis(TTypAkce akce, TSkladPrijem &veta)
{
    veta.Zapis(akce, m_radky, m_pocitadlo);
    m_klic.poradi = veta.poradi;
}

bool StockDocument::zapis(TTypAkce akce, TSkladPrijemRadek radek)
{
    if (akce == AkceNew) {
        radek.PORADI = ++m_pocitadlo;
        m_radky.push_back(radek);
    } else {
        const TSkladPrijemRadek *puvodni = radekKlice();
        if (!puvodni)
            return false;
        radek.PORADI = puvodni->PORADI;
        m_radky[static_cast<size_t>(indexKlice())] = radek;
    }
    m_klic.poradi = radek.PORADI;
    return true;
}

void StockDocument::vymaz(qsizetype index)
{
    if (index < 0 || index >= std::ssize(m_radky))
        return;
    m_radky.erase(m_radky.begin() + index);
    // With three lines, deleting index 2 moves the key to index 1; deleting the only line passes
    // -1, which stands for no line.
    m_klic.Nacti(m_radky, std::min<qsizetype>(index, std::ssize(m_radky) - 1));
}

bool StockDocument::uloz(const Zauctuj &zauctuj)
{
    if (m_radky.empty() || m_stav != StavNova)
        return false;
    Transakce transakce;
    // The posting's numbered rows wait for the commit and go with it.
    Sql::JoinedWrites zapisy(TQZ_F_DATA::instance().Connection());
    const Zauctovani vysledek = zauctuj(m_radky);
    // State and number are set only after the commit, when the number is known. If the posting or
    // the commit throws, the document stays StavNova with its lines and can be saved again.
    transakce.commit();
    m_stav = StavUlozena;
    m_cislo = vysledek.cisla.cislo(0);
    m_pohyb = vysledek.pohyb;
    return true;
}

void StockDocument::vytisten()
{
    m_stav = StavOK;
}
