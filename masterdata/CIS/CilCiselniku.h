#pragma once

#include "frame/entry/Vstup.h"

#include <QString>

// Which window opens a code list from the catalogue: a window of its own
// (registered by the layer that owns it), the generic window of a list with
// a table of its own, or the window of the lists in the shared table cis99.
enum class DruhOknaCiselniku { Vlastni, Obecne, Sdilene };

struct CilCiselniku {
    DruhOknaCiselniku druh = DruhOknaCiselniku::Obecne;
    int cislo = 0;
    // The entry point of a window of its own (VstupyMasterdata::Ciselniky), else null.
    const Vstup<bool()> *vstup = nullptr;
};

// By the catalogue row's table (any letter case) and number.
CilCiselniku UrciCilCiselniku(const QString &tabulka, const QString &kod);

// Whether a saved or deleted row of the list's window means the program
// must be started again.
bool ZmenaVyzadujeRestart(int cislo);
