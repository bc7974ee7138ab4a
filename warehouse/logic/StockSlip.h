#pragma once

#include "output/ReportRows.h"

#include <optional>

// The slip of one stock document (receipt or issue) read back from its
// stored movements, as the report "R_STA07" prints it: the table
// "DS_STA07" of its stock lines (cvyr, ucet_zasob, nvyr, mnoz, mj, cena,
// cena_celk) and the report's parameters. A movement code below 50 asks for
// the receipt side, any other for the issue side; lines that are not stock
// items are left out. Nothing when the document has no such line.
std::optional<VystupSestavy> stockSlip(int doklad, int pohyb);

// The checks of the slip's criteria: the document a whole number, the
// movement code one of 0 to 99. The message, or empty when it passes.
QString stockSlipDocumentError(const QString &doklad);
QString stockSlipMovementError(const QString &pohyb);

inline const QString StockSlipReport = QStringLiteral("R_STA07");
inline const QString StockSlipTable = QStringLiteral("DS_STA07");
