#pragma once

#include "records/TRec_DodFak.h"
#include "records/TRec_DodFakPol.h"

#include <QString>
#include <optional>

// The changes of stored supplier invoices apart from posting, each in one
// transaction on the session connection; a failure throws VelorError and
// changes nothing.

// Why a posted line or the header of an invoice with a posted line cannot be changed.
inline const QString UzSeZapisovaloDoSkladu = QStringLiteral("Už se zapisovalo do skladu");

// The invoice or the line of that id; nothing when it is gone.
std::optional<TRec_DodFak> readSupplierInvoice(int id);
std::optional<TRec_DodFakPol> readSupplierInvoiceLine(int id);
// Whether a line of the invoice has been posted to stock.
bool hasPostedLine(int idFakt);

// Writes the line as the line window returned it over its row, marked
// prepared; the invoice, number and line number stay those of the row.
// Refused (UzSeZapisovaloDoSkladu) when the line was posted or deleted meanwhile.
void storePreparedLine(const TRec_DodFakPol &line);
// Takes a prepared line that is not posted back to imported; true when it was prepared.
bool withdrawPreparedLine(int lineId);
// Writes the corrected header over its row (number, document number and
// state stay those of the row). Refused (UzSeZapisovaloDoSkladu) when a
// line has been posted meanwhile.
void storeHeaderCorrection(const TRec_DodFak &header);
// Deletes the invoice and its lines; the movements already posted stay.
void deleteSupplierInvoice(int id);
