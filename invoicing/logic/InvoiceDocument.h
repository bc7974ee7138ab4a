#pragma once

#include "invoicing/logic/InvoiceDocumentSource.h"

#include <QByteArray>
#include <QString>
#include <functional>

// An invoice document made from a template of the documents code list: the
// template is copied to a file named by MASKA_SOUB_FA in the run's private
// temporary folder and filled with the invoice through the document
// routines (placeholders, item and recap tables, the note rows).

// A document built: its file and, in archive mode, the file's bytes.
struct BuiltInvoiceDocument {
    QString soubor;
    QByteArray obsah;
};

// Builds the document of template kod. Archive mode saves it and returns
// its bytes; print mode prints kopie copies on the printer named tiskarna
// and shows the delivery-note and invoice numbers as 0 (the invoice is not
// booked), calling krok once per placeholder filled and per copy printed.
// The file is removed either way. Throws VelorError; the document session
// is ended whatever happens.
BuiltInvoiceDocument buildInvoiceDocument(const InvoiceDocumentSource &zdroj, const QString &kod, bool archiv,
                                          int kopie, const QString &tiskarna = {},
                                          const std::function<void()> &krok = {});
