#pragma once

#include "output/ReportRows.h"

#include <QSqlDatabase>
#include <optional>

// The rows of "Rekapitulace výdeje" and "Rekapitulace prodeje": the stock
// issues (codes above 49) of one period summed per movement code, the first
// by the calculation of the price-list item, the second by stock account;
// sawn timber added when the sawmill is on; then per movement code and item
// the services issued through movements or invoiced on sawn-timber invoices.

inline const QString IssueRecapitulationReport = QStringLiteral("R_Ses37");
inline const QString SalesRecapitulationReport = QStringLiteral("R_Ses40");
inline const QString RecapitulationTable = QStringLiteral("MD_Radky");

struct RecapitulationCriteria {
    QString obdobi;          // as typed (a valid period)
    QString stredisko;       // a code of code list 1, or empty for every store
    QString nazevStrediska;  // its name, for the title
    bool pila = false;       // the sawmill is switched on
};

// The stores of the centre of a code: the code without its last three
// characters followed by any three digits; a code of three characters or
// fewer has no prefix and covers every three-digit code.
struct CentreRange {
    QString predpona;
    qint64 od = 0;
    qint64 doKodu = 0;
};
CentreRange centreRange(const QString &stredisko);

// The reports for the criteria; nothing when no stock issue line is found
// (the services are then not looked at). Throw VelorError.
std::optional<VystupSestavy> issueRecapitulation(const QSqlDatabase &db, const RecapitulationCriteria &kriteria);
std::optional<VystupSestavy> salesRecapitulation(const QSqlDatabase &db, const RecapitulationCriteria &kriteria);
