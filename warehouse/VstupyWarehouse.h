#pragma once

#include "frame/entry/Vstup.h"

// The entry points of windows of this subsystem that the windows of higher
// subsystems open: until registered, the caller keeps its action disabled.
namespace VstupyWarehouse
{
// The movement browser in its mode "DODLIST": the movements of one delivery
// note in every warehouse.
inline const Vstup<void(int dodlist)> PohybyDodacihoListu{u"TQZ_F_POH01.PohybySpust(DODLIST)"};
} // namespace VstupyWarehouse

// Registers the windows of this subsystem under the entry points of the
// layers below that open them.
void RegistrujWarehouse();
