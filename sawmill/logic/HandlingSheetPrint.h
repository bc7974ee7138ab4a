#pragma once

#include "output/ReportRows.h"
#include "records/TRec_PorezList.h"
#include "records/TRec_PorezPol.h"

#include <vector>

// The copy of a handling sheet ("Opis manipulačního listu") as the report
// "R_STM05" prints it: one row of MD_Opis a line, at least 17 rows (the
// empty ones fill the printed form), and the report's parameters; the order,
// workplace and shift only when they are not 0.
VystupSestavy HandlingSheetCopy(const TRec_PorezList &zahlavi, const std::vector<TRec_PorezPol> &radky);

inline const QString HandlingSheetReport = QStringLiteral("R_STM05");
inline const QString HandlingSheetCopyTable = QStringLiteral("MD_Opis");
inline constexpr int HandlingSheetCopyRows = 17;
