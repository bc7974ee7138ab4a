/*
 * Builds the join condition on cvyr; a null skupina still passes, while "d" is excluded like "D".
 */
#include "frame/pattern/PriceListJoin.h"

QString priceListJoin(const QString &cenik, const QString &radek)
{
    return radek + QStringLiteral(".cvyr = ") + cenik + QStringLiteral(".cvyr and upper(coalesce(") + cenik +
           QStringLiteral(".skupina, '')) <> 'D'");
}
