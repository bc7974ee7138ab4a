/*
 * Formats with four decimals, then strips trailing zeros; the comma stops the loop, so "1350,0000"
 * gives "1350".
 */
#include "orders/logic/PlainMoneyText.h"

#include "core/Cisla.h"

QString plainMoneyText(Money hodnota)
{
    QString text = CzechNumberText::format(hodnota, 4, false);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u','))
        text.chop(1);
    return text;
}
