#pragma once

#include <QSqlDatabase>
#include <QString>

// The account map as a text file for the accounting systems: one line per
// row in the list's order, nine fields each fitted to its width and
// followed by four blanks (108 characters): movement (2), its name (50),
// stock account (2), debit synthetic and analytic account (4, 4) and sign
// (1), credit synthetic and analytic account (4, 4) and sign (1).

// The file name the export proposes in the user's documents folder.
inline const QString SouborExportuCiselniku16 = QStringLiteral("QZ_CISdoUE.txt");

// Writes the file anew; the name of each movement is read from code list 9
// for its row. Throws VelorError: a file that cannot be used under the
// transfer-file codes, a database failure under its own words.
void exportAccountMap(const QSqlDatabase &db, const QString &uePrevod, const QString &path);
