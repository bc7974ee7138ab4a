#include "admin/VstupyAdmin.h"

#include "admin/SYS/QZ_U_SYS051.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"

void RegistrujAdmin()
{
    // The parameter window is made on first use and kept.
    VstupyFrame::Nabidka::UzivatelskeParametry.registruj([] {
        VytvorSYS051();
        UschovaneOkno<TQZ_F_SYS051>::instance()->ZaklparamSpustit();
    });
}
