#pragma once

#include "records/TFakturaDetail.h"
#include "records/TFakturaHlavicka.h"
#include "services/VatRecap.h"

#include <vector>

// The correction of the printed header of a booked delivery note: the
// stored header with its texts read back, and the rewrite of the header,
// the register row, the header's print lines and the archived documents in
// one transaction. Plain code: it asks nothing and throws VelorError.

// The stored header of the note (TFakturaHlavicka::Nacti) with its note
// lines and transport texts taken from the print lines "POZ" and "DOP" in
// PORADI order, d_b_kod the code of code list 7 whose BANKA and UCET are the
// stored d_kodban and d_ucban (empty when none matches), d_pred and d_ucet
// of that code, and every empty customer line taken from the recipient.
TFakturaHlavicka loadHeaderForCorrection(int dodlist);

// Every empty customer line (o_nazev1 to o_mesto) takes the recipient's.
void customerFromRecipient(TFakturaHlavicka &hlavicka);

// The recap rows an archived document is rebuilt with: one per rate whose
// base is not 0, in the order rate 0, DPH1, DPH2 ("Základ daně 15 %:", the
// base, "daň: ", the VAT), each printed (TISK "X").
std::vector<RecapRow> recapRowsOfHeader(const TFakturaHlavicka &hlavicka);

// The item rows of the note's print lines "POL" in PORADI order.
std::vector<TFakturaPolozka> itemRowsOfPrintLines(int dodlist);

// Writes the corrected header of hlavicka.dodlist in one transaction: the
// header row (the bank texts derived from d_b_kod), PRIKAZ, PRIJEMCE and the
// three dates of the register row, the print lines "POZ" and "DOP" written
// again after the last remaining line, and every archived document rebuilt
// (rebuildInvoiceDocument) from the stored rows. Shows nothing. False, with
// nothing written, when the note has no stored header. Any failure rolls
// everything back and throws.
bool saveHeaderCorrection(TFakturaHlavicka hlavicka);
