#pragma once

#include "core/Money.h"
#include "db/Cislovani.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/TSkladPrijem.h"

#include <functional>

// A stock document being entered: its lines kept in memory until the whole
// document is saved, the key of the line the grid stands on, the state new,
// saved or printed, and the number and movement code of the saved document.
// Lines are numbered (PORADI) by a counter that a deletion never lowers.
class StockDocument
{
public:
    struct Soucty {
        long double mnozstvi = 0;
        Money cena;
    };
    // What a posting gives back: the document's number, cislo(0), known
    // after the commit, and its movement code (a failed posting throws
    // VelorError).
    struct Zauctovani {
        CislovaneRadky cisla;
        int pohyb = 0;
    };
    using Zauctuj = std::function<Zauctovani(const TSkladPrijemData &radky)>;

    const TSkladPrijemData &radky() const { return m_radky; }
    bool prazdny() const { return m_radky.empty(); }
    TStavPrijmuNaSklad stav() const { return m_stav; }
    int pocitadlo() const { return m_pocitadlo; }
    const TSkladPrijemKlic &klic() const { return m_klic; }
    int cislo() const { return m_cislo; }
    int pohyb() const { return m_pohyb; }
    Soucty soucty() const;

    // A new document: no lines, the counter, the key and the number cleared.
    void vycisti();

    // The line of the key; nullptr when it has none.
    const TSkladPrijemRadek *radekKlice() const;
    // The index of the key's line; 0 when no line has it.
    qsizetype indexKlice() const;
    // The key stands on the line at index; none outside the lines.
    void nastavKlic(qsizetype index);
    void nastavKlic(const TSkladPrijemKlic &klic) { m_klic = klic; }

    // A line as the receipt's line window holds it (TSkladPrijem::Zapis):
    // AkceUpdate rewrites the key's line, any other action appends one. The
    // key then stands on it.
    void zapis(TTypAkce akce, TSkladPrijem &veta);
    // AkceNew appends radek numbered after the last line; any other action
    // rewrites the key's line with it, keeping its number. The key then
    // stands on it. False when there is no line to rewrite.
    bool zapis(TTypAkce akce, TSkladPrijemRadek radek);
    // Deletes the line at index; the key moves to the line that took its
    // place, or to the last one.
    void vymaz(qsizetype index);

    // Posts a new document with lines in one transaction: committed when
    // zauctuj returns, and the document then takes the number with the state
    // StavUlozena. A VelorError passes to the caller after the rollback.
    // True when saved.
    bool uloz(const Zauctuj &zauctuj);
    // The saved document was printed.
    void vytisten();

private:
    TSkladPrijemData m_radky;
    TStavPrijmuNaSklad m_stav = StavNova;
    int m_pocitadlo = 0;
    TSkladPrijemKlic m_klic;
    int m_cislo = 0;
    int m_pohyb = 0;
};
