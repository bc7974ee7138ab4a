#pragma once

#include <QString>
#include <functional>

// The windows and routines that the order list opens for the current order,
// the real ones unless a test puts stand-ins in their place. An empty one
// keeps its action disabled.
struct OrderListWindows {
    // The item tree of an order: vol_Funkce "ZMENA" (change, the order row
    // held by the list) or "PROHLIZENI" (browse and take-over); 1 when it
    // saved the items and the order's values.
    std::function<int(const QString &funkce, int zakazka, const QString &nazev)> polozky;
    // The copy of an order: the items of the source order loaded before the
    // header window, and written under the new number inside the transaction
    // that saves the copy. Only the items the user may see are copied.
    std::function<void(int zakazka)> naplnPolozky;
    std::function<void(int zakazka)> zapisPolozky;
    // The offer of the order.
    std::function<void(int zakazka)> nabidka;
    // The bulk change of the VAT rate.
    std::function<void()> hromadnaZmenaDph;

    // The real windows.
    static OrderListWindows real();
};
