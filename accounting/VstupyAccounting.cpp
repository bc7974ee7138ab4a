#include "accounting/VstupyAccounting.h"

#include "accounting/CIS/QZ_U_CIS16.h"
#include "masterdata/VstupyMasterdata.h"

void RegistrujAccounting()
{
    // The account map, which the code-list catalogue opens; made on first
    // use and kept.
    VstupyMasterdata::Ciselniky::CIS16.registruj([] { return VytvorCIS16().Ciselnik16Spust(); });
}
