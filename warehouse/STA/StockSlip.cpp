/*
 * Repacks the result of stockSlipRows for the report window, moving the parameters and rows
 * instead of copying them, and passes an empty result on.
 */
#include "warehouse/STA/StockSlip.h"

std::optional<VystupSestavy> stockSlip(int doklad, int pohyb)
{
    std::optional<StockSlipRows> radky = stockSlipRows(doklad, pohyb);
    if (!radky)
        return std::nullopt;
    VystupSestavy vystup;
    vystup.JmSest = StockSlipReport;
    vystup.Zahlsest = radky->zahlavi;
    vystup.NazSest = radky->nazev;
    vystup.parametry = std::move(radky->parametry);
    vystup.tabulky.insert(StockSlipTable, std::move(radky->radky));
    return vystup;
}
