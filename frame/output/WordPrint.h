#pragma once

#include "output/Word.h"

// The document routines that choose a printer or show a box (the document
// itself is worked on through output/Word.h).

// Ordinal of the print action, the only one WordTisk acts on.
constexpr int WordAkcePrint = 10;

// Whether documents can be printed: a printer is installed and LibreOffice found.
bool ZjistiDostupnostWordu();
// Copies the template of code kod (read on the session's connection) to a
// file of the temporary folder named by the mask soubor after the
// replacements (empty: a new unique name), opens it and sets soubor to its
// path. On failure shows ERR4629, ends the session and returns false.
bool WordVytvorDokument(const QString &kod, QString &soubor, const TPoleSoubNahrady &nahrady);
// The same with the template's file name given.
bool WordVytvorDokumentZeSablony(const QString &sablona, QString &soubor, const TPoleSoubNahrady &nahrady);
// For WordAkcePrint prints on the printer at that position of the system's
// list (below -1: the program's current printer); other actions do nothing.
void WordTisk(int akce, int tiskarna);
