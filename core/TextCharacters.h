#pragma once

#include <QString>

// Characters that no text of the program may hold: U+0000 and the other
// control characters below U+0020. Tab, line feed and carriage return are
// allowed only in a text of several lines. A NUL cuts a text short in the
// C interfaces of both database engines and of libpq, so such a text is
// refused before it reaches them.

// The position of the first character the text may not hold, or -1.
qsizetype forbiddenCharacter(const QString &text, bool multiLine);

// Throws VelorError when the text holds such a character. coToJe names the
// text in the message ("Heslo", "Text „…“"); the text itself is not shown,
// so a password can be checked too.
void requireAllowedCharacters(const QString &text, bool multiLine, const QString &coToJe);
