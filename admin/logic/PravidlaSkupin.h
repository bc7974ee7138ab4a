#pragma once

#include "masterdata/logic/ChybaKontroly.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/TCiselnik13.h"

#include <vector>

// The rules of a permission group (code list 13), apart from the window: the
// list of its permissions, the checks, the save and the deletion.
constexpr int CiselnikSkupin = 13;

enum class PoleSkupiny { Kod, Obsah, Opravneni };
using ChybaSkupiny = ChybaKontroly<PoleSkupiny>;

// A permission whose code begins with "#" is a right to data.
bool JeOpravneniKDatum(const QString &kod);

enum class PridaniOpravneni { Pridano, UzJeVSeznamu, NelzeKombinovat };
inline const QString ChybaKombinace =
    QStringLiteral("Nelze kombinovat oprávnění k datům a oprávnění k programům !");

// Adds a permission to the group's list, kept in the order of the codes. A
// code already listed (in any case) is left; a right to data joins only
// rights to data and a program right only program rights, and the first
// permission of an empty group may be of either kind.
PridaniOpravneni PridejOpravneni(std::vector<TOpravneniSkupiny> &polozky, const QString &kod,
                                 const QString &popis);

// The detail's checks in their order: for a new group the code is required
// and new (compared without case); the name and at least one permission are
// required; the name of a group of rights to data must be a range of
// centres, which then replaces it in its normalised form.
ChybaSkupiny KontrolaVetyCis13(TTypAkce akce, TCiselnik13 &veta,
                               const std::vector<TOpravneniSkupiny> &polozky);

// Saves the group (its code trimmed) in one transaction: its permission rows removed, the header
// written, the permission rows appended with their stamps kept, or the
// header's for new ones. A failure leaves the stored group as it was and the
// record untouched.
void UlozSkupinu(TCiselnik13 &veta, const std::vector<TOpravneniSkupiny> &polozky, TTypAkce akce);

// Deletes the group of the header row idHlavicky with its permission rows in
// one transaction.
void VymazSkupinu(qint64 idHlavicky);
