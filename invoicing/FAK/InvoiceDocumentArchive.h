#pragma once

#include "frame/pickers/VyberStrediska.h"
#include "invoicing/logic/InvoiceDocumentArchive.h"

#include <QString>
#include <vector>

// The choice of the invoice document to archive, and the archiving behind
// the progress window with its error box.

// The code of the invoice document to archive: the first one, or the one
// chosen in the pick list "Vyberte druh dokumentu" when there are several
// (leaving the list keeps the first); empty when there is none. Asked before
// the booking's transaction begins.
QString VyberDruhDokumentu();
QString VyberDruhDokumentu(const UkazSeznam &ukaz);

// archiveInvoiceDocuments and archiveInvoiceDocument for the windows, behind
// the progress window "Probíhá archivace dokladu ...": a failure shows its
// error and gives false.
bool ArchivujDokumenty(const InvoiceDocumentSource &zdroj, const QString &vybrany);
bool ArchivujDokument(const InvoiceDocumentSource &zdroj, const QString &kod);
