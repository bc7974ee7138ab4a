#include "warehouse/VstupyWarehouse.h"

void RegistrujWarehouse()
{
    // No window of this subsystem is built yet.
}
