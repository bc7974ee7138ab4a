#pragma once

#include "core/Money.h"

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <functional>
#include <optional>

// The bulk change of the own price list (SKUPINA "V"): new values, a
// surcharge on a price, the recomputation of the sale price from the margin,
// or one VAT rate replaced by another, in every item whose code matches a
// mask. An empty field (no value) means no change.
struct HromadneZmeny {
    QString maska;
    // The VAT rates as typed (a code of code list 2); empty: no change.
    QString dph, puvodniDph;
    QString kalk, mj, uj;
    std::optional<Money> kcVyrob, kcProdej;
    std::optional<double> koeficient, rabat;
    std::array<std::optional<Money>, 5> ceny;
    std::optional<Money> prirazkaVyrobni, prirazkaProdejni;
    bool prepocet = false;
};

// The field that a failed check puts the focus on.
enum class PoleZmen { Dph, PuvodniDph, Mj, Uj, PrirazkaVyrobni, PrirazkaProdejni };

struct ChybaZmen {
    QString text;
    PoleZmen pole;
};

// Whether a code is in a code list (list 2: VAT rates, list 3: units).
using ExistujeKod = std::function<bool(int ciselnik, const QString &kod)>;

// The checks before a run, in their order; the first failure, or nothing.
// A surcharge or the recomputation is always done alone.
std::optional<ChybaZmen> zkontrolujZmeny(const HromadneZmeny &zmeny, const ExistujeKod &existujeKod);

// The LIKE pattern of a mask: a mask of the full 13 characters loses its
// trailing blanks and "_" first, then "%" is appended; "_" matches any one
// character. An empty mask gives an empty pattern: every item.
QString maskaNaVzor(const QString &maska);

// The price raised by the percentage (negative lowers it), rounded to 2
// decimals with halves to even.
Money navysenoOProcenta(Money cena, Money procenta);

// What a run reports while it goes: the number of items, then one step per item.
struct PrubehZmen {
    std::function<void(int items)> start;
    std::function<void()> step;
};

// Applies the changes to every own item matching the mask, in one transaction
// on the program's connection; each item is saved with its stamps. The items
// are locked for the run; one held by a window elsewhere fails the run with
// the error ChybaZamceneVety. Returns the number of items found (0: nothing
// was done). Throws VelorError on any failure, with every item left as it was.
int provedHromadneZmeny(const HromadneZmeny &zmeny, const PrubehZmen &prubeh = {});
