#pragma once

#include "records/TRec_Cis25.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

// Reading the cubing tables from their text file (the layout that
// CubingTableExport.h describes): species in positions 1-2, kind 4-5, table
// 7-8, bark 10, diameter 12-13, then at most 25 cells of 6 characters from
// position 15, every 7 characters. Cell n holds the volume for n metres when
// the fifth character (the kind's last digit) is 1, 3 or 4, else for
// 1.5 + 0.5 n metres; a point as its second character is the decimal mark,
// and a cell of 0 is no row.

// The file name the import proposes in the user's documents folder.
inline const QString SouborImportuCiselniku25 = QStringLiteral("DKDKUB.txt");

// The rows of the lines, in file order. A field that is no number throws
// VelorError naming the line by its number (from 1).
std::vector<TRec_Cis25> cubingTableRows(const QStringList &lines);

// Reads and checks the whole file, then replaces every row of the table by
// its rows in one transaction; a file that cannot be used or a line that
// cannot be converted leaves the table as it was. Returns the rows written.
// Throws VelorError: ChybaPrirazeniSouboru for no file name,
// ChybaOtevreniSouboru for a file that cannot be read, a line by its number,
// or a database failure under its own words.
int importCubingTables(const QSqlDatabase &db, const QString &path);
