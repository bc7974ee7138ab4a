/*
 * Checks the view right, builds the slip of one sawn-timber document and movement code, and
 * previews it over the parent window; a VelorError ends in a message.
 */
#include "sawmill/FAP/QZ_U_FAP07.h"

#include "core/VelorError.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/ReportWindowOutput.h"
#include "sawmill/logic/SawnSlip.h"

void TQZ_F_FAP07::OpisDBSpust(int vol_doklad, int vol_pohyb)
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    try {
        if (const std::optional<VystupSestavy> vydejka = VydejkaReziva(vol_doklad, vol_pohyb))
            ZobrazSestavu(*vydejka, m_parent);
    } catch (const VelorError &chyba) {
        ukazChybu(JmenoFormu, chyba);
    }
}
