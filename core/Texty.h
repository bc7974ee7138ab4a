#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Small routines on texts and list texts that every window uses.

// The pieces of a text between separators, in order. Without keepEmpty the
// empty pieces are dropped; with it they stay, including a final empty piece
// after a trailing separator. An empty text gives an empty list.
QStringList RozdelText(const QString &text, const QString &separator, bool keepEmpty = false);
// Joins texts with the separator; without includeEmpty the empty texts take
// no part and bring no separator.
QString SpojTexty(const QStringList &texts, const QString &separator, bool includeEmpty = false);
// Joins every item, empty ones included.
QString SpojText(const QStringList &list, const QString &separator);
// Appends an item to a list text such as "3,5-9": "," goes before it unless
// the list is empty or already ends with "," or "-".
void PridejDoVyctu(QString &list, const QString &item);

// One replacement: every occurrence of Text becomes Nahrada.
struct TSoubNahrady {
    QString Text;
    QString Nahrada;
};
using TPoleSoubNahrady = QList<TSoubNahrady>;
// Applies the replacements in order (case-sensitive); later ones see the
// result of earlier ones. A replacement of an empty text does nothing.
QString ProvedNahrady(const QString &text, const TPoleSoubNahrady &nahrady);

// Removes one double quote at the start and then one at the end.
QString OdstranUvozovky(const QString &text);
// Pads a shorter text with blanks to the width: on the left for alignment
// "R", on the right otherwise.
QString ZarovnejText(const QString &text, int width, const QString &alignment);
// Puts "0" before the text up to the length.
QString DoplnNulyZleva(const QString &text, int length);
// The number right-aligned to 8 characters with zeros (42 gives "00000042").
QString CisloNaOsmMist(qint64 number);
// True for a plain file name: not empty, not "." or "..", no folder part or
// drive (no "/", "\\", ":") and no control characters.
bool JeProstyNazevSouboru(const QString &nazev);
// Makes a text usable as a file name: "/" and "\" become ".", and ":", "*",
// "?", "<", ">" become blanks.
QString NazevSouboruBezZnaku(const QString &text);
