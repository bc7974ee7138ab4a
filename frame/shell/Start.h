#pragma once

#include <QString>

// Folders and switches of the run, prepared at start-up.
struct HodnotyStartu {
    QString AdresarAplikace; // the program's folder
    QString AdresarTemp;     // the run's private temporary folder
    QString AdresarPersonal; // the user's documents
    QString AdresarArchiv;   // data archives
    QString AdresarDokum;    // document templates
    bool WordDostupny = false;
    bool RezimLadeni = false;
};

HodnotyStartu &Start();

// The working folders: "archiv" and "dokum" beside the program, or in the
// user's data folder when the program's folder is not writable; created
// when missing. Then the templates of the documents code list flagged for
// archiving must exist in "dokum": the first missing one gives ERR4617.
void InicializaceAdresaru();
// Warns when stock movements exist beyond the current period.
void KontrolaObdobiPohybu();
