#pragma once

#include "records/TCenik.h"

#include <QString>

// One line of the price-list text file: 26 fields in a fixed order, each
// fitted to its width and followed by ";" (279 characters). Numbers are
// written in their shortest form with the decimal comma, money from its four
// decimals, DATUM as d.M.yyyy. The run-out flag and the electrical values are
// not in the file.

// The line of an item.
QString priceListLine(const TCenik &veta);

// The item of a line: the pieces between ";" trimmed, or, where the line has
// every ";" at its place of the layout, the pieces at their places (so a name
// holding ";" reads back whole). An empty number is 0. ID is only checked to
// be a whole number; DATUM and UZIV are not read, so the item carries now and
// the current user. Throws VelorError for a line with fewer than 26 pieces,
// and naming the field for an ID or a number that is no number.
TCenik priceListItemFromLine(const QString &line);

// An item read from the file that replaces a stored item keeps what the file
// does not carry (the run-out flag and the electrical values) and every
// value the file carries only cut to its field: a field whose text in the
// line is the stored value's text keeps the stored value (a name of 100
// characters, a price with more digits than its field).
void keepStoredValues(TCenik &zeSouboru, const TCenik &ulozena);
