#include "accounting/VstupyAccounting.h"

#include "accounting/CIS/QZ_U_CIS16.h"
#include "accounting/SES/QZ_U_SES15E.h"
#include "accounting/UE/QZ_U_DARER.h"
#include "accounting/UE/QZ_U_UEDUBR.h"
#include "accounting/UE/QZ_U_UEDUV.h"
#include "accounting/UE/QZ_U_UEHOL.h"
#include "accounting/UE/QZ_U_UEKOR.h"
#include "frame/entry/HlavniOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "masterdata/VstupyMasterdata.h"

void RegistrujAccounting()
{
    // The account map, which the code-list catalogue opens; made on first
    // use and kept.
    VstupyMasterdata::Ciselniky::CIS16.registruj([] { return VytvorCIS16().Ciselnik16Spust(); });
    // The transfers into the accounting, made for each call.
    VstupyFrame::Prevody::UEKOR.registruj([] { TQZ_F_UEKOR(HlavniOkno()).PrevodSpust(); });
    VstupyFrame::Prevody::DARER.registruj([] { TQZ_F_DARER(HlavniOkno()).PrevodSpust(); });
    VstupyFrame::Prevody::UEDUBR.registruj([] { TQZ_F_UEDUBR(HlavniOkno()).PrevodSpust(); });
    VstupyFrame::Prevody::UEHOL.registruj([] { TQZ_F_UEHOL(HlavniOkno()).PrevodSpust(); });
    VstupyFrame::Prevody::UEDUV.registruj([] { TQZ_F_UEDUV(HlavniOkno()).PrevodSpust(); });
    // The allocation report of the "Tisky" menu and the report menu.
    VstupyFrame::Sestavy::SES15.registruj([] { TQZ_F_SES15E(HlavniOkno()).Sestava015Spust(); });
}
