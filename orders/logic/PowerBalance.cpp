/*
 * Builds the power balance in two passes. The item rows are first grouped by product and summed;
 * only then is each flagged product computed, because the factor needs the complete current sum.
 * Lookups by product return the first matching balance row.
 */
#include "orders/logic/PowerBalance.h"

#include "core/Rounding.h"
#include "records/TPolozkyMD.h"

#include <algorithm>

namespace
{
double whole(double value)
{
    return static_cast<double>(roundHalfEven(value));
}

void spocti(TBilanceVykonu &b)
{
    // FPROUD 500 with HLAVNIJISTIC 200 gives 300, and a factor still at 0 becomes 200 / 300, about
    // 0.67.
    b.INSTPROUD = b.FPROUD - b.HLAVNIJISTIC;
    // A factor entered at the product is kept as entered.
    if (b.HLAVNIJISTIC != 0 && whole(b.INSTPROUD) != 0 && b.SOUDOBOST == 0)
        b.SOUDOBOST = std::min(1.0, b.HLAVNIJISTIC / b.INSTPROUD);
    // Rounded twice: a ZVYKON of 100.6 becomes 101, times a factor of 0.5 is 50.5, and half-even
    // rounding gives 50.
    b.UPRAVENYZVYKON = static_cast<int>(whole(whole(b.ZVYKON) * b.SOUDOBOST));
    // The +1 / -1 moves the tie: 2.5 gives 3, 1.5 gives 1.
    b.BILANCE = b.SOUDOBOST != 0 ? whole(b.SOUDOBOST * b.ZVYKON - b.VVYKON + 1) - 1 : 0;
}
} // namespace

void VypocetBilanceVykonu(const std::vector<const TPolozkaMD *> &polozky, std::vector<TBilanceVykonu> &bilance)
{
    bilance.clear();
    for (const TPolozkaMD *r : polozky) {
        // Only the last balance row is compared, so rows of one product that are not adjacent give
        // it several balance rows.
        if (bilance.empty() || bilance.back().PORADI_P != r->PORADI_P) {
            TBilanceVykonu &b = bilance.emplace_back();
            b.PORADI_P = r->PORADI_P;
            b.HLAVNIJISTIC = r->HLAVNIJISTIC;
            b.SOUDOBOST = r->SOUDOBOST;
            b.POCITAT_BILANCI = r->POCITAT_BILANCI;
            b.NVYR = r->NVYR;
            b.NVYR_UPR = r->NVYR_UPR;
        }
        if (r->PORADI_S != 0)
            continue;
        TBilanceVykonu &b = bilance.back();
        b.FPROUD += r->VYS_FPROUD;
        b.ZVYKON += r->VYS_ZVYKON;
        b.VVYKON += r->VYS_VVYKON;
    }
    for (TBilanceVykonu &b : bilance)
        if (b.POCITAT_BILANCI)
            spocti(b);
}

const TBilanceVykonu *BilanceProduktu(const std::vector<TBilanceVykonu> &bilance, int poradi_p)
{
    for (const TBilanceVykonu &b : bilance)
        if (b.PORADI_P == poradi_p)
            return &b;
    return nullptr;
}
