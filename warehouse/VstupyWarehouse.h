#pragma once

#include "core/Money.h"
#include "frame/entry/Vstup.h"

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
} // namespace VstupyWarehouse

// Registers the windows of this subsystem under the entry points of the
// layers below that open them.
void RegistrujWarehouse();
