#include "orders/VstupyOrders.h"

void RegistrujOrders()
{
    // No window of this subsystem is built yet.
}
