#pragma once

#include "masterdata/logic/ChybaKontroly.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/TCiselnik14.h"

// The checks and the save of a permission (code list 14), apart from the window.
constexpr int CiselnikOpravneni = 14;

enum class PoleOpravneni { Kod, Obsah, Program, Prohlizeni };
using ChybaOpravneni = ChybaKontroly<PoleOpravneni>;

// A stored right flag shows ticked when it holds any text; only "X" grants
// the right at log-in.
bool PriznakZaskrtnut(const QString &hodnota);
// The stored form of a check box: "X" when ticked, else the empty text.
QString HodnotaPriznaku(bool zaskrtnut);

// The detail's checks in their order: for a new permission the code is
// required and new (compared without case); the name and the program code
// are required, and at least one of the four rights.
ChybaOpravneni KontrolaVetyCis14(TTypAkce akce, const TCiselnik14 &veta);
// Writes the permission with its code and program code trimmed and in
// capitals, as the groups and the rights loading look them up.
void UlozVetuCis14(TCiselnik14 &veta, TTypAkce akce);
