#include "masterdata/VstupyMasterdata.h"

#include "frame/entry/HlavniOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "masterdata/CIS/QZ_U_CIS00.h"

void RegistrujMasterdata()
{
    // The catalogue is made for one opening each.
    VstupyFrame::Nabidka::Ciselniky.registruj([] {
        TQZ_F_CIS00 okno(HlavniOkno());
        okno.Ciselnik00Spust();
    });
}
