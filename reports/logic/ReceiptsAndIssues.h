#pragma once

#include "output/ReportRows.h"

#include <QDate>
#include <QSqlDatabase>
#include <utility>

// The rows of "Příjemky - výdejky": the goods movements of one period, one
// row a movement in the order they happened, narrowed to receipts or issues
// within their own date range and to one item.

inline const QString ReceiptsAndIssuesReport = QStringLiteral("R_Ses11");
inline const QString ReceiptsAndIssuesTable = QStringLiteral("MD_Pohyby");

// "Typ pohybu": receipts (codes below 50), issues (50 and above) or all.
enum class StockMovementKind { Prijem, Vydej, Vsechny };

struct ReceiptsAndIssuesCriteria {
    QString obdobi; // as typed
    QString cvyr;   // empty for every item
    StockMovementKind typ = StockMovementKind::Vsechny;
    QDate dokladOd; // the receipts' range
    QDate dokladDo;
    QDate dodlistOd; // the issues' range
    QDate dodlistDo;
};

// The default range of both kinds: the first day of the period to 31
// December of its year. Throws VelorError for a text that is no period.
std::pair<QDate, QDate> receiptsAndIssuesDates(const QString &obdobi);

// Throws VelorError.
VystupSestavy receiptsAndIssues(const QSqlDatabase &db, const ReceiptsAndIssuesCriteria &kriteria);
