#pragma once

#include <QString>

// The product code a sawn-timber issue of a movement whose VYDEJ is 7 uses
// in place of the selected one, through code list 20: the class is the KOD
// of the product's row (999 when it has none); the rows whose packed
// movement code (ZMVYROBEK mod 100) is the movement are taken in id order,
// and the first whose second, third or fourth two-digit group of ZMVYROBEK
// equals the class gives its VYROBEK followed by the code's characters from
// the seventh on. Without such a row the code stays.
QString NahradaVyrobku(const QString &cvyr, int pohyb);
