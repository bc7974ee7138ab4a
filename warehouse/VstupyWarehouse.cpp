#include "warehouse/VstupyWarehouse.h"

#include "frame/entry/VstupyFrame.h"
#include "masterdata/VstupyMasterdata.h"
#include "warehouse/POH/QZ_U_POH01.h"
#include "warehouse/POH/QZ_U_POH10.h"
#include "warehouse/POH/QZ_U_POH11.h"
#include "warehouse/POH/QZ_U_POH12.h"
#include "warehouse/STA/QZ_U_STA01.h"
#include "warehouse/STA/QZ_U_STA01P.h"
#include "warehouse/STA/QZ_U_STA05.h"
#include "warehouse/STA/QZ_U_STA06.h"
#include "warehouse/STA/QZ_U_STA10.h"

void RegistrujWarehouse()
{
    // The stock overview and the stock picker are made on first use and kept.
    VstupyFrame::Nabidka::PrehledZasob.registruj([] { VytvorSTA01().SkladSpust(); });
    VstupyFrame::Vybery::Sklad.registruj([](const VstupyFrame::Vybery::PredvolbaSkladu &predvolba) {
        return VytvorSTA01P().VyberZeSkladu(predvolba);
    });
    // The stock receipt is made on first use with its line window and kept.
    VstupyFrame::Nabidka::PrijemNaSklad.registruj([] { VytvorSTA05().SkladPrijemSpust(); });
    // The supplier invoices likewise.
    VstupyFrame::Nabidka::PrijemZDodListu.registruj([] { VytvorSTA06().SkladPrijemSpust(); });
    // The movement browser, kept: from the menu and for one delivery note.
    VstupyFrame::Nabidka::PrehledPohybu.registruj([] { VytvorPOH01().PohybySpust(); });
    VstupyWarehouse::PohybyDodacihoListu.registruj([](int dodlist) {
        TQZ_F_POH01 &okno = VytvorPOH01();
        okno.vol_Funkce = QStringLiteral("DODLIST");
        okno.vol_Dodlist = dodlist;
        okno.PohybySpust();
    });
    // The stock issue and transfer likewise.
    VstupyFrame::Nabidka::VydejZeSkladu.registruj([] { VytvorSTA10().SkladVydejSpust(); });
    // The revaluation dialogs and the receipt revaluation are made for the one call.
    VstupyFrame::Okna::ObdobiPreceneni.registruj([](const QString &jak) { return TQZ_F_POH10().PreceneniSpust(jak); });
    VstupyFrame::Okna::PreceneniPrijemek.registruj([](const QString &obdobi) {
        TQZ_F_POH11 okno;
        okno.vol_obdobi = obdobi;
        okno.PreceneniSpust();
        okno.ZapisNastaveni();
    });
    VstupyMasterdata::Cenik::PreceneniStavu.registruj([](const QString &jak) { return TQZ_F_POH12().PreceneniSpust(jak); });
}
