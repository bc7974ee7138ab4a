#pragma once

#include "output/ReportRows.h"

#include <QSqlDatabase>
#include <optional>

// The rows of "Rekapitulace nefakturovaných služeb": the service items still
// to invoice on customer orders (as the uninvoiced orders report selects
// them) summed by calculation code with the VAT of each item, beside the VAT
// recap of the same items by rate, worked order by order with the rounding of
// each order's total; the differences of the two views as parameters.

inline const QString UninvoicedServicesRecapReport = QStringLiteral("R_Ses14");
inline const QString UninvoicedServicesRecapItems = QStringLiteral("MemoryDataKALK");
inline const QString UninvoicedServicesRecapVat = QStringLiteral("MemoryDataDPH");

struct UninvoicedServicesCriteria {
    std::optional<qint64> zakazkaOd;
    // Taken only with zakazkaOd; "od" alone selects that one order.
    std::optional<qint64> zakazkaDo;
    QString obdobi; // printed in the title only
};

// The report (the VAT rows alone when the price list has no calculation
// codes). Throws VelorError.
VystupSestavy uninvoicedServicesRecap(const QSqlDatabase &db, const UninvoicedServicesCriteria &kriteria);
