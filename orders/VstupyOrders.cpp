/*
 * Connects the order list and the order picker to the entry points of the frame and master data
 * layers, which then open them through the registered functions.
 */
#include "orders/VstupyOrders.h"

#include "frame/entry/VstupyFrame.h"
#include "masterdata/VstupyMasterdata.h"
#include "orders/ZAK/QZ_U_ZAK01.h"
#include "orders/ZAK/QZ_U_ZAK01P.h"

void RegistrujOrders()
{
    // The order list and its picker are made on first use and kept.
    VstupyFrame::Nabidka::Zakazky.registruj([] { VytvorZAK01().ZakazkySpust(); });
    VstupyMasterdata::Partneri::Zakazky.registruj([](int ico, int orgj) {
        TQZ_F_ZAK01 &okno = VytvorZAK01();
        // The arguments travel in the window's fields, so they are set before ZakazkySpust.
        okno.vol_Funkce = QStringLiteral("PARTNER");
        okno.vol_Ico = ico;
        okno.vol_Orgj = orgj;
        okno.ZakazkySpust();
    });
    VstupyFrame::Vybery::Zakazka.registruj(
        [](const VstupyFrame::Vybery::PredvolbaZakazky &predvolba) { return VytvorZAK01P().Vyber(predvolba); });
}
