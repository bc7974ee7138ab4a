#pragma once

#include "invoicing/logic/InvoiceDocument.h"

#include <QByteArray>
#include <QString>

// The invoice documents for the windows: the printer of the program's
// choice, and the build behind the progress window with its error box.

// The printer a document is printed on: the one of that name, the current
// printer for an empty name. VelorError when no such printer is installed
// or none is chosen.
QString documentPrinterName(const QString &tiskarna);

// buildInvoiceDocument for the windows: print mode without a printer or
// LibreOffice says so; a failure shows its error and gives false. The
// progress window, when the caller shows one, moves on.
bool VytvorDokumentFaktury(const InvoiceDocumentSource &zdroj, const QString &kod, bool archiv,
                           QByteArray &obsah, int kopie, const QString &tiskarna = {});

