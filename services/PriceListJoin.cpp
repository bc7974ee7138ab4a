/*
 * Builds a join condition where coalesce lets an item with a null SKUPINA still match.
 */
#include "services/PriceListJoin.h"

QString priceListJoin(const QString &cenik, const QString &radek)
{
    return radek + QStringLiteral(".cvyr = ") + cenik + QStringLiteral(".cvyr and coalesce(") + cenik +
           QStringLiteral(".skupina, '') <> 'D'");
}
