#pragma once

#include "records/TFakturaHlavicka.h"
#include "sawmill/logic/SawnSaleDocument.h"

#include <QSqlDatabase>

#include <functional>
#include <vector>

// The booking of a sawn-timber sale or transfer (plain code: it asks nothing
// and throws VelorError; the window asks the invoice-number question).

// Completes the header before booking and before printing a sale: centre,
// period, the bank texts of code list 7, varianta, date, user and the rate
// slots (rate 0, the basic rate, and the other rates summed in slot 1).
void DoplnHlavicku(SawnSaleDocument &doklad, double DphZakl);

// The print image of a sale: a POL line per display row (the name of a
// stock line packed to 148 characters), the header's notes (POZ), its
// transport texts (DOP) and the captions of the discounts (TXT), numbered
// from 1.
std::vector<TDataFaktPolozky> TiskoveRadkyProdejeReziva(const SawnSaleDocument &doklad);

// The header's notes (POZ), transport texts (DOP) and discount captions
// (TXT) appended to the item lines of a sale's print image, numbered on.
void DoplnTiskoveTexty(const SawnSaleDocument &doklad, std::vector<TDataFaktPolozky> &radky);

// The sale's own rows, inside the booking transaction: the delivery-note row
// of that kind, the header (stamped), the print image and the raised invoice
// counter.
void ZapisFakturuProdeje(SawnSaleDocument &kZapisu, const QString &druhDodacihoListu,
                         std::vector<TDataFaktPolozky> polozky, const QSqlDatabase &conn);

struct SawnBookingResult {
    bool cisloObsazeno = false; // the invoice number was taken meanwhile: nothing was written
};

// Books the document in one transaction on the session connection: one
// issue movement per stock row posted out of its bundle; for a transfer
// with a receipt movement the receipt into the receiving centre (a new
// bundle number where that centre has the bundle already, shared by the
// consecutive rows of one bundle); for a sale the delivery-note row, the
// header, the print image and the raised invoice counter. The numbers are
// drawn inside the transaction. On success the document is booked: its
// state, delivery-note number and stock document are set. krok runs once
// per row. Throws VelorError, leaving nothing written.
SawnBookingResult ZauctujProdejReziva(SawnSaleDocument &doklad, double DphZakl,
                                      const std::function<void()> &krok = {});
