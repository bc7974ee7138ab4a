#pragma once

#include <QString>
#include <functional>

// Steps of filling a template through the document routines (Word.h) that
// the documents share: values that can never be taken for a placeholder,
// first-occurrence replacement and a table row repeated per entry.

// The value as it goes into the document: every "#" hidden, so that no
// value is filled again as a placeholder; restorePlaceholderMarks puts
// them back at the end.
QString hidePlaceholderMarks(QString hodnota);
// Puts back the "#" hidden in the values (body and page headers).
void restorePlaceholderMarks();

// Whether the text occurs, searching from the start of the document; when
// it does, it is the current selection.
bool findFromStart(const QString &text);
// Replaces every occurrence of the placeholder (in the page headers too
// when asked) by the value with its "#" hidden.
void replaceAll(const QString &zastupce, const QString &hodnota, bool takeVZahlavi);
// Replaces the first occurrence from the start of the document.
void replaceFirst(const QString &zastupce, const QString &hodnota);
// Makes the table row of the text just found appear pocet times; with none
// the row goes.
void repeatFoundTableRow(qsizetype pocet);

// Runs prace (fill, print) on the document just opened from file soubor,
// then closes the document, removes the file and ends the session, however
// prace ends; a failure of prace is thrown on after that.
void closeOpenDocument(const QString &soubor, const std::function<void()> &prace);
