/*
 * Turns a whole number into decimal text, with zero giving none.
 */
#include "invoicing/logic/TransportNumberText.h"

QString TextCislaPrepravy(qint64 cislo)
{
    return cislo == 0 ? QString() : QString::number(cislo);
}
