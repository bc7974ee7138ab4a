#pragma once

#include "core/Texty.h"

#include <QString>

class QSqlDatabase;

// Documents made from templates with placeholders: one document at a time,
// worked on through the routines below in the order of a word processor's
// commands (start, open a copy of a template, replace, find, cut, insert,
// copy a table row, paste, print or save, close, end, release). Routines
// other than WordVytvorDokument throw VelorError to the calling window.

// Folders the routines use; the start-up fills them in.
struct WordProstredi {
    QString dokumenty; // templates of the documents code list
    QString docasna;   // documents being made
    QString aplikace;  // the help documents
};
WordProstredi &wordProstredi();

// The message when a document is to be printed and cannot be.
inline const QString TextWordNeniProTisk = QStringLiteral("Není nainstalován WORD, použijte standardní tisk");

// Ordinal of the print action, the only one WordTisk acts on.
constexpr int WordAkcePrint = 10;

// Whether documents can be printed: a printer is installed and LibreOffice found.
bool ZjistiDostupnostWordu();
// The template file (column SOUBOR) of a document of the documents code list.
QString SouborSablonyDokumentu(const QSqlDatabase &db, const QString &kod);
// Where a template of that file name is read: the name trimmed, in the
// documents folder; VelorError when it is not a plain file name.
QString CestaSablony(const QString &soubor);

void WordSpust();
void WordOtevri(const QString &soubor);
// Copies the template of code kod (read on the session's connection) to a
// file of the temporary folder named by the mask soubor after the
// replacements (empty: a new unique name), opens it and sets soubor to its
// path. On failure shows ERR4629, ends the session and returns false.
bool WordVytvorDokument(const QString &kod, QString &soubor, const TPoleSoubNahrady &nahrady);
// The same with the template's file name given.
bool WordVytvorDokumentZeSablony(const QString &sablona, QString &soubor, const TPoleSoubNahrady &nahrady);
// WordVytvorDokumentZeSablony for callers that report failures themselves:
// throws VelorError (no copy left behind) and leaves the session to them.
void WordOtevriKopiiSablony(const QString &sablona, QString &soubor, const TPoleSoubNahrady &nahrady);
// Writes the document to its file and opens it in the desktop's program.
void WordZobraz();
void WordZacatekDokumentu();
// Switches the page-header view on or off; while it is on, WordNahradText
// replaces in the page headers too.
void WordZahlavi();
void WordNahradText(const QString &zastupce, const QString &hodnota, bool takeVZahlavi);
bool WordNajdi(const QString &text);
void WordVyjmi();
void WordVloz(const QString &text);
void WordVyberTabulku();
void WordZacatekRadkuTabulky();
void WordVyberRadek();
void WordKopiruj();
void WordZacatekRadku();
void WordVlozSchranku();
// For WordAkcePrint prints on the printer at that position of the system's
// list (below -1: the program's current printer); other actions do nothing.
void WordTisk(int akce, int tiskarna);
// Prints on the printer of that name; nothing of the program's printer
// choice changes.
void WordTiskNaTiskarne(const QString &tiskarna);
void WordUlozJako(const QString &soubor);
// Closes without saving; deletes soubor when it is given.
void WordZavri(const QString &soubor);
void WordUkonci();
void WordUvolni();
