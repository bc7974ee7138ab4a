#pragma once

#include "frame/entry/Vstup.h"

// The entry points of invoicing: the sawmill's windows the delivery-note
// register opens, which the sawmill registers.
namespace VstupyInvoicing
{
// The sawmill's windows the register opens for one delivery note of sawn
// timber ("R") or logs ("M"): the reprint of its invoice (a preview), its
// movements, and the package list of a sawn-timber note.
inline const Vstup<void(int dodlist)> TiskFakturyReziva{u"TQZ_F_FAP06.OpisDBSpust"};
inline const Vstup<void(int dodlist)> TiskFakturyKulatiny{u"TQZ_F_FAM06.OpisDBSpust"};
inline const Vstup<void(int dodlist)> PohybyReziva{u"TQZ_F_POP01.SkladSpust(DODLIST)"};
inline const Vstup<void(int dodlist)> PohybyKulatiny{u"TQZ_F_POM01.PohybySpust(DODLIST)"};
inline const Vstup<void(int dodlist)> BalikyDodacihoListu{u"TQZ_F_SES32.Sestava32Spust"};
} // namespace VstupyInvoicing

// Registers the windows of this subsystem under the entry points of the
// layers below that open them.
void RegistrujInvoicing();
