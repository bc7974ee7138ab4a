#pragma once

#include "records/QZ_U_DATA_Typy.h"
#include "records/TPartner.h"

#include <QString>
#include <optional>

// The rules of the partner detail apart from its window: the discount kinds
// and the checks before a save.

// No discount (TYPS empty), a percentage discount or surcharge over the
// whole document (TYPS "P", SLEVA −100 to 100) or a price group (TYPS "S",
// SLEVA 1 to 5).
enum class DruhSlevy { BezSlevy, Procenta, SkupinaCeny };

// The kind a stored TYPS names; any other text is no discount.
DruhSlevy druhSlevy(const QString &typs);

// The field a failed check points at.
enum class PolePartnera { Ico, Nazev1, Psc, Mesto, SlevaP, SlevaS };
struct ChybaPartnera {
    QString zprava;
    PolePartnera pole = PolePartnera::Ico;
};

// The checks in screen order; the first that fails, none when the partner
// may be saved. IČO is required and must be free (with its ORGJ) only for a
// new partner; a changed partner keeps its key.
std::optional<ChybaPartnera> KontrolaPartnera(TTypAkce akce, const TPartner &veta);
