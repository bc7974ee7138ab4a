#pragma once

#include <QString>

// Number texts typed by users or stored as text (codes, parameters), cleaned
// by OcistiCislo (core/Cisla.h).
namespace NumberText
{

// The cleaned text as a whole number; throws VelorError when it is not one ("1,5").
qint64 wholeNumber(const QString &text);

} // namespace NumberText
