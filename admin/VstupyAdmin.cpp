#include "admin/VstupyAdmin.h"

#include "admin/SYS/QZ_U_SYS051.h"
#include "admin/SYS/QZ_U_SYS13.h"
#include "admin/SYS/QZ_U_SYS15.h"
#include "frame/entry/HlavniOkno.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"

void RegistrujAdmin()
{
    // The parameter window is made on first use and kept.
    VstupyFrame::Nabidka::UzivatelskeParametry.registruj([] {
        VytvorSYS051();
        UschovaneOkno<TQZ_F_SYS051>::instance()->ZaklparamSpustit();
    });
    // The archive windows are made for each call.
    VstupyFrame::Nabidka::ExportDat.registruj([] { TQZ_F_SYS13(HlavniOkno()).VytvoreniExportuSpust(); });
    VstupyFrame::Nabidka::ImportDat.registruj([] { TQZ_F_SYS15(HlavniOkno()).ImportArchivuSpust(); });
}
