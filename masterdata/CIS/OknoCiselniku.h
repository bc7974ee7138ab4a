#pragma once

// The lookups come first: their routine SeznamCiselniku, declared after this
// class in one translation unit (unity builds), would hide its constructor.
#include "db/Vyhledavani.h"
#include "frame/pattern/SeznamOkno.h"

class KodObsahKlic;
class QLineEdit;

// The list of a code list that the catalogue opens in a window of its own:
// its entry tells the catalogue whether a row was saved or deleted.
class OknoCiselniku : public SeznamOkno
{
    Q_OBJECT

public:
    using SeznamOkno::SeznamOkno;

    // The view right, then the window modally; true when a row was saved
    // or deleted while it was open.
    bool SpustCiselnik();
    // A deletion first asks prekazkaVymazani: a reason shows on the
    // status-bar line and nothing is asked or deleted.
    void ProvedAkci(TTypAkce akce) override;

    // A row was saved or deleted during this opening.
    bool Zmeneno = false;

protected:
    void poZmene() override { Zmeneno = true; }
    // Why the current row may not be deleted (it is in use); empty when it may.
    virtual QString prekazkaVymazani() { return {}; }
    // The labelled search edit of the bottom panel; Enter in it searches.
    void pridejHledani(const QString &popis, QLineEdit *edit);
    // The key of a list whose rows have a code and a name, from a row of
    // the grid; no row resets it.
    void nactiKodObsah(KodObsahKlic &klic, int radek) const;
};
