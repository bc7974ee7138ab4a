#pragma once

#include "core/Money.h"

#include <QDateTime>
#include <QString>
#include <vector>

// A receipt line whose total was changed after the fact.
struct ZmenenyPrijem {
    qint64 id = 0;       // the receipt movement
    int stredisko = 0;
    QString cvyr;
    int ucetZasob = 0;
    QDateTime datum;     // the time the movement was written
    Money celkem;        // the new total
};

// Replays the card of the line from the receipt on (stock lines of the
// card written on the receipt's day or later, from its ID on, by write
// time, document and ID) with the receipt's new total, inside the caller's
// transaction on the session connection; the card's date becomes today.
// Throws VelorError.
void PrepocetPohybu(const ZmenenyPrijem &prijem);

// The changed lines one after the other, each from its own movement on, in
// one transaction: all or nothing.
void UlozCenyPrijemky(const std::vector<ZmenenyPrijem> &prijmy);
