#pragma once

#include "core/SqlPodminka.h"
#include "records/TRec_Cis25.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

// The cubing tables as a text file: one line per diameter of one table,
// "05 21 03 N 34 " (species, kind and table as two digits, the first
// character of the bark, the diameter as two digits, each followed by a
// blank), then one cell of 6 characters and a blank per length step: the
// volume of one log with a decimal point, cut (not rounded) to four decimals,
// "0.0000" for a step the table lacks. Kinds ending in 2 step from 2 m by
// 0.5 m, every other kind from 1 m by 1 m. A line holds at most 25 rows; the
// rest of a diameter continues on a line of its own.

// The file name the export proposes in the user's documents folder.
inline const QString SouborExportuCiselniku25 = QStringLiteral("QZ_CIS25.txt");

// The lines of the rows given in their order. A row whose species, kind,
// table or diameter needs more than two digits, or whose volume is 10 m³ or
// more (or below 0), cannot be read back: throws VelorError naming it.
QStringList cubingTableLines(const std::vector<TRec_Cis25> &rows);

// Writes the rows that the filter keeps, in the order given (then by id),
// into the file anew. Nothing is written when a row is refused. Throws
// VelorError: the file codes of TransferFileWriter, a refused row or a
// database failure under its own words.
void exportCubingTables(const QSqlDatabase &db, const SqlPodminka &filter, const QStringList &order,
                        const QString &path);
