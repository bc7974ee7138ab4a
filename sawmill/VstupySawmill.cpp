#include "sawmill/VstupySawmill.h"

#include "frame/entry/HlavniOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "sawmill/CIS/QZ_U_CIS25.h"

void RegistrujSawmill()
{
    // The cubing tables are made with their detail for the one call.
    VstupyFrame::Nabidka::KubirovaciTabulky.registruj([] {
        TQZ_F_CIS25 okno(HlavniOkno());
        okno.CIS25Spust();
    });
}
