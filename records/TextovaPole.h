#pragma once

// Conversions of the text classes, whose fields hold numbers and dates as
// text: cleaning numbers (OcistiCislo) and date-time texts (DatumCasText) are
// core's; reading a date-time text back is the records' own.
#include "core/Cisla.h"
#include "core/Datumy.h"

#include <QDateTime>
#include <QString>

// The date-time of a text made by DatumCasText (or the canonical database
// text); an empty or unreadable text gives an invalid value.
QDateTime DatumCasZTextu(const QString &text);
