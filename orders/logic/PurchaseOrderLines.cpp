/*
 * Turns the item table into the lines of a purchase order. A backward walk picks the marked stock
 * items and sums them per code, then the price list supplies name and unit for each code, and the
 * lines are sorted by name.
 */
#include "orders/logic/PurchaseOrderLines.h"

#include "db/Vyhledavani.h"

#include <algorithm>
#include <ranges>

namespace
{
constexpr qsizetype DelkaNazvu = 50;

bool pocita(const TPolozkaMD &r)
{
    return r.X == QLatin1String("X") && r.DRUH == QLatin1String("S");
}

void pridej(std::vector<PurchaseOrderLine> &radky, const TPolozkaMD &r)
{
    const auto it = std::ranges::find(radky, r.CVYR, &PurchaseOrderLine::cvyr);
    if (it != radky.end())
        it->mnoz += r.MNOZ;
    else
        radky.push_back({r.CVYR, QString(), r.MNOZ, QString()});
}

} // namespace

std::vector<PurchaseOrderLine> purchaseOrderQuantities(const std::vector<TPolozkaMD> &radky,
                                                       const std::function<void()> &krok)
{
    std::vector<PurchaseOrderLine> vysledek;
    bool maKomponenty = false; // a counted component or part below the coming product
    // Components follow their product in the table, so walking backwards meets them first and the
    // flag is settled when the product row comes.
    for (const TPolozkaMD &r : std::views::reverse(radky)) {
        if (krok)
            krok();
        const bool vyrobek = r.PORADI_K == 0;
        if (vyrobek) {
            if (pocita(r) && !maKomponenty)
                pridej(vysledek, r);
            // Cleared at each product row, counted or not; otherwise the components of this
            // product would suppress the product above it.
            maKomponenty = false;
        } else if (pocita(r)) {
            pridej(vysledek, r);
            maKomponenty = true;
        }
    }
    return vysledek;
}

std::vector<PurchaseOrderLine> purchaseOrderLines(const std::vector<TPolozkaMD> &radky, const RowProgress &progress)
{
    if (radky.empty())
        return {};
    // The inner block ends the progress report before the price-list lookups begin.
    std::vector<PurchaseOrderLine> vysledek;
    {
        const RowProgressScope prubeh(progress, QStringLiteral("Probíhá načítání položek ..."), std::ssize(radky), 10);
        vysledek = purchaseOrderQuantities(radky, [&prubeh] { prubeh.step(); });
    }
    for (PurchaseOrderLine &l : vysledek) {
        l.nvyr = PoleCenikuText(l.cvyr, QStringLiteral("NVYR"), true).left(DelkaNazvu);
        l.mj = PoleCenikuText(l.cvyr, QStringLiteral("MJ"), false);
    }
    // Sorts by the name already cut to 50 characters; lines with equal names keep the order of the
    // walk, last table row first.
    std::ranges::stable_sort(vysledek, {}, &PurchaseOrderLine::nvyr);
    return vysledek;
}
