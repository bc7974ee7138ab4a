#include "orders/VstupyOrders.h"

#include "frame/entry/VstupyFrame.h"
#include "masterdata/VstupyMasterdata.h"
#include "orders/ZAK/QZ_U_ZAK01.h"
#include "orders/ZAK/QZ_U_ZAK01P.h"
#include "orders/ZAK/QZ_U_ZAK02.h"
#include "orders/ZAK/QZ_U_ZAK05.h"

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

void RegistrujOrders()
{
    // The order list and its picker are made on first use and kept.
    VstupyFrame::Nabidka::Zakazky.registruj([] { VytvorZAK01().ZakazkySpust(); });
    VstupyMasterdata::Partneri::Zakazky.registruj([](int ico, int orgj) {
        TQZ_F_ZAK01 &okno = VytvorZAK01();
        okno.vol_Funkce = QStringLiteral("PARTNER");
        okno.vol_Ico = ico;
        okno.vol_Orgj = orgj;
        okno.ZakazkySpust();
    });
    VstupyFrame::Vybery::Zakazka.registruj(
        [](const VstupyFrame::Vybery::PredvolbaZakazky &predvolba) { return VytvorZAK01P().Vyber(predvolba); });
    VstupyOrders::Zakazky::Polozky.registruj([](const QString &funkce, int zakazka, const QString &nazev) {
        return VytvorZAK02().PolozkySpust(funkce, zakazka, nazev);
    });
    // A copy takes only the items the user may see.
    VstupyOrders::Zakazky::NaplnPolozky.registruj([](int zakazka) {
        PolozkyZakazky &polozky = polozkyKopie();
        polozky.vol_Zakazka = zakazka;
        polozky.jenNeuctovane = !PolozkyZakazky::smiVidetUctovane();
        polozky.NaplnTabulkuPolozek();
    });
    VstupyOrders::Zakazky::ZapisPolozky.registruj(
        [](int zakazka) { polozkyKopie().ZapisPolozek(zakazka, true); });
    // The offer is made for each call.
    VstupyOrders::Zakazky::Nabidka.registruj([](int zakazka) { TQZ_F_ZAK05().ZakazkyNabidkaSpust(zakazka); });
}
