#include "invoicing/VstupyInvoicing.h"

void RegistrujInvoicing()
{
    // No window of this subsystem is built yet.
}
