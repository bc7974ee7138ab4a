#pragma once

// The lookups come first: their routine SeznamCiselniku, declared after this
// class in one translation unit (unity builds), would hide its constructor.
#include "db/Vyhledavani.h"
#include "frame/pattern/SeznamOkno.h"

#include <functional>

class DetailOkno;
class KodObsahKlic;
class QLineEdit;
class TWqCurrencyEdit;
class TWqEdit;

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
    // The labelled search edit of the bottom panel: Enter in it searches,
    // a character typed in the grid goes to it (a numeric edit takes only
    // what a number may hold).
    void pridejHledani(const QString &popis, TWqEdit *edit);
    void pridejHledani(const QString &popis, TWqCurrencyEdit *edit);
    void znakDoHledani(QChar znak) override;
    // The window's detail: every action that shows a row opens it.
    void pridejDetail(DetailOkno *detail) { m_detail = detail; }
    int ukazDetail(TTypAkce akce) override;
    // The key of a list whose rows have a code and a name, from a row of
    // the grid (no row resets it); the search edit shows its code.
    void nactiKodObsah(KodObsahKlic &klic, int radek) const;

private:
    void pridejHledani(const QString &popis, QLineEdit *edit, std::function<void(QChar)> znak);

    QLineEdit *m_hledani = nullptr;
    std::function<void(QChar)> m_znakDoHledani;
    DetailOkno *m_detail = nullptr;
};
