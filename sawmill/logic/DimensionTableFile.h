#pragma once

#include "records/TRec_Cis24.h"

#include <QSqlDatabase>
#include <QString>
#include <optional>

// The text file of the dimension tables (code list 24), written and read
// through the transfer-file kit (Windows-1250, CR LF). One line per row:
// nine fields right-aligned in widths 2, 3, 3, 3, 6, 6, 6, 6 and 30 (table
// number, the thickness, width and length codes, thickness, width, length,
// profile, description), each followed by one blank: 74 characters. A
// number is written whole, 0 for an empty value. A line that begins with
// "*" is a comment.

// The widths of the fields: the table number, a code, a dimension or the
// profile, and the description.
inline constexpr int DimensionFileTableWidth = 2;
inline constexpr int DimensionFileCodeWidth = 3;
inline constexpr int DimensionFileSizeWidth = 6;
inline constexpr int DimensionFileDescriptionWidth = 30;

// The file name the export and the import propose in the documents folder.
inline const QString SouborCiselniku24 = QStringLiteral("QZ_CIS24.txt");
// The error code of an import file that does not exist.
inline const QString ChybaNenalezenehoSouboru = QStringLiteral("Soubor nebyl nalezen");

// The line of a row. A number wider than its field raises VelorError naming
// the row (cutting it would write another number); a longer description is
// cut to 30 characters.
QString dimensionTableLine(const TRec_Cis24 &row);

// The row of a line (lineNumber counts from 1, for the error): nothing for
// an empty line or a comment. Tokens separated by blanks fill the eight
// numbers in order, the rest of the line after the eighth is the
// description, trimmed and cut to 30 characters; a line that runs out
// leaves the remaining columns empty. A token that is not a whole number
// raises VelorError naming the line.
std::optional<TRec_Cis24> dimensionTableRow(const QString &line, int lineNumber);

// Writes every row in the list's order into a new file; when a row does not
// fit, no file is written. Throws VelorError: a file that cannot be used
// under the transfer-file codes, a database failure under its own words.
void exportDimensionTables(const QSqlDatabase &db, const QString &path);

// Replaces the whole table with the rows of the file, stamped with the time
// and the user. The file is read and checked first; the table is emptied
// and filled in one transaction, so a failure leaves the old rows. Throws
// VelorError: ChybaNenalezenehoSouboru, the transfer-file codes, a bad line,
// or a database failure. Returns the number of rows written.
int importDimensionTables(const QSqlDatabase &db, const QString &path);
