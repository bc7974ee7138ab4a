#pragma once

#include "masterdata/logic/ChybaKontroly.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/TCiselnik09.h"

#include <QStringList>

// The rules of a movement type (code list 9), apart from the window.

// The lists a movement type refers to: other movements, and stock accounts.
constexpr int CiselnikPohybu = 9;
constexpr int CiselnikDruhuSpotreby = 4;

// The items of the combo boxes "Druh příjmu:", "Druh výdeje:" and "Typ
// dokladu:"; a box stores the first character of its text.
const QStringList &DruhyPrijmu();
const QStringList &DruhyVydeje();
const QStringList &TypyDokladu();

// The item a stored value shows: -1 (an empty box) for 0 or no value, else
// the first item that begins with the value, else the first item.
int PolozkaHodnoty(const QStringList &polozky, const QString &hodnota);
// The value stored for a box's text: its first character, "0" when empty.
QString HodnotaPolozky(const QString &text);

enum class PolePohybu { Kod, Obsah, Prijem, Vydej, Typ, PohybRealizace, PohybPrevod, Druh, PohybPrijem };
using ChybaPohybu = ChybaKontroly<PolePohybu>;

// The detail's checks in screen order. The boxes' values are the stored
// ones (HodnotaPolozky); the movement fields must name movements of list 9
// and the stock account a code of list 4, 0 meaning none.
ChybaPohybu KontrolaVetyCis09(TTypAkce akce, const TCiselnik09 &veta);
