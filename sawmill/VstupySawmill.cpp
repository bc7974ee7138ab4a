#include "sawmill/VstupySawmill.h"

void RegistrujSawmill()
{
    // No window of this subsystem is built yet.
}
