#pragma once

#include "output/ReportRows.h"

#include <optional>

// The receipt or issue slip of one sawn-timber document.

inline const QString SawnSlipReport = QStringLiteral("R_FAKR07");
inline const QString SawnSlipTable = QStringLiteral("MD_Radky");

// The rows of the document under that movement code ordered by bundle, item
// and thickness, with the parameters from the last row: "Výdejka řeziva ze
// skladu" or, for a code below 50, "Příjemka řeziva na sklad"; the other
// centre of a transfer and, for an issue, the stock account of its receipt
// rows. None when the document has no rows of that code. Throws VelorError.
std::optional<VystupSestavy> VydejkaReziva(int doklad, int pohyb);
