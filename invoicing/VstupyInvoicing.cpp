#include "invoicing/VstupyInvoicing.h"

#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "invoicing/FAK/QZ_U_FAK20.h"
#include "invoicing/FAK/QZ_U_FAK21.h"

void RegistrujInvoicing()
{
    // The header window is made on first use and kept; it works on the caller's header.
    VstupyInvoicing::Zahlavi.registruj([](const VstupyInvoicing::VolaniZahlavi &volani) {
        VytvorFAK21();
        return UschovaneOkno<TQZ_F_FAK21>::instance()->ZahlaviSpust(volani);
    });
    // Invoice entry is made on first use and kept for the run.
    VstupyFrame::Nabidka::FakturaProdej.registruj([] {
        VytvorFAK20();
        UschovaneOkno<TQZ_F_FAK20>::instance()->FakturaProdejSpust();
    });
    VstupyFrame::Fakturace::FakturaZeZakazky.registruj([](int zak, TPolozkyMDData &PolozkyZakazka) {
        VytvorFAK20();
        return UschovaneOkno<TQZ_F_FAK20>::instance()->FakturaProdejZeZakazkySpust(zak, PolozkyZakazka);
    });
}
