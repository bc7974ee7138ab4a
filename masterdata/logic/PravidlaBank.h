#pragma once

#include "masterdata/logic/ChybaKontroly.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/TCiselnik07.h"

// The checks and the save of a bank connection (code list 7), apart from
// the window.
enum class PoleBanky { Kod, Banka, Obsah, Ucet };
using ChybaBanky = ChybaKontroly<PoleBanky>;

// The detail's checks in their order: for a new row the identification is
// required and new; the bank code, the name and the account are required.
ChybaBanky KontrolaVetyCis07(TTypAkce akce, const TCiselnik07 &veta);
// Writes the row with the identification and the bank code in capitals.
void UlozVetuCis07(TCiselnik07 &veta, TTypAkce akce);
