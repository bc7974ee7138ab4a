#pragma once

#include "frame/pattern/ReportWindowPattern.h"

#include <optional>

// The slip of one stock document (receipt or issue) read back from its
// stored movements, as the report "R_STA07" prints it: the table
// "DS_STA07" of its stock lines (cvyr, ucet_zasob, nvyr, mnoz, mj, cena,
// cena_celk) and the report's parameters. A movement code below 50 asks for
// the receipt side, any other for the issue side; lines that are not stock
// items are left out. Nothing when the document has no such line.
std::optional<VystupSestavy> stockSlip(int doklad, int pohyb);

inline const QString StockSlipReport = QStringLiteral("R_STA07");
inline const QString StockSlipTable = QStringLiteral("DS_STA07");
