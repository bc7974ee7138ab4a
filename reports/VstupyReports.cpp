#include "reports/VstupyReports.h"

void RegistrujReports()
{
    // No window of this subsystem is built yet.
}
