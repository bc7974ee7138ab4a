#pragma once

#include "core/Texty.h"
#include "invoicing/logic/InvoiceComputation.h"
#include "invoicing/logic/InvoiceDocumentName.h"
#include "records/TFakturaDetail.h"
#include "records/TFakturaHlavicka.h"
#include "services/DocumentPlaceholders.h"

#include <QString>
#include <vector>

// What an invoice document is made from: the header, the items in their
// order on the form, the recap rows (those with TISK "X" are printed) and
// the totals.
struct InvoiceDocumentSource {
    TFakturaHlavicka hlavicka;
    std::vector<TFakturaPolozka> polozky;
    std::vector<RecapRow> radkyRekapitulace;
    rekapitulace rekap;
};

// The totals of a booked invoice as its stored header holds them, in place
// of a computation: the header discount in per cent only for typs "P".
rekapitulace totalsFromHeader(const TFakturaHlavicka &hlavicka);

// The name of the document's file: the mask (MASKA_SOUB_FA, the default
// when empty) with "#FAKTURA#", "#RRRR#", "#RR#" and "#ZKRATKA#" replaced,
// made a file name by NazevSouboruBezZnaku, with the template's extension.
QString invoiceDocumentFileName(const QString &maska, const TFakturaHlavicka &hlavicka,
                                const QString &zkratka, const QString &sablona);

// The placeholders of the body ("#NAME#") with their values, in the order
// they are filled: the supplier, its bank, the recipient, the customer, the
// dates, totals, order, movement, period, centre, today and the user.
// Reads the parameters and code lists on the session connection.
TPoleSoubNahrady invoiceDocumentPlaceholders(const InvoiceDocumentSource &zdroj);

// Amounts as the documents print them; zero as an empty text where asked.
QString documentAmount(Money castka, bool prazdnaNula);
