/*
 * Works out VAT recap amounts: rows are kept one per rate, tax is computed from a base, and the
 * rounding difference of the total is split into the last row. Both tax computations go through
 * roundedAmount, so they share its range check and its rounding.
 */
#include "services/VatRecap.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "core/VelorError.h"

#include <algorithm>
#include <cmath>

namespace
{
// Far below what the money type holds, far above any real document.
constexpr long double NejvyssiCastka = 1.0e14L;
} // namespace

Money roundedAmount(Money castka, long double cinitel, long double delitel)
{
    const long double desetitisiciny = static_cast<long double>(castka.raw()) * cinitel / delitel;
    // The negated comparison also catches NaN, which a plain "too large" test would let through to
    // the integer cast.
    if (!(std::fabs(desetitisiciny) < NejvyssiCastka * Money::Scale))
        throw VelorError(QStringLiteral("Částka je příliš velká pro výpočet rekapitulace DPH."));
    return Money::fromRaw(static_cast<qint64>(RoundTo(desetitisiciny, -DesetinyCastky)));
}

Money vatOfBase(Money zaklad, double sazba)
{
    return roundedAmount(zaklad, static_cast<long double>(sazba), 100);
}

RecapRow &rateRow(std::vector<RecapRow> &sazby, double dph)
{
    const auto it = std::find_if(sazby.begin(), sazby.end(), [dph](const RecapRow &r) { return r.DPH == dph; });
    if (it != sazby.end())
        return *it;
    RecapRow novy;
    novy.DPH = dph;
    novy.TISK = QStringLiteral("X");
    sazby.push_back(novy);
    // The reference holds only until another call appends a rate, since push_back may move the
    // rows.
    return sazby.back();
}

Money roundedTotal(const QString &zaokrouhleni, Money celkem)
{
    if (zaokrouhleni == QLatin1String("100"))
        return celkem.rounded(0);
    if (zaokrouhleni == QLatin1String("50"))
        return celkem.roundedToHalves();
    return celkem;
}

void putRoundingIntoLastRow(std::vector<RecapRow> &sazby, Money rozdil)
{
    if (rozdil.isZero() || sazby.empty() || sazby.back().DPH == 0)
        return;
    RecapRow &posledni = sazby.back();
    const Money g = posledni.CZK + rozdil + posledni.DAN;
    // The VAT contained in g: (1 − 100 / (DPH + 100)) × g, as g × DPH / (DPH + 100).
    const auto dph = static_cast<long double>(posledni.DPH);
    posledni.DAN = roundedAmount(g, dph, dph + 100);
    // Taking the base as the remainder keeps base plus tax equal to g: 100.40 + 21.08 − 0.48 at 21
    // % gives g 121.00, tax 21.00 and base 100.00.
    posledni.CZK = g - posledni.DAN;
}
