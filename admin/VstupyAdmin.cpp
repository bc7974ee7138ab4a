#include "admin/VstupyAdmin.h"

void RegistrujAdmin()
{
    // No window of this subsystem is built yet.
}
