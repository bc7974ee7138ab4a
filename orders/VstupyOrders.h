#pragma once

#include "frame/entry/Vstup.h"

#include <QString>

// The entry points of the order windows: the windows that the order list
// opens for the current order, provided by later windows of this subsystem
// and by invoicing and reports. Until they are registered the list keeps
// the actions disabled.
namespace VstupyOrders
{
namespace Zakazky
{
// The item tree of an order: vol_Funkce "ZMENA" (change, the order row held
// by the list) or "PROHLIZENI" (browse and take-over); 1 when it saved the
// items and the order's values.
inline const Vstup<int(const QString &funkce, int zakazka, const QString &nazev)> Polozky{
    u"TQZ_F_ZAK02.PolozkySpust"};
// The copy of an order: the item tree loads the items of the source order
// and, inside the transaction that saves the copy, writes them under the
// new number.
inline const Vstup<void(int zakazka)> NaplnPolozky{u"TQZ_F_ZAK02.NaplnTabulkuPolozek"};
inline const Vstup<void(int zakazka)> ZapisPolozky{u"TQZ_F_ZAK02.ZapisPolozek"};
inline const Vstup<void(int zakazka)> DodaciListy{u"TQZ_F_FAK01.DodaciListySpust(ZAKAZKA)"};
inline const Vstup<void(int zakazka)> Protokoly{u"TQZ_F_PROT01.ProtokolySpust(ZAKAZKA)"};
inline const Vstup<void(int zakazka)> Nabidka{u"TQZ_F_ZAK05.ZakazkyNabidkaSpust"};
inline const Vstup<void()> HromadnaZmenaDph{u"TQZ_F_ZAK08.ZmenaDphSpust"};
} // namespace Zakazky
} // namespace VstupyOrders

// Registers the windows of this subsystem under the entry points of the
// layers below that open them.
void RegistrujOrders();
