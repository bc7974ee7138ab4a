#pragma once

#include <QString>
#include <optional>

class TWqMemo;

// The standard texts (table poznamky) in the note memo of the header
// windows: chosen with F1, or named by a first line "#number#".

// A standard text for the memo: its lines without the closing line break.
QString standardTextForMemo(int cislo, const QString &hledany = {});
// The memo's first line as a mark: the text between its "#" at the start
// and at the end, trimmed; nullopt when the line is no such mark.
std::optional<QString> standardTextMark(const TWqMemo &memo);
// The number a mark holds; nullopt when it holds no whole number.
std::optional<int> standardTextNumber(const QString &znacka);
// The first line removed and standard text cislo appended, caret at the end.
void replaceMarkByStandardText(TWqMemo &memo, int cislo);
// F1: the standard text chosen in the pick list appended, caret at the end.
void appendChosenStandardText(TWqMemo &memo);
