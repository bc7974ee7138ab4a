#pragma once

#include "output/ReportRows.h"
#include "reports/logic/ContractOrders.h"

#include <QDate>
#include <QSqlDatabase>

// "Příloha ke smlouvě": for each selected order, an attachment to the
// customer's contract listing its monthly services still to invoice, their
// VAT recap, the monthly payment, both parties and the bank details.

inline const QString ContractAttachmentReport = QStringLiteral("R_Ses09");
inline const QString ContractAttachmentLines = QStringLiteral("MD_Polozky");
inline const QString ContractAttachmentRecap = QStringLiteral("MD_Rekap");

struct ContractAttachmentCriteria {
    std::optional<qint64> ico;
    std::optional<qint64> zakazkaOd;
    std::optional<qint64> zakazkaDo;
    std::optional<qint64> obdobi;
    QDate platnostOd;
    QDate platnostDo;
};

// The orders with monthly services still to invoice (of the period, when
// one is given), by order number. Throws VelorError.
std::vector<ContractOrder> contractAttachmentOrders(const QSqlDatabase &db, const ContractAttachmentCriteria &kriteria);

// The attachment of one of those orders, printed on dnes. Throws VelorError.
VystupSestavy contractAttachment(const QSqlDatabase &db, const ContractOrder &zakazka,
                                 const ContractAttachmentCriteria &kriteria, const QDate &dnes);
