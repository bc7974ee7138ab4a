#include "sawmill/VstupySawmill.h"

#include "frame/entry/HlavniOkno.h"
#include "masterdata/VstupyMasterdata.h"
#include "sawmill/CIS/QZ_U_CIS20.h"
#include "sawmill/CIS/QZ_U_CIS24.h"

void RegistrujSawmill()
{
    // The product and dimension-table lists, which the code-list catalogue
    // opens; each is made with its detail for the one call.
    VstupyMasterdata::Ciselniky::CIS20.registruj([] { return TQZ_F_CIS20(HlavniOkno()).Ciselnik20Spust(); });
    VstupyMasterdata::Ciselniky::CIS24.registruj([] { return TQZ_F_CIS24(HlavniOkno()).Ciselnik24Spust(); });
}
