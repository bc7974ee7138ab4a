#pragma once

#include "core/Money.h"
#include "records/TRec_Rsklad.h"

#include <QString>
#include <vector>

// One row of the selection of sawn-timber stock (MD_Vyber): a stock row with
// the pieces to issue and what the recomputation needs.
struct SawnSelectionRow {
    int id = 0;
    int stredisko = 0;
    int balik = 0; // in a dismantling the target bundle
    int ucet_zasob = 0;
    int drevina = 0;
    int jakost = 0;
    int druhr = 0;
    QString BOS;
    QString OMIT;
    double rozmtlo = 0;
    double rozmsir = 0;
    double rozmdel = 0;
    double kusy = 0; // pieces to issue
    double kubiky = 0;
    QString cvyr;
    int zakazka = 0;
    Money kc_nakup;
    QString nvyr;
    double cena = 0;     // stock value per m3 of the stock row
    double kubatura = 0; // volume of one piece
    double kusyPuv = 0;  // pieces at the last recomputation
    int balikPuv = 0;
    double cenaPuv = 0;
    double dphSaz = 0;
    int poradi = 0;
    double kusySklad = 0; // pieces in stock when selected
    double kc_prodej = 0;

    // The row as selected from a stock row with its price-list name and VAT
    // rate and the running number of the selection.
    static SawnSelectionRow zeSkladu(const TRec_Rsklad &sklad, const QString &nvyr, double dph, int poradi);
    // Takes the stock figures of the stock row anew (pieces in stock, value
    // per m3, volume of a piece); the pieces to issue stay.
    void obnovZeSkladu(const TRec_Rsklad &sklad);
    // The volume (3 decimals) and the value (2 decimals) of the pieces, which
    // become the previous number.
    void prepoctiHodnoty();
};

// What a recomputation did: the rows whose pieces went back because more was
// asked than the stock holds, and the row that is current afterwards.
struct SawnRecomputation {
    int prekrocenych = 0;
    int aktualni = -1; // -1 when no row remains
};

// The selection: rows in the order taken, recomputed after each change.
class SawnStockSelection
{
public:
    const std::vector<SawnSelectionRow> &radky() const { return m_radky; }
    bool prazdny() const { return m_radky.empty(); }
    void vyprazdni();

    // The row of that stock row id; -1 when not selected.
    int radekId(int id) const;
    bool obsahujeBalik(int balik) const;
    // Overwrites the selection row of the same stock row, else appends;
    // returns the row's index.
    int pridejNeboNahrad(const SawnSelectionRow &radek);
    // Removes one row; removes the bundle's rows that stand together from its
    // first row in the selection. Return the index removed from (or -1).
    int odeberRadek(int index);
    int odeberBalik(int balik);
    // The pieces typed into a row (editing); the bundle of a dismantling.
    void nastavKusy(int index, double kusy);
    void nastavBalik(int index, int balik);

    // Walks the rows: 0 pieces removes a row; pieces above the stock go back
    // to the previous number; otherwise the volume (3 decimals) and the value
    // (2 decimals) of the pieces. The current row stays, after a removal
    // before it on the one before, else on the first.
    SawnRecomputation prepocti(int aktualni);
    // Sorts by bundle, thickness, width and length; returns where the row
    // that was current now stands.
    int setrid(int aktualni);

    double sumaKubiku() const;
    Money sumaCastky() const;

    // The next running number of the visit.
    int dalsiPoradi() { return ++m_poradi; }
    void nulujPoradi() { m_poradi = 0; }

private:
    std::vector<SawnSelectionRow> m_radky;
    int m_poradi = 0;
};
