#pragma once

#include <QChar>
#include <QString>

class QEvent;
class TWqEdit;
class TWqCurrencyEdit;
class TWqDateEdit;

// Type-ahead from a grid into a search edit: a visible, enabled edit gets the
// character as its whole text (in capitals for an edit kept in capitals),
// takes the focus and has the caret after it.
// Other edits are left alone.
void ZnakDoEditu(TWqEdit &edit, QChar znak);
// As ZnakDoEditu for "0" to "9", ",", "-" and "."; with CelaCisla only for digits.
void ZnakDoCiselnehoEditu(TWqCurrencyEdit &edit, QChar znak);
// As ZnakDoEditu for the digits only.
void ZnakDoDatumovehoEditu(TWqDateEdit &edit, QChar znak);

// Checks the date typed and rewrites it as d.M.yyyy. Returns an empty text
// for a good date, else the message for the status-bar line.
QString KontrolaDatumu(TWqDateEdit &edit);

// An edit the user may change and reach with Tab, or a read-only one that
// only a click reaches.
void PovolUpravy(TWqEdit &edit, bool lzeUpravit);
// Whether a focus-out event means that the user moved on from the field,
// not that a picker or a box took the window's focus for a while.
bool OpoustiPole(const QEvent &event);
