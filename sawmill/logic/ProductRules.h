#pragma once

#include "masterdata/logic/ChybaKontroly.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/TRec_Cis20.h"
#include "sawmill/logic/ProductChange.h"

#include <optional>

// The checks, the save and the lookups of a row of code list 20, the
// sawmill products, apart from the window. Neither the order code nor the
// product number is unique.
enum class PoleCis20 { Poradi, Vyrobek, Nazev, Bos, TabRozm, ZmenaPohyb, ZmenaPrvni, ZmenaDruha, ZmenaTreti };
using ChybaCis20 = ChybaKontroly<PoleCis20>;

// The detail's checks in their order: order code, product number and name
// required, side or centre "B" or "S", a dimension table that code list 24
// holds, then each part of the product change within 0 to 99.
ChybaCis20 KontrolaVetyCis20(const TRec_Cis20 &veta, const ProductChange &zmena);
// Packs the product change into veta.zmvyrobek and inserts a new row or
// changes the row of veta.id, stamped with the time and the user; veta.id
// then names the row. Throws VelorError for a part outside 0 to 99 and for
// a changed row that has gone.
void UlozVetuCis20(TRec_Cis20 &veta, const ProductChange &zmena, TTypAkce akce);
void VymazVetuCis20(qint64 id);
// The row of that id; nothing when there is none.
std::optional<TRec_Cis20> VetaCis20PodleId(qint64 id);
// The id of the first row with the order code in the list's order; 0 when
// there is none.
qint64 PrvniRadekPoradiCis20(int kod);
