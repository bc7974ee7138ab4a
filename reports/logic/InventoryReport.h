#pragma once

#include "orders/logic/RowProgress.h"
#include "output/ReportRows.h"

#include <QDate>
#include <QSqlDatabase>
#include <optional>

// The rows of "Inventurní sestava": the goods stock cards with their price-list
// prices, by store, stock account and item, optionally only the items that
// have not moved since a date.

inline const QString InventoryReportName = QStringLiteral("R_Ses41");
inline const QString InventoryReportTable = QStringLiteral("MD_Radky");

struct InventoryCriteria {
    QString sklad;     // a store of code list 1 as typed; empty for all
    QString ucetZasob; // a code of code list 4 as typed; empty for all
    QDate bezPohybuDo; // invalid for no date
    QString datumText; // the date as typed, for the title
    QString filtr;     // the beginning of the item codes; empty for all
};

// The centre of a store: a code of more than three digits with its last three
// replaced by 000, a shorter one itself.
qint64 centreOfStore(qint64 sklad);

// The cards matching the criteria; with a date, a card is left out when its
// item moved in any store after that day (a movement on the day does not
// count). An item missing from the price list has an empty name and unit and
// zero prices. Nothing when no card is left. Steps the progress once per card.
// Throws VelorError.
std::optional<VystupSestavy> inventoryReport(const QSqlDatabase &db, const InventoryCriteria &kriteria,
                                             const RowProgress &progress = {});
