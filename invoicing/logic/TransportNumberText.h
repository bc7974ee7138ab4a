#pragma once

#include <QString>

// The text a whole-number transport field of the invoice header ("Hmotnost",
// "Balíky") is kept as: empty when nothing or 0 is given, so that the
// invoice prints no line for it.
QString TextCislaPrepravy(qint64 cislo);
