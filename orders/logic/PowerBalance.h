#pragma once

#include <QString>
#include <vector>

struct TPolozkaMD;

// The power balance of one product (one run of adjacent item rows of the
// same product): the summed currents and powers of the product and its
// components, the installed current, the simultaneity factor derived from
// the main breaker, the power loss corrected by it and the balance against
// the dissipated power (positive: more loss than dissipation).
struct TBilanceVykonu {
    int PORADI_P = 0;
    int HLAVNIJISTIC = 0;
    double FPROUD = 0;
    double INSTPROUD = 0;
    double SOUDOBOST = 0;
    bool POCITAT_BILANCI = false;
    double ZVYKON = 0;
    double VVYKON = 0;
    int UPRAVENYZVYKON = 0;
    double BILANCE = 0;
    QString NVYR;
    QString NVYR_UPR;

    // Red in the grid and highlighted in the panel: more loss than
    // dissipation, or no balance at all (no factor).
    bool spatna() const { return BILANCE > 0 || (BILANCE == 0 && SOUDOBOST == 0); }
};

// Refills bilance from the item rows as shown, in their order: a new
// balance row whenever PORADI_P differs from the last balance row's, taking
// the product values of that item row; every row with PORADI_S 0 adds its
// effective values (parts are contained in their component). Rows whose
// product is not flagged are only listed. A row whose computation fails keeps
// what was computed so far.
void VypocetBilanceVykonu(const std::vector<const TPolozkaMD *> &polozky, std::vector<TBilanceVykonu> &bilance);

// The first balance row of the product, or null.
const TBilanceVykonu *BilanceProduktu(const std::vector<TBilanceVykonu> &bilance, int poradi_p);
