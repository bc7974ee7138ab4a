#include "services/stock/PohybyDokladu.h"

#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"

int ZapisPohybyDokladu(std::vector<TPohyby> &pohyby, int doklad)
{
    if (doklad == 0)
        doklad = CisloKUlozeni(TQZ_F_DATA::instance().Connection(), CiselnaRada::Doklad, 0);
    for (TPohyby &pohyb : pohyby)
        pohyb.doklad = doklad;
    TPohyby::VlozNove(pohyby);
    return doklad;
}
