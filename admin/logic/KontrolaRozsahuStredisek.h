#pragma once

#include <QString>

// The outcome of the range check: the expression without blanks, or the
// message that says what is wrong with it.
struct RozsahStredisek {
    QString rozsah;
    QString chyba;
    bool platny() const { return chyba.isEmpty(); }
};

// Checks the range of centres of a group of data rights: "*" alone, or items
// separated by "," that are a centre code or "lower-upper", written with
// digits, ",", "-" and blanks only. The numbers are not compared ("5-3"
// passes); what a range grants is decided when the rights are loaded.
RozsahStredisek KontrolaRozsahuStredisek(const QString &text);
