/*
 * Connects the entry points of the menus and of other modules to the report windows.
 * RegistrujReports() only stores functions; a window is made when its entry is called. Most
 * entries build a window on the main window, run it and destroy it, so nothing carries over
 * between calls. The report menu and the register of issued documents come from accessor functions
 * instead and are kept.
 */
#include "reports/VstupyReports.h"

#include "frame/entry/HlavniOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "masterdata/VstupyMasterdata.h"
#include "orders/VstupyOrders.h"
#include "reports/PROT/QZ_U_PROT01.h"
#include "reports/SES/QZ_U_SES01E.h"
#include "reports/SES/QZ_U_SES02E.h"
#include "reports/SES/QZ_U_SES05.h"
#include "reports/SES/QZ_U_SES06E.h"
#include "reports/SES/QZ_U_SES09E.h"
#include "reports/SES/QZ_U_SES10E.h"
#include "reports/SES/QZ_U_SES13E.h"
#include "reports/SES/QZ_U_SES11E.h"
#include "reports/SES/QZ_U_SES12E.h"
#include "reports/SES/QZ_U_SES30.h"
#include "reports/SES/QZ_U_SES31.h"
#include "reports/SES/QZ_U_SES36.h"
#include "reports/SES/QZ_U_SES33.h"
#include "reports/SES/QZ_U_SES43.h"
#include "reports/SES/QZ_U_SES04E.h"
#include "reports/SES/QZ_U_SES16.h"
#include "reports/SES/QZ_U_SES41.h"
#include "reports/SES/QZ_U_SES37.h"
#include "reports/SES/QZ_U_SES40.h"
#include "reports/SES/QZ_U_SES42.h"
#include "reports/SES/QZ_U_SES34.h"
#include "reports/SES/QZ_U_SES35.h"
#include "reports/SES/QZ_U_SES38.h"
#include "reports/SES/QZ_U_SES03E.h"
#include "reports/SES/QZ_U_SES39.h"
#include "reports/SES/QZ_U_SES07E.h"
#include "reports/SES/QZ_U_SES08E.h"
#include "reports/SES/QZ_U_SES14E.h"
#include "reports/SYS/QZ_U_SYS21.h"
#include "reports/SYS/QZ_U_SYS26.h"

// Has to run before any of these entries is called. The SES05 entry names its window on purpose:
// TQZ_F_SES05(HlavniOkno()); as a statement would be read as the declaration of a function, and no
// window would be made.
void RegistrujReports()
{
    namespace S = VstupyFrame::Sestavy;
    // The report menu is made on first use and kept for the run.
    VstupyFrame::Okna::MenuSestav.registruj([] {
        // The reference matters: the menu is one kept object, and its kod_v is read after
        // spustit() returns. An empty code tells the caller that nothing was chosen.
        TQZ_F_SYS21 &menu = VytvorSYS21();
        menu.spustit();
        return menu.kod_v;
    });
    // Report windows are made and released per call.
    S::SES01.registruj([] { TQZ_F_SES01E(HlavniOkno()).Sestava001Spust(); });
    // The window is a temporary that lives until the end of the statement, so it is destroyed only
    // after its Spust method has returned. The entries written this way start with fresh fields on
    // each call.
    S::SES06.registruj([] { TQZ_F_SES06E(HlavniOkno()).Sestava006Spust(); });
    S::SES09.registruj([] { TQZ_F_SES09E(HlavniOkno()).Sestava009Spust(); });
    S::SES10.registruj([] { TQZ_F_SES10E(HlavniOkno()).Sestava010Spust(); });
    S::SES13.registruj([] { TQZ_F_SES13E(HlavniOkno()).Sestava013Spust(); });
    S::SES02.registruj([] { TQZ_F_SES02E(HlavniOkno()).Sestava002Spust(); });
    S::SES11.registruj([] { TQZ_F_SES11E(HlavniOkno()).Sestava011Spust(); });
    S::SES12.registruj([] { TQZ_F_SES12E(HlavniOkno()).Sestava012Spust(); });
    S::SES33.registruj([] { TQZ_F_SES33(HlavniOkno()).Sestava033Spust(); });
    S::SES43.registruj([] { TQZ_F_SES43(HlavniOkno()).VytvoreniExportuSpust(); });
    // This entry belongs to the main menu group Nabidka and not to Sestavy, although it is built
    // and released in the same way.
    VstupyFrame::Nabidka::ExportDoExcelu.registruj([] { TQZ_F_SYS26(HlavniOkno()).VytvoreniExportuSpust(); });
    S::SES04.registruj([] { TQZ_F_SES04E(HlavniOkno()).Sestava004Spust(); });
    S::SES16.registruj([] { TQZ_F_SES16(HlavniOkno()).Sestava016Spust(); });
    S::SES41.registruj([] { TQZ_F_SES41(HlavniOkno()).Sestava41Spust(); });
    S::SES37.registruj([] { TQZ_F_SES37(HlavniOkno()).Sestava37Spust(); });
    S::SES40.registruj([] { TQZ_F_SES40(HlavniOkno()).Sestava40Spust(); });
    // One window for purchases and sales; the entry chosen sets which.
    const auto statistika = [](bool prodej) {
        // The window needs a name here because prodej must be set between its construction and the
        // call that shows it.
        TQZ_F_SES42 okno(HlavniOkno());
        okno.prodej = prodej;
        okno.Sestava42Spust();
    };
    // The helper is captured by value. It is a local of RegistrujReports(), so a reference to it
    // would dangle once the registration is over and the entry is called. SES42 passes false for
    // purchases and SES42P true for sales.
    S::SES42.registruj([statistika] { statistika(false); });
    S::SES42P.registruj([statistika] { statistika(true); });
    S::SES34.registruj([] { TQZ_F_SES34(HlavniOkno()).Sestava34Spust(); });
    S::SES35.registruj([] { TQZ_F_SES35(HlavniOkno()).Sestava35Spust(); });
    S::SES38.registruj([] { TQZ_F_SES38(HlavniOkno()).Sestava38Spust(); });
    S::SES30.registruj([] { TQZ_F_SES30(HlavniOkno()).Sestava30Spust(); });
    S::SES31.registruj([] { TQZ_F_SES31(HlavniOkno()).Sestava31Spust(); });
    S::SES36.registruj([] { TQZ_F_SES36(HlavniOkno()).Sestava36pust(); });
    // One window by centres and by warehouses; the entry chosen sets which.
    const auto rekapitulace = [](int zaSklad) {
        TQZ_F_SES03E okno(HlavniOkno());
        // The choice is set before the window is started, so Sestava003Spust() already sees it.
        okno.vol_zaSklad = zaSklad;
        okno.Sestava003Spust();
    };
    // SES03 passes 0 for the recapitulation by centres and SES03S passes 1 for the one by
    // warehouses. The helper is again copied into both entries.
    S::SES03.registruj([rekapitulace] { rekapitulace(0); });
    S::SES03S.registruj([rekapitulace] { rekapitulace(1); });
    S::SES39.registruj([] { TQZ_F_SES39(HlavniOkno()).Sestava39Spust(); });
    // The forecast is made and released without being shown.
    S::SES05.registruj([] { TQZ_F_SES05 okno(HlavniOkno()); });
    // The register of issued documents is made once and kept; its order and
    // partner are set for one showing.
    VstupyFrame::Nabidka::Protokoly.registruj([] { VytvorPROT01().ProtokolySpust(); });
    // The same kept register serves three entries. This one opens it for the order number passed
    // by the caller, where the menu entry opens it without one.
    VstupyOrders::Zakazky::Protokoly.registruj([](int zakazka) { VytvorPROT01().ProtokolySpustZakazka(zakazka); });
    // Here both ico and orgj are passed on, as the pair identifies the partner whose documents are
    // shown.
    VstupyMasterdata::Partneri::Protokoly.registruj(
        [](int ico, int orgj) { VytvorPROT01().ProtokolySpustPartner(ico, orgj); });
    S::SES07.registruj([] { TQZ_F_SES07E(HlavniOkno()).Sestava007Spust(); });
    S::SES08.registruj([] { TQZ_F_SES08E(HlavniOkno()).Sestava008Spust(); });
    S::SES14.registruj([] { TQZ_F_SES14E(HlavniOkno()).Sestava014Spust(); });
}
