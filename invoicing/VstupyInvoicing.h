#pragma once

#include "frame/entry/Vstup.h"
#include "records/QZ_U_DATA_Typy.h"

#include <QString>

#include <vector>

class TFakturaHlavicka;
struct TFakturaData;
struct TFakturaPolozka;
struct RecapRow;
class TQZ_F_FAK20;

// The entry points within invoicing whose windows come in later steps: the
// invoice entry calls them, and each window registers itself here once it is
// built. Until then the entry keeps the actions that need them disabled.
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
// What an archived invoice document is rebuilt from after a header
// correction: the booked invoice (its header, the item rows and the recap
// rows), the archived row and the template.
struct OpravaDokumentuFaktury {
    const TFakturaHlavicka &VetaHlavicka;
    const std::vector<TFakturaPolozka> &Polozky;
    const std::vector<RecapRow> &Rekapitulace;
    qint64 ID;
    QString formul;
};
// The entry window's rebuilding of an archived document, shown no window;
// false when the document could not be rebuilt (the old row stays).
inline const Vstup<bool(const OpravaDokumentuFaktury &)> OpravaDokumentu{u"TQZ_F_FAK20.OpravaDokumentu"};
// The header correction of a booked delivery note (TQZ_F_FAK22) for the
// register; AkceUpdate when the header was saved (the register then reads
// its list again), the given action otherwise.
inline const Vstup<TTypAkce(int dodlist, TTypAkce)> OpravaZahlavi{u"TQZ_F_FAK22.OpravaZahlaviSpust"};
// The cancellation of a booked delivery note from the register, with its
// questions, the reason (TQZ_F_FAK02) and the reversal in one transaction;
// true when the note was cancelled (the register then reads its list again).
inline const Vstup<bool(int dodlist)> ZruseniDodacihoListu{u"TQZ_F_FAK01.ZruseniDodacihoListu"};
// The payment reminder of a booked delivery note from the register: its
// guards, the choice of the reminder document and the print.
inline const Vstup<void(int dodlist)> Upominka{u"TQZ_F_FAK01.Upominka"};
} // namespace VstupyInvoicing

// Registers the windows of this subsystem under the entry points of the
// layers below that open them.
void RegistrujInvoicing();
