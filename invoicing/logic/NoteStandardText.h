#pragma once

#include <QString>
#include <optional>

// The standard texts (table poznamky) in the note of the header windows:
// chosen from the list, or named by a first line "#number#".

// A standard text for the note: its lines without the closing line break.
QString standardTextForMemo(int cislo, const QString &hledany = {});
// The note's first line as a mark: the text between its "#" at the start
// and at the end, trimmed; nullopt when the line is no such mark.
std::optional<QString> standardTextMark(const QString &text);
// The number a mark holds; nullopt when it holds no whole number.
std::optional<int> standardTextNumber(const QString &znacka);
// The note with standard text cislo appended as further lines; with
// bezPrvniRadky its first line (the mark) removed first.
QString noteWithStandardText(const QString &text, int cislo, bool bezPrvniRadky);
