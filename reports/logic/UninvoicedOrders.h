#pragma once

#include "output/ReportRows.h"
#include "reports/logic/ContractOrders.h"

#include <QSqlDatabase>

// The rows of "Soupis nefakturovaných zakázek": one row per order with
// service items still to invoice, their bases and VAT by the first three
// rates, the rounding and the total.

inline const QString UninvoicedOrdersReport = QStringLiteral("R_Ses10");
inline const QString UninvoicedOrdersTable = QStringLiteral("MD_Zakazky");

enum class UninvoicedOrdersOrder { Zakazka, Nazev };

struct UninvoicedOrdersCriteria {
    std::optional<qint64> ico;
    std::optional<qint64> zakazkaOd;
    std::optional<qint64> zakazkaDo;
    QString obdobi; // printed in the title only
    UninvoicedOrdersOrder poradi = UninvoicedOrdersOrder::Zakazka;
};

// The report with its rows (possibly none). Throws VelorError.
VystupSestavy uninvoicedOrders(const QSqlDatabase &db, const UninvoicedOrdersCriteria &kriteria);
