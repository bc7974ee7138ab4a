#pragma once

#include "invoicing/logic/InvoiceBooking.h"

class TQZ_F_FAK20;

// "Ulož" of the entry window: the confirmation, the stock question, the
// document to archive and the invoice-number question, all before the
// transaction; then the booking behind the progress window, and its message.
// A refused question writes nothing; a failed booking leaves the invoice in
// the window as it was (a number raised by the question stays raised).
void ZauctovaniDokladu(TQZ_F_FAK20 &okno);

// Whether the invoice was booked and whether its number had to be raised.
struct BookingAnswer {
    bool zauctovano = false;
    bool zmenaCisfa = false; // the number was raised on the question
    bool chybaCisfa = false; // the raised number was refused (ERR4681 shown)
    BookingResult vysledek;
};

// The booking with the invoice-number question, asked before the
// transaction and again whenever the booking found the number taken
// meanwhile; Yes raises the number and draws a new delivery-note number in
// faktura. Shows ERR4681 when refused and ERR4611 with the error's words
// when the booking failed.
BookingAnswer zauctujSKontrolouCisla(InvoiceBooking &faktura);
