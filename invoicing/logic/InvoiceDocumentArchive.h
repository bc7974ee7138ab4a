#pragma once

#include "invoicing/logic/InvoiceDocumentSource.h"

#include <QString>
#include <vector>

// The invoice documents (the documents code list's rows with P1 and P3 "X")
// archived with a booked delivery note in the table dokumenty, as the bytes
// of the filled file, and an archived one rebuilt after a header correction.

// An invoice document of the documents code list.
struct DokumentFaktury {
    QString kod;
    QString obsah;
    QString p2;
};
// The invoice documents in table order.
std::vector<DokumentFaktury> dokumentyFaktury();

// The documents archived with a booked delivery note: vybrany (the first
// invoice document when it is none of them) and every other invoice document
// of its group P2, in table order. None when there are no invoice documents.
std::vector<QString> dokumentyKArchivaci(const QString &vybrany);
// Archives the documents dokumentyKArchivaci gives for the source's delivery
// note, on the session connection, so inside the caller's transaction.
// Throws VelorError.
void archiveInvoiceDocuments(const InvoiceDocumentSource &zdroj, const QString &vybrany);
// Builds the document kod in archive mode and appends it to dokumenty.
void archiveInvoiceDocument(const InvoiceDocumentSource &zdroj, const QString &kod);
// Builds the document of template formul and puts it in place of the
// archived row id (delete, then append for the source's delivery note). The
// old row is touched only once the new document is built. Throws VelorError.
void rebuildInvoiceDocument(const InvoiceDocumentSource &zdroj, qint64 id, const QString &formul);
