#pragma once

#include "core/Money.h"

#include <QString>
#include <optional>

// The bulk replacement of one price-list item code by another in the
// requested items (PUVOD "P") of one order, or of every order when none is
// given. Rows already delivered are replaced too; quantities, prices and the
// other columns stay.
struct NahradaPolozek {
    QString puvodni; // the old code
    QString nova;    // the new code
    int zakazka = 0; // 0: every order
};

// What the window shows of the old code: its name, the stock card's quantity
// and price (centre, code, stock account), the quantity requested in the
// order (or in every order) and its value.
struct InfoPuvodniPolozky {
    QString nazev;
    double naSklade = 0;
    Money cena;
    double pozadovano = 0;
    Money celkem;
};
InfoPuvodniPolozky infoPuvodniPolozky(const QString &cvyr, int zakazka, int stredisko, int ucetZasob);

// What the window shows of the new code: its name, the quantity on its card
// under the old code's stock account and its purchase and sale prices.
struct InfoNovePolozky {
    QString nazev;
    double naSklade = 0;
    Money nakupni;
    Money prodejni;
};
InfoNovePolozky infoNovePolozky(const QString &cvyr, int stredisko, int ucetZasob);

enum class PoleNahrady { Zakazka, Puvodni, Nova };

struct ChybaNahrady {
    QString text;
    PoleNahrady pole;
};

// The checks before the replacement, in their order: the order (when given)
// and both codes must exist. The first failure, or nothing.
std::optional<ChybaNahrady> zkontrolujNahradu(const NahradaPolozek &nahrada);

// The number of items the replacement would change.
int pocetNahrazovanychPolozek(const NahradaPolozek &nahrada);

// Gives every such item the new code and its name, in one transaction on
// the program's connection with the items locked. An order of those items
// held by a window elsewhere fails it with ChybaZamceneVety. Returns the
// number of items changed. Throws VelorError with every item as it was.
int provedNahraduPolozek(const NahradaPolozek &nahrada);
