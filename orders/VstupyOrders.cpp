#include "orders/VstupyOrders.h"

#include "frame/entry/VstupyFrame.h"
#include "masterdata/VstupyMasterdata.h"
#include "orders/logic/ItemMarking.h"
#include "orders/ZAK/QZ_U_FCE_ZAKAZKY.h"
#include "orders/ZAK/QZ_U_ZAK01.h"
#include "orders/ZAK/QZ_U_ZAK01P.h"
#include "orders/ZAK/QZ_U_ZAK02.h"
#include "orders/ZAK/QZ_U_ZAK02D.h"
#include "orders/ZAK/QZ_U_ZAK03.h"
#include "orders/ZAK/QZ_U_ZAK04.h"
#include "orders/ZAK/QZ_U_ZAK05.h"
#include "orders/ZAK/QZ_U_ZAK06.h"
#include "orders/ZAK/QZ_U_ZAK07.h"
#include "orders/ZAK/QZ_U_ZAK08.h"
#include "orders/ZAK/QZ_U_ZAK10.h"
#include "orders/ZAK/ProgressWindow.h"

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
        polozky.NaplnTabulkuPolozek(progressWindow());
    });
    VstupyOrders::Zakazky::ZapisPolozky.registruj(
        [](int zakazka) { polozkyKopie().ZapisPolozek(zakazka, true, progressWindow()); });
    VstupyOrders::Zakazky::HromadnaZmenaDph.registruj([] {
        TQZ_F_ZAK08 okno(QApplication::activeWindow());
        okno.ZmenaDphSpust();
    });
    VstupyOrders::Polozky::Nahrada.registruj(&HromadnaNahradaPolozek);
    VstupyOrders::Polozky::ExportDoSouboru.registruj(&ExportPolozekZakazky);
    VstupyOrders::Polozky::ImportZeSouboru.registruj(&ImportPolozekZakazky);
    VstupyOrders::Polozky::Detail.registruj([](TTypAkce akce, const QString &akce1, PolozkyZakazky &polozky) {
        return VytvorZAK02D().PolozkaSpust(akce, akce1, polozky);
    });

    // Marking, the take-over into an invoice, the copy and the import of
    // items work on the item tree in memory.
    namespace P = VstupyOrders::Polozky;
    P::Oznacit.registruj([](PolozkyZakazky &polozky) { OznacPolozku(polozky, false); });
    P::OznacitVyrobek.registruj([](PolozkyZakazky &polozky) { OznacPolozku(polozky, true); });
    P::OznacitVse.registruj([](PolozkyZakazky &polozky) { OznacVse(polozky); });
    P::ZrusitOznaceni.registruj([](PolozkyZakazky &polozky) { ZrusOznaceniVse(polozky); });
    P::PrevzetiDoFaktury.registruj([](PolozkyZakazky &polozky) {
        const auto &faktura = VstupyFrame::Fakturace::FakturaZeZakazky.funkce();
        return faktura && faktura(polozky.vol_Zakazka, polozky.MD_Polozky);
    });
    P::Kopie.registruj([](PolozkyZakazky &polozky) {
        TQZ_F_ZAK03 okno(nullptr);
        okno.ZakazkaKopiePolozekSpust(polozky, polozky.vol_Zakazka);
    });
    P::ImportZeZakazky.registruj(
        [](PolozkyZakazky &polozky) { return VytvorZAK04().ZakazkaImportSpust(polozky) == 1; });
    P::OpisPolozek.registruj(
        [](PolozkyZakazky &polozky) { TQZ_F_ZAK07().OpisSpust(polozky.vol_Zakazka, polozky); });
    // The offer is made for each call.
    VstupyOrders::Zakazky::Nabidka.registruj([](int zakazka) { TQZ_F_ZAK05().ZakazkyNabidkaSpust(zakazka); });
    // The purchase order is made for each call.
    P::Objednavka.registruj(
        [](PolozkyZakazky &polozky) { TQZ_F_ZAK06(QApplication::activeWindow()).PolozkyObjednavkaSpust(polozky); });
}
