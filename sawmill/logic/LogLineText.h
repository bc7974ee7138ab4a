#pragma once

#include <QString>

// The log columns of a log line of the invoice, packed by position into the
// stored line's name and read back by the print.
struct LogLineColumns {
    int drevina = 0; // the species code
    int jakost = 0;
    double prumer = 0;
    double delka = 0;
    QString nazev;
};

// Species 2, grade 1, diameter 5, length 5 (the numbers as their shortest
// texts with a decimal point) and name 70 characters, each cut and padded
// (83 characters in all).
QString ZabalRadekKulatiny(const LogLineColumns &sloupce);

// The columns of a stored name padded to 90 characters; columns that are
// no numbers read as 0. When the grade and the diameter are both 0 the name
// is the whole stored text.
LogLineColumns RozbalRadekKulatiny(const QString &nazev);
