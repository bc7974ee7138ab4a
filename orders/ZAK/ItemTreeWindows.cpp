/*
 * Fills the two sets of window functions with the real order windows, so that their users call a
 * function and need not know the window behind it. The tree and the item detail share one function
 * for the import from another order. The copy, purchase order and item list windows are local
 * objects, destroyed when their call ends.
 */
#include "orders/ZAK/ItemTreeWindows.h"

#include "orders/ZAK/QZ_U_FCE_ZAKAZKY.h"
#include "orders/ZAK/QZ_U_ZAK02D.h"
#include "orders/ZAK/QZ_U_ZAK03.h"
#include "orders/ZAK/QZ_U_ZAK04.h"
#include "orders/ZAK/QZ_U_ZAK06.h"
#include "orders/ZAK/QZ_U_ZAK07.h"
#include "orders/ZAK/QZ_U_ZAK10.h"
#include "orders/logic/OrderItems.h"

#include <QApplication>

namespace
{
bool importZeZakazkyOkno(PolozkyZakazky &polozky)
{
    // Only the result 1 means that items were added.
    return VytvorZAK04().ZakazkaImportSpust(polozky) == 1;
}
} // namespace

ItemTreeWindows ItemTreeWindows::real()
{
    ItemTreeWindows okna;
    okna.detail = [](TTypAkce akce, const QString &akce1, PolozkyZakazky &polozky) {
        return VytvorZAK02D().PolozkaSpust(akce, akce1, polozky);
    };
    okna.kopie = [](PolozkyZakazky &polozky) {
        // The order number passed along is the one the items themselves carry.
        TQZ_F_ZAK03 okno(nullptr);
        okno.ZakazkaKopiePolozekSpust(polozky, polozky.vol_Zakazka);
    };
    okna.importZeZakazky = importZeZakazkyOkno;
    okna.importZeSouboru = ImportPolozekZakazky;
    okna.exportDoSouboru = ExportPolozekZakazky;
    // The purchase order is made for each call.
    okna.objednavka = [](PolozkyZakazky &polozky) {
        TQZ_F_ZAK06(QApplication::activeWindow()).PolozkyObjednavkaSpust(polozky);
    };
    okna.opisPolozek = [](PolozkyZakazky &polozky) { TQZ_F_ZAK07().OpisSpust(polozky.vol_Zakazka, polozky); };
    okna.nahrada = HromadnaNahradaPolozek;
    return okna;
}

ItemDetailWindows ItemDetailWindows::real()
{
    return {importZeZakazkyOkno};
}
