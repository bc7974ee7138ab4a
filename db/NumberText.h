#pragma once

#include <QString>

// Number texts typed by users or stored as text (codes, parameters): the
// cleaning rules shared by lookups, parameters and numbering.
namespace NumberText
{

// Keeps digits and the signs "+", "-", "," and "."; a text that cannot be a
// number ("1-2", "--1", "abc", empty) becomes "0". A leading or trailing "+"
// is dropped, a leading or trailing "-" stays.
QString cleaned(const QString &text);
// The cleaned text as a whole number; throws VelorError when it is not one ("1,5").
qint64 wholeNumber(const QString &text);

} // namespace NumberText
