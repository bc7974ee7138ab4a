/*
 * Numbers a stock document's movements and inserts them together. The number is settled first
 * because the inserted rows carry it.
 */
#include "services/stock/PohybyDokladu.h"

#include "db/QZ_U_DATA.h"
#include "db/Tabulky.h"

namespace
{
CislovaneRadky cisloDokladu(int doklad, const std::vector<Sql::NumberedColumn> &dalsiSloupce)
{
    // An existing number is used as it is; the series and dalsiSloupce are then left out.
    if (doklad != 0)
        return CislovaneRadky({doklad});
    // The movements' own column comes first, followed by those the caller will write with the same
    // number.
    std::vector<Sql::NumberedColumn> sloupce{{Tab_pohyby, QStringLiteral("doklad"), 0}};
    sloupce.insert(sloupce.end(), dalsiSloupce.cbegin(), dalsiSloupce.cend());
    return CislovaneRadky(TQZ_F_DATA::instance().Connection(), {{CiselnaRada::Doklad, 0, {}}}, sloupce);
}
} // namespace

CislovaneRadky ZapisPohybyDokladu(std::vector<TPohyby> &pohyby, int doklad,
                                  const std::vector<Sql::NumberedColumn> &dalsiSloupce)
{
    CislovaneRadky cisla = cisloDokladu(doklad, dalsiSloupce);
    for (TPohyby &pohyb : pohyby)
        pohyb.doklad = cisla.zaklad(0);
    TPohyby::VlozNove(pohyby);
    return cisla;
}
