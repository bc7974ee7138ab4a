#pragma once

#include "core/Money.h"

#include <QString>
#include <QStringView>
#include <optional>

// Numbers as people type and read them: decimal comma (a point is taken too),
// digits grouped by threes with a plain blank.
namespace CzechNumberText
{

// Reads "-12 345,50" (blanks, also no-break spaces, anywhere in the digits);
// empty text or anything else that is not such a number gives nullopt.
std::optional<Money> parse(QStringView text);

// Formats with the given decimals (0 to 4; the value is rounded half to
// even) and, when grouped, blanks between groups of thousands: "-12 345,50".
QString format(Money value, int decimals, bool grouped = true);

} // namespace CzechNumberText
