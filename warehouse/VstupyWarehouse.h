#pragma once

#include "frame/entry/Vstup.h"

#include <QString>

// The entry points of windows of this subsystem that its other windows
// open before they exist: until registered, the caller keeps its action
// disabled.
namespace VstupyWarehouse
{
// The movement browser in its mode "SKLAD": the movements of one stock card
// (warehouse, item code, stock account).
inline const Vstup<void(int stredisko, const QString &cvyr, int ucetZasob)> PohybyKarty{
    u"TQZ_F_POH01.PohybySpust(SKLAD)"};
// The slip of a saved stock document: its number as text and its movement code.
inline const Vstup<void(const QString &doklad, int pohyb)> OpisDokladu{u"TQZ_F_STA07.OpisDBSpust"};
} // namespace VstupyWarehouse

// Registers the windows of this subsystem under the entry points of the
// layers below that open them.
void RegistrujWarehouse();
