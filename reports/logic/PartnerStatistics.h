#pragma once

#include "output/ReportRows.h"

#include <QDate>
#include <QSqlDatabase>
#include <optional>

// The rows of "Statistika nákupu podle dodavatelů" and "Statistika prodeje
// podle odběratelů": the receipts of stock goods by supplier, or the issues
// by customer, of a period or a range of dates, then the sawn-timber
// movements when the sawmill is on; each line carries the totals of its
// partner and, items within documents, of its document.

inline const QString PartnerStatisticsReport = QStringLiteral("R_Ses42");
inline const QString PartnerStatisticsTable = QStringLiteral("MD_Radky");

// What the lines are: items within each document, documents summed, or
// items regardless of documents.
enum class PartnerStatisticsLayout { VyrobkyVDodlistech, SouctovaneDodlisty, BezDodlistu };

struct PartnerStatisticsCriteria {
    bool prodej = false;   // issues by customer instead of receipts by supplier
    QString obdobi;        // a valid period, or empty
    QDate datumOd;         // the range counts when both dates are valid
    QDate datumDo;
    QString ico;           // the partner's IČO as typed, or empty
    QString cvyr;          // the beginning of item codes (of calculation codes for sawn timber)
    PartnerStatisticsLayout rozlozeni = PartnerStatisticsLayout::VyrobkyVDodlistech;
    bool pila = false;     // the sawmill is switched on
};

// The report for the criteria; nothing when no line is found. Throws VelorError.
std::optional<VystupSestavy> partnerStatistics(const QSqlDatabase &db, const PartnerStatisticsCriteria &kriteria);
