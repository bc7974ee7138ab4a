#include "orders/ZAK/OrderListWindows.h"

#include "orders/ZAK/ProgressWindow.h"
#include "orders/ZAK/QZ_U_ZAK02.h"
#include "orders/ZAK/QZ_U_ZAK05.h"
#include "orders/ZAK/QZ_U_ZAK08.h"
#include "orders/logic/OrderItems.h"

#include <QApplication>

namespace
{
// The items of the order being copied, between the load before the header
// window and the write inside the transaction that saves the copy.
PolozkyZakazky &polozkyKopie()
{
    static PolozkyZakazky polozky;
    return polozky;
}
} // namespace

OrderListWindows OrderListWindows::real()
{
    OrderListWindows okna;
    okna.polozky = [](const QString &funkce, int zakazka, const QString &nazev) {
        return VytvorZAK02().PolozkySpust(funkce, zakazka, nazev);
    };
    okna.naplnPolozky = [](int zakazka) {
        PolozkyZakazky &polozky = polozkyKopie();
        polozky.vol_Zakazka = zakazka;
        polozky.jenNeuctovane = !PolozkyZakazky::smiVidetUctovane();
        polozky.NaplnTabulkuPolozek(progressWindow());
    };
    okna.zapisPolozky = [](int zakazka) { polozkyKopie().ZapisPolozek(zakazka, true, progressWindow()); };
    // The offer is made for each call.
    okna.nabidka = [](int zakazka) { TQZ_F_ZAK05().ZakazkyNabidkaSpust(zakazka); };
    okna.hromadnaZmenaDph = [] {
        TQZ_F_ZAK08 okno(QApplication::activeWindow());
        okno.ZmenaDphSpust();
    };
    return okna;
}
