#pragma once

#include "frame/entry/Vstup.h"

#include <QString>

// The entry points of the order windows into the layers above: the windows
// that the order list opens for the current order and that invoicing and
// reports provide. Until they are registered the list keeps the actions
// disabled.
namespace VstupyOrders
{
namespace Zakazky
{
inline const Vstup<void(int zakazka)> DodaciListy{u"TQZ_F_FAK01.DodaciListySpust(ZAKAZKA)"};
inline const Vstup<void(int zakazka)> Protokoly{u"TQZ_F_PROT01.ProtokolySpust(ZAKAZKA)"};
} // namespace Zakazky
} // namespace VstupyOrders

// Registers the windows of this subsystem under the entry points of the
// layers below that open them.
void RegistrujOrders();
