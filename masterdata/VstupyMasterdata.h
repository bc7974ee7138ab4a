#pragma once

#include "frame/entry/Vstup.h"

// The entry points of master data: the windows of later subsystems that
// master data opens and those subsystems register.
namespace VstupyMasterdata
{
// The tool of the warehouse that the price list opens. Until it is
// registered the list keeps the action disabled.
namespace Cenik
{
// The revaluation of stock at production prices; the period it returns is
// not used by the price list.
inline const Vstup<QString(const QString &jak)> PreceneniStavu{u"TQZ_F_POH12.PreceneniSpust"};
} // namespace Cenik

// The code lists with a window of their own in a later subsystem, which
// the catalogue opens (true when a row was saved or deleted).
namespace Ciselniky
{
inline const Vstup<bool()> CIS12{u"TQZ_F_CIS12.Ciselnik12Spust"};
inline const Vstup<bool()> CIS13{u"TQZ_F_CIS13.Ciselnik13Spust"};
inline const Vstup<bool()> CIS14{u"TQZ_F_CIS14.Ciselnik14Spust"};
inline const Vstup<bool()> CIS16{u"TQZ_F_CIS16.Ciselnik16Spust"};
inline const Vstup<bool()> CIS20{u"TQZ_F_CIS20.Ciselnik20Spust"};
inline const Vstup<bool()> CIS24{u"TQZ_F_CIS24.Ciselnik24Spust"};
} // namespace Ciselniky

// The windows of later subsystems that the partner list opens for the
// current partner (IČO, ORGJ): its orders, its delivery notes and the
// protocols. Until they are registered the list keeps the actions disabled.
namespace Partneri
{
inline const Vstup<void(int ico, int orgj)> Zakazky{u"TQZ_F_ZAK01.ZakazkySpust(PARTNER)"};
inline const Vstup<void(int ico, int orgj)> DodaciListy{u"TQZ_F_FAK01.DodaciListySpust(PARTNER)"};
inline const Vstup<void(int ico, int orgj)> Protokoly{u"TQZ_F_PROT01.ProtokolySpust(PARTNER)"};
} // namespace Partneri
} // namespace VstupyMasterdata

// Registers the windows of master data: the code-list catalogue, the code
// lists with a window of their own, the partner register, the price list,
// the calculation price list and their pickers.
void RegistrujMasterdata();
