#pragma once

#include "invoicing/logic/NoteStandardText.h"

class TWqMemo;

// The standard texts in the note memo of the header windows: chosen with
// F1, or named by a first line "#number#".

// The memo's first line as a mark (standardTextMark of its text).
std::optional<QString> standardTextMark(const TWqMemo &memo);
// The first line removed and standard text cislo appended, caret at the end.
void replaceMarkByStandardText(TWqMemo &memo, int cislo);
// F1: the standard text chosen in the pick list appended, caret at the end.
void appendChosenStandardText(TWqMemo &memo);
