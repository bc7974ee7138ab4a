/*
 * Turns a file name mask into the name of an invoice document by plain text replacement.
 */
#include "invoicing/logic/InvoiceDocumentName.h"

#include "core/Texty.h"
#include "services/DocumentPlaceholders.h"

QString invoiceDocumentName(const QString &maska, int cisfa, int obdobi, const QString &zkratka)
{
    const QString rok = QString::number(obdobi);
    // The year is cut from the period's digits: 202403 gives "2024" for "#RRRR#" and "24" for
    // "#RR#".
    const QString nazev = ProvedNahrady(
        maska.trimmed(), {{documentPlaceholder(QStringLiteral("FAKTURA")), QString::number(cisfa)},
                          {documentPlaceholder(QStringLiteral("RRRR")), rok.left(4)},
                          {documentPlaceholder(QStringLiteral("RR")), rok.mid(2, 2)},
                          {documentPlaceholder(QStringLiteral("ZKRATKA")), zkratka.trimmed()}});
    return NazevSouboruBezZnaku(nazev).trimmed();
}
