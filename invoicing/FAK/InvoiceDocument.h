#pragma once

#include "output/Word.h"
#include "invoicing/FAK/InvoiceDocumentSource.h"

#include <QByteArray>
#include <QString>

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
// its bytes; print mode prints kopie copies on the printer tiskarna (the
// current printer when empty) and
// shows the delivery-note and invoice numbers as 0 (the invoice is not
// booked). The file is removed either way. Throws VelorError; the document
// session is ended whatever happens.
BuiltInvoiceDocument buildInvoiceDocument(const InvoiceDocumentSource &zdroj, const QString &kod, bool archiv,
                                          int kopie, const QString &tiskarna = {});

// buildInvoiceDocument for the windows: print mode without a printer or
// LibreOffice says so; a failure shows its error and gives false.
bool VytvorDokumentFaktury(const InvoiceDocumentSource &zdroj, const QString &kod, bool archiv,
                           QByteArray &obsah, int kopie, const QString &tiskarna = {});

// The position in the system's printer list that WordTisk takes for the
// printer of that name; the current printer for an empty name. VelorError
// when no such printer is installed.
int wordPrinterIndex(const QString &tiskarna);
