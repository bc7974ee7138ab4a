#pragma once

#include "output/ReportRows.h"
#include "reports/logic/SawnReportCriteria.h"

#include <QSqlDatabase>

// The rows of "Řezivo na skladě podle rozměrů": the sawn-timber stock summed
// by store, calculation group, dimensions and side or centre, with the sale
// value at the price-list sale price.

inline const QString SawnStockByDimensionsReport = QStringLiteral("R_Ses36");
inline const QString SawnStockByDimensionsTable = QStringLiteral("MD_polozky");

inline const QString ChybaVyrobku = QStringLiteral("Zadejte platný výrobek!");

struct SawnDimensionCriteria {
    int sklad = 0;          // 0: every store summed together
    QString cisloVyrobku;   // the product number the item codes begin with; empty: all
    CeleRozmezi tloustka;
    CeleRozmezi sirka;
    CeleRozmezi delka;
};

// The order code of a product typed or chosen as "code  name": its first
// two characters, trimmed.
QString kodVyrobkuZVyberu(const QString &vyrobek);
// The product number of that order code in code list 20, which the item
// codes of the product begin with.
QString cisloVyrobku(const QString &kod);

// The report, also when no row matches. Throws VelorError.
VystupSestavy sawnStockByDimensions(const QSqlDatabase &db, const SawnDimensionCriteria &kriteria);
