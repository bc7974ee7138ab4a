#pragma once

#include <QDateTime>
#include <QString>

// Conversions of the text classes, whose fields hold numbers and dates as text.

// Cleans a number typed by the user: keeps digits, "+", "-", "," and "."; a
// text that is not one number (two minus signs, an inner sign) or is empty
// gives "0".
QString OcistiCislo(const QString &text);

// A date-time as the system shows it: "d.M.yyyy H:mm:ss", the time left out
// at exactly midnight. An invalid value stands for the present moment.
QString DatumCasText(const QDateTime &value = {});

// The date-time of a text made by DatumCasText (or the canonical database
// text); an empty or unreadable text gives an invalid value.
QDateTime DatumCasZTextu(const QString &text);
