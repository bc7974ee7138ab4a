/*
 * Reads the key of the current item and finds or deletes discount rows in the item table passed
 * in. jeSleva alone decides what a discount row is, for the test and the delete alike. Where the
 * current index is used, it is first brought into range.
 */
#include "records/TFakturaKlic.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
bool jeSleva(const TFakturaPolozka &r)
{
    return r.DRUH == QLatin1String("K") || r.DRUH == QLatin1String("%");
}
} // namespace

void TFakturaKlic::Init()
{
    *this = TFakturaKlic();
}

void TFakturaKlic::Nacti(const TFakturaData &DatovyZdroj)
{
    if (DatovyZdroj.prazdna()) {
        Init();
        return;
    }
    const auto current = std::clamp<qsizetype>(DatovyZdroj.aktualni, 0, std::ssize(DatovyZdroj.radky) - 1);
    const TFakturaPolozka &r = DatovyZdroj.radky[static_cast<size_t>(current)];
    poradi = r.PORADI;
    zdroj = r.ZDROJ;
    cvyr = r.CVYR;
    nvyr = r.NVYR;
}

bool TFakturaKlic::SlevaExistuje(const QString &typfce, const TFakturaData &DatovyZdroj, double dan)
{
    if (typfce.isEmpty())
        return std::any_of(DatovyZdroj.radky.cbegin(), DatovyZdroj.radky.cend(), jeSleva);
    if (typfce != QLatin1String("DAN"))
        return false;
    return std::any_of(DatovyZdroj.radky.cbegin(), DatovyZdroj.radky.cend(), [dan](const TFakturaPolozka &r) {
        // Rates are doubles, so they are compared with a small tolerance.
        return jeSleva(r) && (dan == 0 || std::abs(r.DPH - dan) < 1e-9);
    });
}

void TFakturaKlic::SlevaVymaz(TFakturaData &DatovyZdroj)
{
    auto &radky = DatovyZdroj.radky;
    if (radky.empty())
        return;
    const auto current = std::clamp<qsizetype>(DatovyZdroj.aktualni, 0, std::ssize(radky) - 1);
    // Counted before the erase shifts the rows. With five rows, discounts at 1 and 3 and current
    // 3, one lies before it, so the index becomes 2, the former row 4.
    const qsizetype deletedBefore = std::count_if(radky.cbegin(), radky.cbegin() + current, jeSleva);
    std::erase_if(radky, jeSleva);
    DatovyZdroj.aktualni =
        std::clamp<qsizetype>(current - deletedBefore, 0, std::max<qsizetype>(0, std::ssize(radky) - 1));
}
