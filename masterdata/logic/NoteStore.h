#pragma once

#include "records/TPoznamky.h"

#include <QString>
#include <QStringList>
#include <optional>

// The notes of partners and orders and the numbered general texts (table
// poznamky), apart from the notes window: whose text it is, reading,
// saving and deleting it, and the rows of its print.

// What an opener of the notes window presets: "PARTNER" with the partner's
// row id, IČO and ORGJ, "ZAKAZKA" with the order's row id and number, or
// "TEXT" with the general text's number.
struct NoteRequest {
    QString funkce;
    qint64 id = 0;
    int ico = 0;
    int orgj = 0;
    int zakazka = 0;
    int kod = 0;
};

// Whose text is meant: TYP and KOD of the row, and the owner's table and row
// whose notes flag POZN follows the note (no table for general texts).
struct NoteOwner {
    QString typ;
    qint64 kod = 0;
    QString tabulka;
    qint64 id = 0;
};

// The owner of the request. An unknown kind, and a partner's key that
// another partner's IČO and ORGJ would give too, throw VelorError.
NoteOwner noteOwner(const NoteRequest &request);
// A general text by its number.
NoteOwner generalTextOwner(int kod);
// The owner as the window's caption and the print name it: "Partner: ",
// "Zakázka: " or "Obecný text: " with the key and the name.
QString noteCaption(const NoteRequest &request);

// The stored text of the owner, none when it has no text yet.
std::optional<TPoznamky> readNote(const NoteOwner &owner);
// Saves the text in one transaction: a text is written (inserted or
// changed) and the owner flagged "X"; an empty text deletes the note and
// clears the flag. A failure throws VelorError and leaves both as they were.
void saveNote(const NoteOwner &owner, const QString &text);
// Deletes the owner's note inside the caller's transaction; the owner's flag
// is left to the caller.
void deleteNote(const NoteOwner &owner);

// The print of a text: every line cut into rows of at most 100 characters.
QStringList notePrintRows(const QString &text);