#pragma once

#include <QString>
#include <functional>
#include <optional>

// Which window opens a code list from the catalogue: a window of its own,
// the generic window of a list with a table of its own, or the window of the
// lists in the shared table cis99.
enum class DruhOknaCiselniku { Vlastni, Obecne, Sdilene };

struct CilCiselniku {
    DruhOknaCiselniku druh = DruhOknaCiselniku::Obecne;
    int cislo = 0;
    // The form of a window of its own ("TQZ_F_CIS07"), else empty.
    QString okno;
    // Opens the window of its own: true when a row was saved or deleted;
    // none when the later subsystem owning the window has not registered it.
    std::function<std::optional<bool>()> otevri;
};

// By the catalogue row's table (any letter case) and number.
CilCiselniku UrciCilCiselniku(const QString &tabulka, const QString &kod);

// Whether a saved or deleted row of the list's window means the program
// must be started again.
bool ZmenaVyzadujeRestart(int cislo);
