/*
 * Leaves finding the maximum to the database and converts the one returned value to double.
 */
#include "sawmill/logic/SawnSaleDocument.h"

#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

double ZakladniSazbaDph()
{
    return Sql::value(TQZ_F_DATA::instance().Connection(), QStringLiteral("select max(kod) from ") + Tab_cis02)
        .toDouble();
}
