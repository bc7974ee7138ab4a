#pragma once

#include "output/ReportRows.h"

#include <QString>

// The workbook of the stock movement recapitulation: one sheet "Rekapitulace
// pohybů", the headings in row 1, then a row per line of the report's table
// (headings only when it has none). Throws VelorError.
void writeStockRecapXlsx(const VystupSestavy &vystup, const QString &cesta);

// The name the save dialog proposes (without its suffix) for a workbook
// made on that day.
QString stockRecapXlsxName(const QDate &den);
