#include "accounting/VstupyAccounting.h"

void RegistrujAccounting()
{
    // No window of this subsystem is built yet.
}
