#pragma once

#include "masterdata/logic/ChybaKontroly.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/TRec_Cis24.h"

#include <optional>

// The checks, the save and the lookups of a row of code list 24, the
// dimension tables of sawn timber, apart from the window.
enum class PoleCis24 { Tabulka, Tloustka, Sirka, Delka };
using ChybaCis24 = ChybaKontroly<PoleCis24>;

// The detail's checks in their order: the table number and the length are
// required, the thickness and the width unless a profile stands in for
// them; a new row must not repeat the table number and the three codes of
// an existing one.
ChybaCis24 KontrolaVetyCis24(TTypAkce akce, const TRec_Cis24 &veta);
// Inserts a new row or changes the row of veta.id, stamped with the time
// and the user; veta.id then names the row. A changed row that has gone
// raises VelorError.
void UlozVetuCis24(TRec_Cis24 &veta, TTypAkce akce);
void VymazVetuCis24(qint64 id);
// The row of that id; nothing when there is none.
std::optional<TRec_Cis24> VetaCis24PodleId(qint64 id);
// The id of the first row of the dimension table in the list's order; 0
// when the table has no row.
qint64 PrvniRadekTabulkyCis24(int tabrozm);
// Whether code list 24 has a row of the dimension table.
bool ExistujeTabulkaRozmeru(int tabrozm);
