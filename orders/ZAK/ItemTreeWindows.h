#pragma once

#include "records/QZ_U_DATA_Typy.h"

#include <QString>
#include <functional>

class PolozkyZakazky;

// The windows that the item tree of an order opens on its items in memory,
// the real ones unless a test puts stand-ins in their place. An empty one
// keeps its action disabled.
struct ItemTreeWindows {
    // The item detail: the action, the special action ("vymenakomponenty": a
    // new component replacing the current one) and the tree; returns Navrat
    // (1 when the detail changed the table).
    std::function<int(TTypAkce akce, const QString &akce1, PolozkyZakazky &polozky)> detail;
    // The copy of the marked items to another order.
    std::function<void(PolozkyZakazky &polozky)> kopie;
    // The import of items from another order or from a file: true when it added items.
    std::function<bool(PolozkyZakazky &polozky)> importZeZakazky;
    std::function<bool(PolozkyZakazky &polozky)> importZeSouboru;
    // The export of the items to a file.
    std::function<void(PolozkyZakazky &polozky)> exportDoSouboru;
    // The purchase order and the item list of the marked items.
    std::function<void(PolozkyZakazky &polozky)> objednavka;
    std::function<void(PolozkyZakazky &polozky)> opisPolozek;
    // The bulk replacement of an item code in the order: the old code, the
    // new one (empty: chosen there), the order, the centre and the stock account.
    std::function<void(const QString &stary, const QString &novy, int zakazka, int stredisko, int ucetZasob)>
        nahrada;

    // The real windows.
    static ItemTreeWindows real();
};

// The window that the item detail opens: the import of items from another
// order (true when it added items), the real one unless a test sets another.
struct ItemDetailWindows {
    std::function<bool(PolozkyZakazky &polozky)> importZeZakazky;

    static ItemDetailWindows real();
};
