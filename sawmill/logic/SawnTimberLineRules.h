#pragma once

#include "core/Money.h"
#include "masterdata/logic/ChybaKontroly.h"
#include "records/TRec_Cis20.h"

#include <QString>
#include <optional>

class TabulkaRozmeru;
struct TridaRozmeru;

// The rules of a line of sawn timber entered into a bundle: the width in
// its unit, the line check with the dimension class and price-list item,
// the volume and the value.

// A product whose BOS is "B" (side timber) has its width typed in
// centimetres and kept in millimetres.
bool SirkaVCentimetrech(const QString &bos);
double SirkaVMilimetrech(const QString &bos, double zadanaSirka);
double ZadanaSirka(const QString &bos, double sirkaMm);

// The product (code list 20) of a code; nothing when the list has none.
std::optional<TRec_Cis20> VyrobekPily(int kod);

// The item number: VYROBEK + species as two digits + kind + quality + the
// class codes KODTLO, KODSIR and KODDEL.
QString CisloVyrobkuReziva(int vyrobek, int drevina, int druhr, int jakost, const TridaRozmeru &trida);

enum class PoleRadkuReziva { Jakost, Tloustka, Sirka, Delka, Kusy };
using ChybaRadkuReziva = ChybaKontroly<PoleRadkuReziva>;

// A line as typed: the width in millimetres already, the length in metres.
struct ZadanyRadekReziva {
    int jakost = 0;
    double tloustkaMm = 0;
    double sirkaMm = 0;
    double delkaM = 0;
    double kusy = 0;
};

// The line check in its order: quality in code list 23, thickness, width,
// length (below 20 m) and pieces given, then the dimension class of the
// product's table and its item in the price list. On success cvyr holds the
// item number.
ChybaRadkuReziva KontrolaRadkuReziva(const ZadanyRadekReziva &radek, const TRec_Cis20 &vyrobek, int drevina,
                                     int druhr, const TabulkaRozmeru &tabulka, QString &cvyr);

// The volume in cubic metres of pieces of that size, rounded to 3 decimals.
double KubikyReziva(double tloustkaMm, double sirkaMm, double delkaM, double kusy);

// The value of a line by the kind of receipt (column PRIJEM of code list 9):
// kinds 2 and 4 (production) price the volume by KC_VYROB, the others by
// KC_NAKUP; each price stands in for the other when it is 0.
Money HodnotaRadkuReziva(double kubiky, int prijem, Money kcVyrob, Money kcNakup);
// The same with the prices of the item read from the price list.
Money HodnotaRadkuReziva(double kubiky, int prijem, const QString &cvyr);
// Whether the user types the value of the lines (receipt kinds 1 and 3).
bool PorizovatKc(int prijem);
