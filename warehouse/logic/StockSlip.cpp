/*
 * Packs the rows of stockSlipRows into the output a report prints, and checks the two typed
 * criteria. A check answers with a message, so an empty string means the text passed.
 */
#include "warehouse/logic/StockSlip.h"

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

QString stockSlipDocumentError(const QString &doklad)
{
    bool cislo = false;
    doklad.trimmed().toInt(&cislo);
    return cislo ? QString() : QStringLiteral("Zadejte platné číslo dokladu!");
}

QString stockSlipMovementError(const QString &pohyb)
{
    bool cislo = false;
    const int kod = pohyb.trimmed().toInt(&cislo);
    // An empty text is refused although toInt then yields 0, which is in range: cislo stays false.
    // Blanks around the code pass, so " 07 " counts as 7.
    return cislo && kod >= 0 && kod <= 99 ? QString() : QStringLiteral("Zadejte platný pohyb!");
}
