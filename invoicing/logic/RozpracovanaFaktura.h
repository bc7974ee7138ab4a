#pragma once

#include "invoicing/logic/InvoiceBooking.h"
#include "invoicing/logic/InvoiceComputation.h"
#include "invoicing/logic/InvoiceDocumentSource.h"
#include "invoicing/logic/OrderItemsToInvoice.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/TFakturaDetail.h"
#include "records/TFakturaHlavicka.h"
#include "records/TFakturaKlic.h"

#include <QString>
#include <vector>

struct TPolozkyMDData;

// The invoice being entered: its header, lines with the current line and
// its key, the recap and totals of the last computation, the state and the
// line counter. Every change happens here; the entry window, the line
// window and the header window hold a reference to it. Plain code: it asks
// nothing and throws VelorError.
class RozpracovanaFaktura
{
public:
    // "FAKTURA" for a plain invoice, "ZAKAZKA" for one from an order.
    QString vol_Funkce;
    TFakturaHlavicka VetaHlavicka;
    TFakturaData MemoryData;
    TFakturaKlic Klic;
    TStavFaktury vol_Stav = FakturaPrazdna;
    // The highest line number given; a new line takes the next.
    int vol_Pocitadlo = 0;
    // The centre the entry was started in.
    int Akt_Stredisko = 0;
    // The components marked in the order tree (an invoice from an order).
    std::vector<KomponentaZakazky> MD_SeznKomp;

    // The results of the last successful computation.
    double DphZakl = 0;
    std::vector<faktura_celkem> suma;
    rekapitulace rekap;
    std::vector<RecapRow> MemoryDataRekap;
    std::vector<OtherLine> MD_Ostat;

    // A new document: no lines, the state and counter reset, the header
    // initialised for the order zak (0 for a plain invoice).
    void zacni(const QString &funkce, int zak);
    bool zeZakazky() const { return vol_Funkce == QLatin1String("ZAKAZKA"); }
    // Whether the invoice was booked (printed afterwards or not).
    bool zauctovana() const { return vol_Stav == FakturaZauctovana || vol_Stav == FakturaOK; }

    // Takes the marked items of the order's tree as lines ("Z"), sorted by
    // name with podleNazvu.
    void prevezmiZakazku(const TPolozkyMDData &zakazka, bool podleNazvu);

    // What the computation reads on the session connection: the basic VAT
    // rate, the rounding parameter, the bank row, the period, today, the user.
    InvoiceInput vstupVypoctu() const;
    // Recomputes the lines, the header totals and the recap. On a failure
    // (VelorError thrown) the last results stay and vypocetPlatny is false.
    void prepocitej();
    void prepocitej(const InvoiceInput &vstup);
    // Whether the last computation succeeded (booking takes its results).
    bool vypocetPlatny() const { return m_vypocetPlatny; }

    // Makes line radek current and reads the key from it.
    void nastavAktualni(qsizetype radek);
    // Makes the key's line current (kept in the table's range); -1 while empty.
    qsizetype naKlic();
    // Adds (any action but AkceUpdate) or rewrites the line; the line becomes
    // current and a new invoice becomes entered.
    void ulozRadek(TFakturaDetail &radek, TTypAkce akce);
    // Removes the current line; the next one (or the last) becomes current.
    void zrusAktualniRadek();
    // Moves the current line up or down; false when it cannot move.
    bool posunNahoru();
    bool posunDolu();

    // What an invoice document of this invoice is made from.
    InvoiceDocumentSource zdrojDokumentu() const;
    // What a booking of this invoice writes, in the production mode given
    // and with the invoice document chosen to archive.
    InvoiceBooking kZauctovani(const RezimVyroby &vyroba, const QString &dokument) const;
    // Takes the invoice and delivery-note numbers the booking used (raised
    // on the number question, booked or not).
    void prevezmiCisla(const TFakturaHlavicka &zauctovana);
    // The invoice was booked.
    void oznacZauctovanou() { vol_Stav = FakturaZauctovana; }
    // The invoice was printed: booked becomes done, entered becomes printed.
    void oznacVytistenou();

private:
    bool m_vypocetPlatny = false;
};
