#pragma once

#include <QString>
#include <functional>
#include <optional>

// The fields of the issue header that a check can point at.
enum class IssueHeaderField { Obdobi, Pohyb, Prijimajici, Datum };

// The issue header as typed.
struct IssueHeaderInput {
    QString obdobi;
    QString pohyb;
    QString prijimajici; // the receiving warehouse or centre; may be empty
    int vydavajici = 0;  // the issuing warehouse
};

struct IssueHeaderFailure {
    QString text;
    IssueHeaderField pole;
};

// The checks of the issue header in order: the period, the movement code
// (existing, above 49), a receiving centre typed (existing in code list 1),
// the date (kontrolaDatumu gives its message, empty when good), and for a
// transfer a receiving warehouse other than the issuing one. prevod takes
// the transfer movement code of the movement type (0 none) as soon as the
// movement is known. Nothing when the header is good.
std::optional<IssueHeaderFailure>
KontrolaZahlavi(const IssueHeaderInput &vstup, const std::function<QString()> &kontrolaDatumu, int &prevod);

// The transfer movement code of a movement type (POHYB_PREVOD of code
// list 9, cleaned to a number); 0 when it names none.
int PohybPrevodu(const QString &pohyb);
