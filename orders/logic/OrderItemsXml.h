#pragma once

#include "records/TPolozkyMD.h"

#include <QByteArray>
#include <QString>
#include <vector>

class PolozkyZakazky;

// The exchange file of an order's items: "ZAKAZKA_<order>.xml" in
// Windows-1250, the root ZAKAZKA with one POLOZKA per item holding the 43
// columns of the item as elements, in a fixed order. Numbers and dates are
// written the Czech way (decimal comma, "d.M.yyyy").

// The file name for the order.
QString nazevSouboruPolozek(int zakazka);

// The bytes of the file for the rows, in their order.
QByteArray xmlPolozek(const std::vector<const TPolozkaMD *> &radky);

// The largest file the import reads, and the most rows it takes.
inline constexpr qint64 NejvetsiSouborPolozek = 32LL * 1024 * 1024;
inline constexpr int NejvicePolozekImportu = 100000;

// The rows of a file: each element child of ZAKAZKA is a row, whatever its
// name; an element named as one of the 43 columns and holding text sets that
// column, anything else is left out. The whole file is read and converted
// first: a file that is not XML or not cleanly in its declared encoding, has
// no ZAKAZKA, holds a DTD, an element deeper than a column (a value holding
// an element), more than nejviceRadku rows or a value that does not convert
// throws VelorError with the reason, naming the file (soubor).
std::vector<TPolozkaMD> polozkyZXml(const QByteArray &data, const QString &soubor = {},
                                    int nejviceRadku = NejvicePolozekImportu);

// Replaces the rows of the table by the imported ones (for a user who sees
// only the items not charged, only the rows he sees; the others stay and the
// imported products follow them). The calculated columns are set, the
// counters take the highest positions and the key is cleared, so that the
// next refresh stands on the first row.
void nahradPolozkyImportem(PolozkyZakazky &polozky, std::vector<TPolozkaMD> nove);
