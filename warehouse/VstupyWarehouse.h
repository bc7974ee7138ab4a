#pragma once

#include "core/Money.h"
#include "frame/entry/Vstup.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/TRec_DodFak.h"
#include "records/TRec_DodFakPol.h"

#include <QString>

// The figures of an issue document that the cancellation dialog shows for
// the user to confirm.
struct UdajeZruseniVydejky {
    int pohyb = 0;
    int obdobi = 0;
    int doklad = 0;
    QString den;       // the movement date as text
    int vydSklad = 0;  // the issuing warehouse
    int prijSklad = 0; // the receiving warehouse or centre, 0 when none
    double mnoz = 0;
    Money kc;
};

// What the supplier invoice header window works on: the caller's action
// (AkceNew or AkceUpdate) and header; on saving the window returns the
// header there and, for a new invoice, the chosen import file (folder with
// a trailing separator and name, both empty when none was chosen) and
// whether its first line is a heading.
struct VolaniZahlaviDodFak {
    TTypAkce Akce;
    TRec_DodFak &Hlavicka;
    QString cesta;
    QString soubor;
    bool prvniRadekNadpis = false;
};

// The entry points of windows of this subsystem that its other windows and
// the windows of higher subsystems open before they exist: until
// registered, the caller keeps its action disabled.
namespace VstupyWarehouse
{
// The movement browser in its mode "SKLAD": the movements of one stock card
// (warehouse, item code, stock account).
inline const Vstup<void(int stredisko, const QString &cvyr, int ucetZasob)> PohybyKarty{
    u"TQZ_F_POH01.PohybySpust(SKLAD)"};
// The movement browser in its mode "DODLIST": the movements of one delivery
// note in every warehouse.
inline const Vstup<void(int dodlist)> PohybyDodacihoListu{u"TQZ_F_POH01.PohybySpust(DODLIST)"};
// The slip of a saved stock document: its number as text and its movement code.
inline const Vstup<void(const QString &doklad, int pohyb)> OpisDokladu{u"TQZ_F_STA07.OpisDBSpust"};
// The question whether to cancel an issue document, shown with its
// figures: true when the user chose " Zrušit".
inline const Vstup<bool(const UdajeZruseniVydejky &udaje)> ZruseniVydejky{u"TQZ_F_POP09.zrusit"};
// The supplier invoice header window TQZ_F_STA06D, modal; true when saved.
// It writes nothing to the database: the caller stores what it returns.
inline const Vstup<bool(VolaniZahlaviDodFak &)> ZahlaviDodFaktury{u"TQZ_F_STA06D.Zahlavi"};
// The supplier invoice line window TQZ_F_STA06F on one line of the given
// header, modal; true when saved, the line then returned in the second
// argument. It writes nothing to the database either.
inline const Vstup<bool(const TRec_DodFak &, TRec_DodFakPol &)> PolozkaDodFaktury{u"TQZ_F_STA06F.Polozka"};
} // namespace VstupyWarehouse

// Registers the windows of this subsystem under the entry points of the
// layers below that open them.
void RegistrujWarehouse();
