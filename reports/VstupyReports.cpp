#include "reports/VstupyReports.h"

#include "frame/entry/HlavniOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "reports/SES/QZ_U_SES01E.h"
#include "reports/SES/QZ_U_SES05.h"
#include "reports/SES/QZ_U_SES06E.h"
#include "reports/SES/QZ_U_SES30.h"
#include "reports/SES/QZ_U_SES31.h"
#include "reports/SES/QZ_U_SES36.h"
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
    S::SES30.registruj([] { TQZ_F_SES30(HlavniOkno()).Sestava30Spust(); });
    S::SES31.registruj([] { TQZ_F_SES31(HlavniOkno()).Sestava31Spust(); });
    S::SES36.registruj([] { TQZ_F_SES36(HlavniOkno()).Sestava36pust(); });
    // The forecast is made and released without being shown.
    S::SES05.registruj([] { TQZ_F_SES05 okno(HlavniOkno()); });
}
