#pragma once

#include "masterdata/logic/ChybaKontroly.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/TCiselnik15.h"

// The checks and the save of a document (code list 15), apart from the window.
enum class PoleDokumentu { Kod, Obsah, Soubor };
using ChybaDokumentu = ChybaKontroly<PoleDokumentu>;

// Whether the template is a file where documents are made from it: a plain
// file name in the documents folder.
bool ExistujeSablona(const QString &soubor);
// The detail's checks in their order: for a new row the code is required
// and new; the name and the template are required, and the template exists.
ChybaDokumentu KontrolaVetyCis15(TTypAkce akce, const TCiselnik15 &veta);
// Writes the row with the code in capitals.
void UlozVetuCis15(TCiselnik15 &veta, TTypAkce akce);
