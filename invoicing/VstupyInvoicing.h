#pragma once

#include "frame/entry/Vstup.h"
#include "records/QZ_U_DATA_Typy.h"

#include <QString>


class TFakturaHlavicka;
struct TFakturaData;
class TQZ_F_FAK20;

// The entry points of invoicing: the windows of the invoice entry it reaches
// through keys (the entry keeps the actions that need them disabled while
// they are empty), and the sawmill's windows the delivery-note register
// opens, which the sawmill registers.
namespace VstupyInvoicing
{
// What the header window works on: the caller's header record and its item
// rows (where the discount questions look for discount lines).
struct VolaniZahlavi {
    TTypAkce Akce;
    QString vol_funkce;
    TStavFaktury vol_stav;
    TFakturaHlavicka &VetaHlavicka;
    TFakturaData &Polozky;
};
// The header window TQZ_F_FAK21, shown modally; its vol_stav once it closed
// (FakturaZadana after a header was saved).
inline const Vstup<TStavFaktury(const VolaniZahlavi &)> Zahlavi{u"TQZ_F_FAK21.ZahlaviSpust"};
// The item window TQZ_F_FAK20D on the entry window's items, key and state;
// its Navrat: true when a line was saved.
inline const Vstup<bool(TQZ_F_FAK20 &, TTypAkce)> Polozka{u"TQZ_F_FAK20D.PolozkaSpust"};
// The booking of the invoice held by the entry window ("Ulož").
inline const Vstup<void(TQZ_F_FAK20 &)> Zauctovani{u"TQZ_F_FAK20.ZauctovaniDokladu"};
// The print from the entry window ("Tisk").
inline const Vstup<void(TQZ_F_FAK20 &)> Tisk{u"TQZ_F_FAK20.Tisk"};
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
