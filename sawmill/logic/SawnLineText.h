#pragma once

#include <QString>

// The sawn-timber columns of a stock line of the invoice, packed by position
// into the stored line's name and read back by the print. Widths count
// characters.
struct SawnLineColumns {
    QString bos;     // blank on a continuation line
    QString drevina; // the species code
    QString rozmAB;
    QString jakost; // one digit; blank reads as 0
    QString balik;
    QString kusy1, kusy2, kusy3;
    QString nazev;
};

// Each column trimmed, cut and padded to its width: bos 1, drevina 2,
// rozmAB 15, jakost 1, balik 17, kusy1 to kusy3 14 each, nazev 70 (148
// characters in all).
QString ZabalRadekReziva(const SawnLineColumns &sloupce);

// The columns of a stored name padded to 150 characters, each trimmed but
// bos (kept as its one character); the name takes the last 72.
SawnLineColumns RozbalRadekReziva(const QString &nazev);
