#pragma once

#include "records/TFakturaDetail.h"

#include <QString>

// The key of the current item of an invoice being entered, with the tests and
// the delete of discount rows ("K" and "%").
class TFakturaKlic
{
public:
    qint64 poradi = 0;
    QString zdroj, cvyr, nvyr;

    void Init();
    // The current item; an empty table gives Init.
    void Nacti(const TFakturaData &DatovyZdroj);
    // Whether a discount row exists: any with typfce empty; with typfce "DAN"
    // one of rate dan (any when dan is 0). The current item does not move.
    static bool SlevaExistuje(const QString &typfce, const TFakturaData &DatovyZdroj, double dan);
    // Deletes every discount row; the current item stays current, or the
    // item that took its place when it was deleted.
    static void SlevaVymaz(TFakturaData &DatovyZdroj);
};
