/*
 * Connects the entry points that other subsystems call with the invoice entry window and the
 * delivery-note register. Each registered function makes sure its window exists and then starts
 * it, so registering opens nothing by itself.
 */
#include "invoicing/VstupyInvoicing.h"

#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "invoicing/FAK/QZ_U_FAK01.h"
#include "invoicing/FAK/QZ_U_FAK20.h"
#include "masterdata/VstupyMasterdata.h"
#include "orders/VstupyOrders.h"

void RegistrujInvoicing()
{
    // Invoice entry is made on first use and kept for the run.
    VstupyFrame::Nabidka::FakturaProdej.registruj([] {
        // Has to run before instance() is dereferenced, because the window may not exist until
        // then.
        VytvorFAK20();
        UschovaneOkno<TQZ_F_FAK20>::instance()->FakturaProdejSpust();
    });
    VstupyFrame::Fakturace::FakturaZeZakazky.registruj([](int zak, TPolozkyMDData &PolozkyZakazka) {
        VytvorFAK20();
        return UschovaneOkno<TQZ_F_FAK20>::instance()->FakturaProdejZeZakazkySpust(zak, PolozkyZakazka);
    });
    // The register is made on first use and kept for the run.
    VstupyFrame::Nabidka::DodaciListy.registruj([] { VytvorFAK01().DodaciListySpust(); });
    // The selection fields are set before DodaciListySpust, which takes no arguments to carry
    // them.
    VstupyMasterdata::Partneri::DodaciListy.registruj([](int ico, int orgj) {
        TQZ_F_FAK01 &okno = VytvorFAK01();
        okno.vol_Funkce = QStringLiteral("PARTNER");
        okno.vol_Ico = ico;
        okno.vol_Orgj = orgj;
        okno.DodaciListySpust();
    });
    VstupyOrders::Zakazky::DodaciListy.registruj([](int zakazka) {
        TQZ_F_FAK01 &okno = VytvorFAK01();
        okno.vol_Funkce = QStringLiteral("ZAKAZKA");
        okno.vol_Zakazka = zakazka;
        okno.DodaciListySpust();
    });
}
