#pragma once

#include "core/Money.h"

#include <QString>

class TCenik;
class TKalkulace;

// The price list and the calculation price list as fixed-width text files
// for an external system: the fields joined without separators, lines of
// 200 and 104 characters, Windows-1250 with CR LF.

// A number as those files write it: exactly the decimals given, a point as
// the decimal separator, no grouping ("1234.50", "0.000"); no decimals
// writes the whole number.
QString cisloProCobol(Money value, int decimals);
QString cisloProCobol(double value, int decimals);

// The line of a price-list item (200 characters).
QString radekCenikuCobol(const TCenik &polozka);
// The line of a calculation (104 characters).
QString radekKalkulaceCobol(const TKalkulace &kalkulace);

// Writes the file anew with a line per item (by code) or per calculation (by
// code); returns the number of lines. Throws VelorError: a file that cannot
// be created or written (ChybaOtevreniSouboru), a database failure.
int exportujCenikCobol(const QString &soubor);
int exportujKalkulaceCobol(const QString &soubor);

inline const QString SouborCenikuCobol = QStringLiteral("Cenik_Cob.txt");
inline const QString SouborKalkulaciCobol = QStringLiteral("KalkCen_Cob.txt");
