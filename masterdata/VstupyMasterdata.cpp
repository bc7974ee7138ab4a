#include "masterdata/VstupyMasterdata.h"

#include "frame/entry/HlavniOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "masterdata/CIS/QZ_U_CIS00.h"
#include "masterdata/CIS/QZ_U_CIS18.h"

void RegistrujMasterdata()
{
    // The catalogue is made for one opening each.
    VstupyFrame::Nabidka::Ciselniky.registruj([] {
        TQZ_F_CIS00 okno(HlavniOkno());
        okno.Ciselnik00Spust();
    });
    // The code lists with a window of their own, made for one opening each.
    // The general texts never ask for a restart.
    VstupyMasterdata::Ciselniky::CIS18.registruj([] {
        TQZ_F_CIS18 okno(HlavniOkno());
        okno.Ciselnik18Spust();
        return false;
    });
}
