#pragma once

#include "invoicing/logic/InvoiceComputation.h"
#include "invoicing/logic/OrderItemsToInvoice.h"
#include "records/TFakturaDetail.h"
#include "records/TFakturaHlavicka.h"

#include <QString>
#include <functional>
#include <vector>

// The booking of an invoice held in memory: the delivery-note row, the
// movements with their stock cards, the new order items and the component
// movements, the print image, the archived documents and the next invoice
// number, all in one transaction on the session connection. Plain code: it
// asks nothing and throws VelorError; the entry window asks the questions.

// Goods made to stock and sold at once (an invoice from an order whose
// movement's default stock account is the parameter VYRNASKLAD): the lines
// of that account are received with pohybPrijem before they are issued.
struct RezimVyroby {
    int ucet = 0; // 0: the mode is off
    int pohybPrijem = 0;
    int pohybRealizace = 0;

    bool zapnut() const { return ucet != 0; }
};

// PRIJEMCE of the delivery-note row: the recipient's name lines joined by a
// blank (the second only when not empty), the customer's when the
// recipient has no name.
QString recipientOfNote(const TFakturaHlavicka &hlavicka);

// The mode for the header's movement code; off for a plain invoice.
RezimVyroby rezimVyrobyNaSklad(const TFakturaHlavicka &hlavicka, bool zeZakazky);

// Whether a goods line wants more than its card holds (no card: 0).
bool chybiNaSklade(const std::vector<TFakturaPolozka> &polozky);

// Whether a discount line ("K" or "%") has no rated goods, service or free
// line of its rate, so that it would be printed while changing no total.
bool slevaBezPolozky(const std::vector<TFakturaPolozka> &polozky);

// What a booking writes, as the entry window computed it.
struct InvoiceBooking {
    TFakturaHlavicka hlavicka; // dodlist and cisfa as shown (after the number question)
    std::vector<TFakturaPolozka> polozky;
    std::vector<RecapRow> radkyRekapitulace;
    rekapitulace rekap;
    double DphZakl = 0;
    bool zeZakazky = false;                      // entered from an order
    std::vector<KomponentaZakazky> komponenty;   // the components marked in the order tree
    RezimVyroby vyroba;
    QString dokument; // the invoice document chosen to archive; empty: the first
};

struct BookingResult {
    bool cisloObsazeno = false; // the invoice number was taken meanwhile: nothing was written
    int dodlist = 0;            // the delivery note stored
    int doklad = 0;             // the stock document of its movements
};

// Books the invoice in one transaction, committed before it returns. The
// invoice series is locked first and the number checked again: when it was
// taken meanwhile the transaction is rolled back and cisloObsazeno set.
// The delivery-note number shown is kept while it is free, else the next
// free one is drawn. krok is called once per item line (the progress).
// Throws VelorError; nothing stays written then.
BookingResult bookInvoice(const InvoiceBooking &faktura, const std::function<void()> &krok = {});
