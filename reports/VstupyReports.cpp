#include "reports/VstupyReports.h"

#include "frame/entry/HlavniOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "masterdata/VstupyMasterdata.h"
#include "orders/VstupyOrders.h"
#include "reports/PROT/QZ_U_PROT01.h"
#include "reports/SES/QZ_U_SES01E.h"
#include "reports/SES/QZ_U_SES05.h"
#include "reports/SES/QZ_U_SES06E.h"
#include "reports/SES/QZ_U_SES33.h"
#include "reports/SYS/QZ_U_SYS21.h"

void RegistrujReports()
{
    namespace S = VstupyFrame::Sestavy;
    // The report menu is made on first use and kept for the run.
    VstupyFrame::Okna::MenuSestav.registruj([] {
        TQZ_F_SYS21 &menu = VytvorSYS21();
        menu.spustit();
        return menu.kod_v;
    });
    // Report windows are made and released per call.
    S::SES01.registruj([] { TQZ_F_SES01E(HlavniOkno()).Sestava001Spust(); });
    S::SES06.registruj([] { TQZ_F_SES06E(HlavniOkno()).Sestava006Spust(); });
    S::SES33.registruj([] { TQZ_F_SES33(HlavniOkno()).Sestava033Spust(); });
    // The forecast is made and released without being shown.
    S::SES05.registruj([] { TQZ_F_SES05 okno(HlavniOkno()); });
    // The register of issued documents is made once and kept; its order and
    // partner are set for one showing.
    VstupyFrame::Nabidka::Protokoly.registruj([] { VytvorPROT01().ProtokolySpust(); });
    VstupyOrders::Zakazky::Protokoly.registruj([](int zakazka) { VytvorPROT01().ProtokolySpustZakazka(zakazka); });
    VstupyMasterdata::Partneri::Protokoly.registruj(
        [](int ico, int orgj) { VytvorPROT01().ProtokolySpustPartner(ico, orgj); });
}
