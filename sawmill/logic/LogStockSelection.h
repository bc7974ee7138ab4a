#pragma once

#include "core/Money.h"
#include "records/TRec_Msklad.h"
#include "records/TRec_PorezList.h"
#include "records/TRec_PorezPol.h"

#include <QDate>
#include <QString>
#include <vector>

// One picked row of the log stock overview (MD_Vyber): a log-stock row with
// the pieces to issue and what the recalculation needs.
struct LogSelectionRow {
    int ID = 0; // of the msklad row
    int stredisko = 0;
    int ucet_zasob = 0;
    int drevina = 0;
    int jakost = 0;
    int druhKul = 0;
    double prumer = 0;
    double delka = 0;
    int kusy = 0;      // pieces to issue
    int kusyPuv = 0;   // pieces at the last recalculation
    int kusySklad = 0; // pieces in stock
    double kubiky = 0;
    QString cvyr;
    QString nvyr;
    Money kc_celk;
    Money KC_Prodej; // the price list's sale price
    double cena = 0; // stock value per m3
    double cenaPuv = 0;
    double kubatura = 0; // volume of one piece
    double dphSaz = 0;
    int poradi = 0;

    // The row as picked from a stock row with its price-list name, sale price
    // and VAT rate: all its pieces, the value per m3 and the volume per piece
    // (0 where the volume or the pieces are 0).
    static LogSelectionRow zeSkladu(const TRec_Msklad &sklad, const QString &nvyr, const Money &kcProdej,
                                    double dph, int poradi);
};

// A line of a log sale as the invoice takes it: the movement fields of the
// picked row, its item name, the price per m3 and the VAT rate; the movement's
// kc_prodej is the price times the volume, to cents.
struct LogSaleLine {
    TRec_PorezPol radek;
    QString nvyr;
    double cena = 0;
    double dph_saz = 0;
};

// What a recalculation did.
struct LogRecalculation {
    int prekrocenych = 0; // rows whose pieces went back to the last accepted number
    int aktualni = -1;    // the row to stand on; -1 when nothing is left
    bool nechatKurzor = false; // rows were removed: the grid keeps the cursor there
};

// The selection of the log stock overview, in the order picked.
class LogStockSelection
{
public:
    const std::vector<LogSelectionRow> &radky() const { return m_radky; }
    bool vybrano() const { return !m_radky.empty(); }
    void vyprazdni();

    // The index of the picked row of that stock row; -1 when not picked.
    int indexId(int id) const;
    // Replaces the picked row of the same stock row, else appends; the index.
    int vloz(const LogSelectionRow &radek);
    void odeber(int index);
    void nastavKusy(int index, int kusy);

    // Walks the rows in order: 0 pieces removes a row; pieces above the stock
    // go back to the last accepted number; other changed pieces give the
    // volume (3 decimals) and the value (2 decimals) and become the accepted
    // number. The cursor stays on the current row; after removals on the row
    // before the last removed one, or on the first when that was the first.
    LogRecalculation prepocti(int aktualni);
    // Sorts by diameter, then length; returns where the current row went.
    int setrid(int aktualni);

    double kubikyCelkem() const;
    Money castkaCelkem() const;

    int dalsiPoradi() { return ++m_poradi; }
    void nulujPoradi() { m_poradi = 0; }

    // The hand-overs. The cutting sheet's lines and its header (centre,
    // quality and stock account of the first picked row, dated dnes).
    std::vector<TRec_PorezPol> radkyPorezovehoListu() const;
    TRec_PorezList hlavickaPorezovehoListu(const QDate &dnes) const;
    // The rows of the issue slip, the stock row's id in id.
    std::vector<TRec_PorezPol> radkyVydejky() const;
    // The lines of a sale, priced at the price list's sale price, or at the
    // row's value per m3 when the price list has none.
    std::vector<LogSaleLine> radkyFaktury() const;

private:
    bool jeRadek(int index) const { return index >= 0 && index < static_cast<int>(m_radky.size()); }

    std::vector<LogSelectionRow> m_radky;
    int m_poradi = 0;
};
