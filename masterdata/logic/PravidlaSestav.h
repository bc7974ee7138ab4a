#pragma once

#include "masterdata/logic/ChybaKontroly.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/TCiselnik17.h"

// The rules of the report menu (code list 17), apart from the window. A row
// is a group heading (order in group 0, no report code) or a report row of a
// group that has the heading's group order.
enum class PoleSestavy { Skupina, PorSkup, Nazev, Kod };
using ChybaSestavy = ChybaKontroly<PoleSestavy>;

// A flag of the row as its check box shows it: ticked unless "false" (any
// case) or 0.
bool PriznakZapnut(const QString &hodnota);
// A new row starts from the current one: its group, group order, report code
// and flags stay; the title and the call value are emptied, the order in
// group is 0.
void PripravNovouSestavu(TCiselnik17 &veta);
// The detail's checks in their order; a report row's group is the first row
// of the list with that group (compared without case).
ChybaSestavy KontrolaVetyCis17(const TCiselnik17 &veta);
// Writes the row: the flags as 1 or 0, expand never on a report row, the
// orders as whole numbers (empty as 0).
void UlozVetuCis17(TCiselnik17 &veta, bool rozbalit, bool zobrazovat, TTypAkce akce);
