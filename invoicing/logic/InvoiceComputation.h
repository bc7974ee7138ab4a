#pragma once

#include "core/Money.h"
#include "records/TCiselnik07.h"
#include "records/TFakturaDetail.h"
#include "records/TFakturaHlavicka.h"
#include "services/VatRecap.h"

#include <QDateTime>
#include <QString>
#include <vector>

// The computation of an invoice being entered: the discounts of each VAT
// rate, the header discount and the skonto, the VAT recap, the rounding of
// the total and the header totals. Plain code without widgets or SQL: the
// caller reads the basic rate, the rounding parameter and the bank row and
// takes the result only when the whole computation succeeded.

// The accumulator of one VAT rate.
struct faktura_celkem {
    double dan = 0;             // the rate in per cent
    Money celk_kc;              // amounts of the goods, services and free lines
    Money sleva_kc;             // money discounts ("K")
    long double sleva_proc = 0; // percent discounts ("%")
    long double koef = 1;       // the rate's discount coefficient
    Money kontrola;             // the rate's line amounts after its discount, each rounded
};

// The invoice totals.
struct rekapitulace {
    double proc_celkem = 0;  // header discount in per cent
    double proc_skontro = 0; // skonto in per cent
    Money sleva_celkem;
    Money sleva_skontro;
    Money celkem;       // with VAT
    Money celkembd;     // without VAT
    Money vyrobky;      // goods after discounts
    Money vykony;       // services after discounts
    Money zaokrouhleni; // the part of the rounding difference put into the tax base
};

// A further line of the standard print: a transport text ("DOP") or a line
// of the header's note ("POZ").
struct OtherLine {
    QString typ;
    int poradi = 0;
    QString oznaceni;
    QString nazev;
    double dphproc = 0;
    Money dphkc;
    Money celkem;
};

struct InvoiceInput {
    TFakturaHlavicka hlavicka;
    std::vector<TFakturaPolozka> polozky;
    double DphZakl = 0;   // the basic (highest) VAT rate
    QString zaokrouhleni; // the basic parameter ZAOKROUHLENI
    TCiselnik07 banka;    // the row of the header's bank code
    int obdobi = 0;       // the current period
    QDateTime dnes;
    QString uzivatel;
};

struct InvoiceResult {
    std::vector<TFakturaPolozka> polozky;
    std::vector<faktura_celkem> suma;
    rekapitulace rekap;
    std::vector<RecapRow> radkyRekapitulace;
    TFakturaHlavicka hlavicka;
    std::vector<OtherLine> ostatni;
};

// Runs the whole computation; throws VelorError when an amount leaves the
// range the money type holds.
InvoiceResult computeInvoice(const InvoiceInput &vstup);

// Whether a line takes part in the base: goods, a service or a free line.
bool isBaseLine(const TFakturaPolozka &polozka);

// The stored bank texts of a header from its bank's row in code list 7: the
// name (OBSAH), the account with its prefix and the bank code (BANKA).
void setHeaderBankTexts(TFakturaHlavicka &hlavicka, const TCiselnik07 &banka);
