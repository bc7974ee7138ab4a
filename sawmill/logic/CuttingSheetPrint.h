#pragma once

#include "output/ReportRows.h"
#include "sawmill/logic/LogSheet.h"

// "Opis pořezového listu": the report "R_STK05" over the table "MD_Opis",
// one row a line and never fewer than 17 rows (the rest empty), with the
// sheet's header as parameters. Reads the names of the codes and the basic
// parameters ICO and NAZEV1; throws VelorError when they cannot be read.
VystupSestavy OpisPorezovehoListu(const LogSheet &list);

inline const QString CuttingSheetReport = QStringLiteral("R_STK05");
inline const QString CuttingSheetPrintTable = QStringLiteral("MD_Opis");
