#pragma once

#include "frame/entry/Vstup.h"
#include "records/QZ_U_DATA_Typy.h"

#include <QString>

class PolozkyZakazky;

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

// The windows that the item tree of an order opens on its items in memory.
// Until they are registered the tree keeps their actions disabled.
namespace Polozky
{
// The item detail: the action, the special action ("vymenakomponenty": a
// new component replacing the current one) and the tree; returns Navrat (1
// when the detail changed the table).
inline const Vstup<int(TTypAkce akce, const QString &akce1, PolozkyZakazky &polozky)> Detail{
    u"TQZ_F_ZAK03.PolozkaSpust"};
// The copy of the marked items to another order.
inline const Vstup<void(PolozkyZakazky &polozky)> Kopie{u"TQZ_F_ZAK04.KopiePolozekSpust"};
// The import of items from another order: true when it added items.
inline const Vstup<bool(PolozkyZakazky &polozky)> ImportZeZakazky{u"TQZ_F_ZAK04.ImportPolozekSpust"};
// The XML exchange: the export of the items, the import (true when it added items).
inline const Vstup<void(PolozkyZakazky &polozky)> ExportDoSouboru{u"ExportPolozekZakazky"};
inline const Vstup<bool(PolozkyZakazky &polozky)> ImportZeSouboru{u"ImportPolozekZakazky"};
// The purchase order and the item list of the marked items.
inline const Vstup<void(PolozkyZakazky &polozky)> Objednavka{u"TQZ_F_ZAK06.ObjednavkaSpust"};
inline const Vstup<void(PolozkyZakazky &polozky)> OpisPolozek{u"TQZ_F_ZAK07.OpisPolozekSpust"};
// The bulk replacement of an item code in the order: the old code, the
// new one (empty: chosen there), the order, the centre and the stock account.
inline const Vstup<void(const QString &stary, const QString &novy, int zakazka, int stredisko, int ucetZasob)>
    Nahrada{u"TQZ_F_ZAK08.NahradaPolozekSpust"};
// Marking: the current row (Space), the current product with its rows
// (Ctrl+Space), all shown rows, none; the take-over of the marked items into
// an invoice (true when the invoice was booked: the tree loads anew).
inline const Vstup<void(PolozkyZakazky &polozky)> Oznacit{u"ZAK02.Oznacit"};
inline const Vstup<void(PolozkyZakazky &polozky)> OznacitVyrobek{u"ZAK02.OznacitVyrobek"};
inline const Vstup<void(PolozkyZakazky &polozky)> OznacitVse{u"ZAK02.OznacitVse"};
inline const Vstup<void(PolozkyZakazky &polozky)> ZrusitOznaceni{u"ZAK02.ZrusitOznaceni"};
inline const Vstup<bool(PolozkyZakazky &polozky)> PrevzetiDoFaktury{u"ZAK02.PrevzetiDoFaktury"};
} // namespace Polozky
} // namespace VstupyOrders

// Registers the windows of this subsystem under the entry points of the
// layers below that open them.
void RegistrujOrders();
