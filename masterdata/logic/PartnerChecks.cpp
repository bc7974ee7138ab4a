/*
 * Checks a partner record before it is saved and stops at the first failure, returning its message
 * and the field it belongs to. The key is examined for a new partner, then the required texts,
 * then the discount, whose kind is derived from TYPS.
 */
#include "masterdata/logic/PartnerChecks.h"

#include "db/Vyhledavani.h"

DruhSlevy druhSlevy(const QString &typs)
{
    if (typs == QLatin1String("P"))
        return DruhSlevy::Procenta;
    if (typs == QLatin1String("S"))
        return DruhSlevy::SkupinaCeny;
    return DruhSlevy::BezSlevy;
}

std::optional<ChybaPartnera> KontrolaPartnera(TTypAkce akce, const TPartner &veta)
{
    if (akce == AkceNew) {
        if (veta.ico == 0)
            return ChybaPartnera{QStringLiteral("Zadejte IČO!"), PolePartnera::Ico};
        if (ExistujePartner(veta.ico, veta.orgj))
            return ChybaPartnera{QStringLiteral("Zadaný partner již existuje!"), PolePartnera::Ico};
    }
    if (veta.nazev1.trimmed().isEmpty())
        return ChybaPartnera{QStringLiteral("Zadejte název!"), PolePartnera::Nazev1};
    if (veta.psc.trimmed().isEmpty())
        return ChybaPartnera{QStringLiteral("Zadejte PSČ!"), PolePartnera::Psc};
    if (veta.mesto.trimmed().isEmpty())
        return ChybaPartnera{QStringLiteral("Zadejte město!"), PolePartnera::Mesto};
    const DruhSlevy druh = druhSlevy(veta.typs);
    // Zero alone is refused, so a surcharge of -5 passes. The same message points at SlevaP for
    // TYPS "P" and at SlevaS for "S".
    if (druh == DruhSlevy::Procenta && veta.sleva == 0)
        return ChybaPartnera{QStringLiteral("Zadejte slevu!"), PolePartnera::SlevaP};
    if (druh == DruhSlevy::SkupinaCeny && veta.sleva == 0)
        return ChybaPartnera{QStringLiteral("Zadejte slevu!"), PolePartnera::SlevaS};
    return std::nullopt;
}
