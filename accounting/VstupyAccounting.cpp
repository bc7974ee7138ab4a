#include "accounting/VstupyAccounting.h"

#include "accounting/CIS/QZ_U_CIS16.h"
#include "accounting/UE/QZ_U_UEKOR.h"
#include "frame/entry/HlavniOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "masterdata/VstupyMasterdata.h"

void RegistrujAccounting()
{
    // The account map, which the code-list catalogue opens; made on first
    // use and kept.
    VstupyMasterdata::Ciselniky::CIS16.registruj([] { return VytvorCIS16().Ciselnik16Spust(); });
    // The transfer of invoices to MAGMA, made for each call.
    VstupyFrame::Prevody::UEKOR.registruj([] { TQZ_F_UEKOR(HlavniOkno()).PrevodSpust(); });
}
