#include "warehouse/STA/QZ_U_STA07.h"

#include "core/VelorError.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "warehouse/STA/StockSlip.h"

void TQZ_F_STA07::OpisDBSpust(const QString &vol_doklad, int vol_pohyb)
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    bool cislo = false;
    const int doklad = vol_doklad.trimmed().toInt(&cislo);
    if (!cislo)
        return;
    std::optional<VystupSestavy> vystup;
    try {
        vystup = stockSlip(doklad, vol_pohyb);
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        return;
    }
    if (vystup)
        ZobrazSestavu(*vystup);
}
