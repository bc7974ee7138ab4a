/*
 * Passes both directions to core/Datumy.h; only format adds a rule, for invalid dates.
 */
#include "frame/controls/CzechDateText.h"

#include "core/Datumy.h"

namespace CzechDateText
{

QDate parse(QStringView text, QDate today)
{
    return PrectiDatum(text.toString(), today);
}

QString format(QDate date)
{
    return date.isValid() ? DatumText(date) : QString();
}

} // namespace CzechDateText
