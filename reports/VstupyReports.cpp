#include "reports/VstupyReports.h"

#include "frame/entry/VstupyFrame.h"
#include "reports/SYS/QZ_U_SYS21.h"

void RegistrujReports()
{
    // The report menu is made on first use and kept for the run.
    VstupyFrame::Okna::MenuSestav.registruj([] {
        TQZ_F_SYS21 &menu = VytvorSYS21();
        menu.spustit();
        return menu.kod_v;
    });
}
