/*
 * Settles the printer and the preconditions before an invoice document is built, and turns a
 * VelorError into an error box and a false result. Archive mode skips both the check for Word and
 * the choice of a printer.
 */
#include "invoicing/FAK/InvoiceDocument.h"

#include "core/VelorError.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/PrintServices.h"
#include "frame/output/WordPrint.h"

QString documentPrinterName(const QString &tiskarna)
{
    const QString nazev = tiskarna.isEmpty() ? aktualniTiskarna() : tiskarna;
    if (nazev.isEmpty())
        throw VelorError(QStringLiteral("Není vybrána žádná tiskárna."));
    // Only a name given by the caller is checked against the installed printers; the current
    // printer is taken as it is.
    if (!tiskarna.isEmpty() && !printServices().printerNames().contains(tiskarna))
        throw VelorError(QStringLiteral("Tiskárna %1 není nainstalována.").arg(tiskarna));
    return nazev;
}

bool VytvorDokumentFaktury(const InvoiceDocumentSource &zdroj, const QString &kod, bool archiv,
                           QByteArray &obsah, int kopie, const QString &tiskarna)
{
    if (!archiv && !ZjistiDostupnostWordu()) {
        ukazZpravu({ChybovyTitulek, TextWordNeniProTisk, QMessageBox::Critical});
        return false;
    }
    try {
        const QString tiskarnaDokumentu = archiv ? QString() : documentPrinterName(tiskarna);
        // The content is assigned only once the build has returned, so after a failure obsah still
        // holds what the caller put in.
        obsah = buildInvoiceDocument(zdroj, kod, archiv, kopie, tiskarnaDokumentu, [] { PrubehPosun(); }).obsah;
        return true;
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4629"), chyba);
        return false;
    }
}
