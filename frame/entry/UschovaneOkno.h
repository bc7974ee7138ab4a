#pragma once

#include "frame/entry/Vstup.h"

#include <QPointer>
#include <QWidget>

// Windows made the first time they are needed and kept for the rest of the
// run, so that they keep their state (filters, position, last text) between
// uses. The application owns them: they are deleted when its event loop ends.
namespace UschovanaOkna
{
// Takes a window made without a parent into the application's keeping.
void uschovej(QWidget *okno);
} // namespace UschovanaOkna

// The one kept instance of a window class, made by its creation routine
// (VytvorXXX) and empty until then. Every window made on first use goes
// through here; its creation routine is one call of vytvor().
template <class Okno> class UschovaneOkno
{
public:
    // The window, or null before its first use.
    static Okno *instance() { return s_okno.data(); }

    // Makes the window when it is missing; a second call does nothing.
    static Okno &vytvor()
    {
        if (!s_okno) {
            s_okno = new Okno(nullptr);
            UschovanaOkna::uschovej(s_okno.data());
        }
        return *s_okno;
    }

    // As vytvor() for a window whose settings the shutdown writes: the
    // window's ZapisNastaveni is registered under its key.
    static Okno &vytvor(const Vstup<void()> &zapisNastaveni)
    {
        Okno &okno = vytvor();
        zapisNastaveni.registruj([] {
            if (Okno *kept = instance())
                kept->ZapisNastaveni();
        });
        return okno;
    }

private:
    static inline QPointer<Okno> s_okno;
};
