#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

class TKalkulace;

// The calculation price list as a text file for other programs: one line per
// calculation in the list's order (by code), every field left-aligned in its
// width and followed by one blank. All fields (155 characters): code (13),
// name (50), centre (4), accounting calculation (13), production, sale,
// resulting and planned price (8 each, "#0.00"), coefficient (8,
// "#0.00000"), SPECIFIKACE (2), output (VYKON, 2), debit synthetic and analytic
// account (5, 3), credit synthetic and analytic account (5, 3). With names
// only, the code and the name (65 characters).

// The file name the export proposes in the user's documents folder.
inline const QString SouborExportuKalkulaci = QStringLiteral("QZ_CISKalk.txt");

// Writes the file anew with the lines of the calculations given. Throws
// VelorError under the transfer-file codes when the file cannot be used.
void writeCalculationFile(const QString &path, const QList<TKalkulace> &kalkulace, bool namesOnly);

// Writes the file anew with every calculation. Throws VelorError: a file
// that cannot be used under the transfer-file codes, a database failure
// under its own words.
void exportCalculations(const QSqlDatabase &db, const QString &path, bool namesOnly);
