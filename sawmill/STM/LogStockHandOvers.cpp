/*
 * Connects the log stock's three hand-overs to the real cutting sheet, issue window and invoice
 * entry; the issue window gets its rows and cleared presets before it is run.
 */
#include "sawmill/STM/LogStockHandOvers.h"

#include "frame/entry/HlavniOkno.h"
#include "sawmill/FAM/QZ_U_FAM07.h"
#include "sawmill/VstupySawmill.h"

LogStockHandOvers LogStockHandOvers::skutecne()
{
    LogStockHandOvers predani;
    predani.porezovyList = PorezovyListZeSkladu;
    // The issue window lives for the one call.
    predani.vydejka = [](std::vector<TRec_PorezPol> radky) {
        TQZ_F_FAM07 okno(HlavniOkno());
        okno.MD_Vyber = std::move(radky);
        okno.vol_stav.clear();
        okno.vol_doklad = 0;
        okno.VydejSpust();
    };
    predani.faktura = VstupySawmill::VydejFaktura.funkce();
    return predani;
}
