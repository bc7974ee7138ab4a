#pragma once

#include <QString>

// A row of the catalogue of code lists (table cis00) as the catalogue's
// detail window edits it.
struct TRec_Cis00 {
    int id = 0;
    int kod = 0; // the list's number
    QString obsah;
    QString typ; // "N" numeric codes, "Z" text codes, "F" decimal codes
    int delka = 0;
    double min = 0;
    double max = 0;
    QString tabulka; // the table that holds the list, "cis99" for the shared table
    QString datum;
    QString uziv;
};
