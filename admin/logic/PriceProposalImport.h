#pragma once

#include "core/Money.h"

#include <QString>
#include <QStringList>

// A price proposal: a text file of fixed positions whose lines give new names
// and prices of price-list items (characters 1-18 the item code, 19-61 and
// 62-81 the two parts of the name, 82-201 the price).

// One line cut by position, each field trimmed.
struct RadekNavrhuCeniku {
    QString kod;    // cleaned to a number's characters
    QString nazev1; // the previous line's first part when the line has none
    QString nazev2;
    Money cena;

    // The name an item gets: both parts, two blanks between them.
    QString nazev() const { return nazev1 + QStringLiteral("  ") + nazev2; }
    // The line of the error list: code, first part, second part, two blanks apart.
    QString radekChyby() const;
};

// The line read; predchoziNazev1 is the first part of the line before.
RadekNavrhuCeniku radekNavrhuCeniku(const QString &radek, const QString &predchoziNazev1);

// A price as the proposal writes it: a trailing ",-" and every "." dropped,
// the rest read with the decimal comma; empty or unreadable text gives 0.
Money cenaNavrhuCeniku(const QString &text);

struct VysledekNavrhuCeniku {
    int zpracovano = 0;
    int nenalezeno = 0;
    QStringList chyby; // the lines whose item was not found
};

// Writes the names and prices of the lines into the price list, all or, on a
// failure, nothing: the item of each code (the first stored one of several)
// gets the name, the price as purchase, production and sales price, the user
// "NovyCenik" and the time now. Lines blank after trimming are skipped. The
// items are locked for the transaction; one held by a window elsewhere
// throws VelorError (ChybaZamceneVety). A database failure throws VelorError.
VysledekNavrhuCeniku importujNavrhCeniku(const QStringList &radky);

// The error list written beside the proposal, in its folder.
inline const QString SouborChybNavrhu = QStringLiteral("chyby.txt");
