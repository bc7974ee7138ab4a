#pragma once

#include "core/Money.h"

#include <QString>
#include <functional>
#include <optional>

// The bulk change of one VAT rate into another in the requested, undelivered
// items (PUVOD "P", no delivery note) of every order, of one period when
// given. Prices stay as they are: the rate applies at invoicing.
struct ZmenaDph {
    QString obdobi; // empty: every period
    Money puvodni;
    Money nova;
};

// The field that a failed check puts the focus on.
enum class PoleZmenyDph { Obdobi, Puvodni, Nova };

struct ChybaZmenyDph {
    QString text;
    PoleZmenyDph pole;
};

// The checks before the change, in their order; the first failure, or
// nothing. existujeSazba tells whether a rate (as "21,00") is in code list 2.
std::optional<ChybaZmenyDph> zkontrolujZmenuDph(const ZmenaDph &zmena,
                                                const std::function<bool(const QString &)> &existujeSazba);

// What the change reports while it goes: the number of rows looked at, then
// one step per row.
struct PrubehZmenyDph {
    std::function<void(int radku)> start;
    std::function<void()> step;
};

// Rewrites the rate of every such item whose rate equals the old one at two
// decimals, in one transaction on the program's connection, the items locked
// for it. An order of those items held by a window elsewhere (its items
// being changed) fails the change with ChybaZamceneVety. Returns the number
// of items rewritten. Throws VelorError with every item left as it was.
int provedZmenuDph(const ZmenaDph &zmena, const PrubehZmenyDph &prubeh = {});
