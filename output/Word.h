#pragma once

#include "core/Texty.h"

#include <QString>

class QSqlDatabase;

// Documents made from templates with placeholders: one document at a time,
// worked on through the routines below in the order of a word processor's
// commands (start, open a copy of a template, replace, find, cut, insert,
// copy a table row, paste, print or save, close, end, release). They throw
// VelorError; the boxes and the printer choice are in frame/output/WordPrint.h.

// Folders the routines use; the start-up fills them in.
struct WordProstredi {
    QString dokumenty; // templates of the documents code list
    QString docasna;   // documents being made
    QString aplikace;  // the help documents
};
WordProstredi &wordProstredi();

// The message when a document is to be printed and cannot be.
inline const QString TextWordNeniProTisk = QStringLiteral("Není nainstalován WORD, použijte standardní tisk");

// The template file (column SOUBOR) of a document of the documents code list.
QString SouborSablonyDokumentu(const QSqlDatabase &db, const QString &kod);
// Where a template of that file name is read: the name trimmed, in the
// documents folder; VelorError when it is not a plain file name.
QString CestaSablony(const QString &soubor);

void WordSpust();
void WordOtevri(const QString &soubor);
// Copies the template of that file name to a file of the temporary folder
// named by the mask soubor after the replacements (empty: a new unique
// name), opens it and sets soubor to its path. Throws VelorError (no copy
// left behind) and leaves the session to the caller.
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
// Prints on the printer of that name; nothing of the program's printer
// choice changes.
void WordTiskNaTiskarne(const QString &tiskarna);
void WordUlozJako(const QString &soubor);
// Closes without saving; deletes soubor when it is given.
void WordZavri(const QString &soubor);
void WordUkonci();
void WordUvolni();
