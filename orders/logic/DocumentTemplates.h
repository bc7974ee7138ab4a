#pragma once

#include <QString>
#include <vector>

// The templates of the order documents in the documents code list, and the
// kind that prints the report in place of a template.

struct OfferTemplate {
    QString kod;
    QString obsah;
    QString soubor; // the template file in the documents folder
};

// The documents whose templates the code list holds: P1 "X" and the kind's
// own column "X" (P5 offer, P6 purchase order, P4 item list).
enum class OrderDocument { Offer, PurchaseOrder, ItemList };

// The templates of the document in table order. Throws VelorError.
std::vector<OfferTemplate> orderDocumentTemplates(OrderDocument dokument);

// The kind that prints the report.
inline const QString DruhStandard = QStringLiteral("standard");

// Whether a kind prints the report: its first eight characters, in lower
// case, are "standard".
bool isStandardKind(const QString &kod);
