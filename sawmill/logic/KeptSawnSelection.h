#pragma once

#include "sawmill/logic/SawnStockSelection.h"

#include <QString>
#include <vector>

// The selection a user keeps for the next visit of the sawn-timber stock
// overview: one row of the user settings (cis90) per selection row, the row's
// fields as "name;value;" in pozn.
namespace KeptSawnSelection
{
// The program code of the kept rows, and the prefix of every row of the window.
inline const QString Program = QStringLiteral("STP01_V");
inline const QString ProgramPrefix = QStringLiteral("STP01");

// "id;12;stredisko;5001;..." in the field order of the selection, decimals
// with the decimal comma; an empty text field is left out.
QString zapisRadek(const SawnSelectionRow &radek);
// The pairs of such a text: only the selection's field names are taken, and
// only numbers where numbers belong; anything else is ignored.
SawnSelectionRow nactiRadek(const QString &pozn);

// Whether the user has kept rows.
bool existuje(const QString &uzivatel);
// The user's kept rows in the order of selection.
std::vector<SawnSelectionRow> nacti(const QString &uzivatel);
// Deletes the user's kept rows.
void vymaz(const QString &uzivatel);
// Replaces the user's kept rows with the selection, in one transaction.
void uloz(const QString &uzivatel, const std::vector<SawnSelectionRow> &radky);
// Deletes every layout, item and kept selection of the window for the user.
void vymazNastaveniOkna(const QString &uzivatel);

// What refreshing the kept rows did.
struct Obnoveni {
    std::vector<SawnSelectionRow> radky;
    int snizenych = 0;   // rows lowered to the present stock
    int vypustenych = 0; // rows whose stock row is gone
};
// Reads each row's stock figures again from its stock row: a row whose stock
// row is gone is dropped, pieces above the present stock are lowered to it;
// the volume and value follow the pieces.
Obnoveni obnov(std::vector<SawnSelectionRow> radky);
} // namespace KeptSawnSelection
