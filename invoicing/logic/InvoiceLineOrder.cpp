/*
 * Moves the current invoice line by exchanging sort numbers with its neighbour and sorting again;
 * both public functions differ only in the offset.
 */
#include "invoicing/logic/InvoiceLineOrder.h"

#include "records/TFakturaDetail.h"

#include <algorithm>

namespace
{
// Swaps the current line with its neighbour at the offset (−1 above, +1 below).
bool swapWithNeighbour(TFakturaData &polozky, int posun)
{
    const auto pocet = static_cast<qsizetype>(polozky.radky.size());
    const qsizetype aktualni = polozky.aktualni;
    const qsizetype soused = aktualni + posun;
    if (pocet < 2 || aktualni < 0 || aktualni >= pocet || soused < 0 || soused >= pocet)
        return false;
    // Renumbering first makes trideni equal index + 1, so gaps or duplicates cannot spoil the
    // swap.
    for (qsizetype i = 0; i < pocet; ++i)
        polozky.radky[i].trideni = static_cast<int>(i) + 1;
    polozky.radky[soused].trideni -= posun;
    polozky.radky[aktualni].trideni += posun;
    std::stable_sort(
        polozky.radky.begin(), polozky.radky.end(),
        [](const TFakturaPolozka &a, const TFakturaPolozka &b) { return a.trideni < b.trideni; });
    polozky.aktualni = soused;
    return true;
}
} // namespace

bool PosunRadkuNahoru(TFakturaData &polozky)
{
    return swapWithNeighbour(polozky, -1);
}

bool PosunRadkuDolu(TFakturaData &polozky)
{
    return swapWithNeighbour(polozky, 1);
}
