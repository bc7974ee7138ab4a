#include "masterdata/VstupyMasterdata.h"

#include "frame/entry/HlavniOkno.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "masterdata/ADR/QZ_U_ADR01.h"
#include "masterdata/ADR/QZ_U_ADR01P.h"
#include "masterdata/CEN/QZ_U_CEN01.h"
#include "masterdata/CEN/QZ_U_CEN01P.h"
#include "masterdata/CEN/QZ_U_CEN02.h"
#include "masterdata/CEN/QZ_U_CEN03.h"
#include "masterdata/CEN/QZ_U_CEN04.h"
#include "masterdata/CEN/QZ_U_CEN05.h"
#include "masterdata/CEN/QZ_U_CEN20.h"
#include "masterdata/CEN/QZ_U_CEN20P.h"
#include "masterdata/CIS/QZ_U_CIS00.h"
#include "masterdata/CIS/QZ_U_CIS07.h"
#include "masterdata/CIS/QZ_U_CIS09.h"
#include "masterdata/CIS/QZ_U_CIS15.h"
#include "masterdata/CIS/QZ_U_CIS17.h"
#include "masterdata/CIS/QZ_U_CIS18.h"
#include "masterdata/SYS/QZ_U_SYS04.h"
#include "masterdata/logic/SupplierPriceSource.h"

void RegistrujMasterdata()
{
    // The price list, its picker and the price choice are made on first use and kept.
    VstupyFrame::Nabidka::Cenik.registruj([] {
        VytvorCEN01();
        UschovaneOkno<TQZ_F_CEN01>::instance()->CenikSpust();
    });
    VstupyFrame::Vybery::Cenik.registruj([](const VstupyFrame::Vybery::PredvolbaCeniku &predvolba) {
        VytvorCEN01P();
        return UschovaneOkno<TQZ_F_CEN01P>::instance()->Vyber(predvolba);
    });
    VstupyFrame::Vybery::Ceny.registruj([](const QString &cvyr) {
        VytvorCEN02();
        return UschovaneOkno<TQZ_F_CEN02>::instance()->CenikSeznamCen(cvyr);
    });
    // The calculation price list and its picker are made on first use and kept.
    VstupyFrame::Nabidka::Kalkulace.registruj([] { VytvorCEN20().KalkulaceSpust(); });
    VstupyFrame::Vybery::Kalkulace.registruj([](const QString &text) { return VytvorCEN20P().Vyber(text); });
    // The price list's tools are made for one call each.
    VstupyMasterdata::Cenik::TextovySoubor.registruj(
        [](const QString &funkce) { return TQZ_F_CEN04(HlavniOkno()).TextCenikSpust(funkce); });
    VstupyMasterdata::Cenik::HromadneZmeny.registruj([] { TQZ_F_CEN03(HlavniOkno()).CenikHromadneZmenySpust(); });
    VstupyMasterdata::Cenik::RuseniBezPohybu.registruj([] { return TQZ_F_CEN05(HlavniOkno()).NulPohybySpust(); });
    // The catalogue is made for one opening each.
    VstupyFrame::Nabidka::Ciselniky.registruj([] {
        TQZ_F_CIS00 okno(HlavniOkno());
        okno.Ciselnik00Spust();
    });
    // The lists the catalogue opens are made, with their details, for one call each.
    namespace C = VstupyMasterdata::Ciselniky;
    C::CIS07.registruj([] { return TQZ_F_CIS07(HlavniOkno()).Ciselnik07Spust(); });
    C::CIS09.registruj([] { return TQZ_F_CIS09(HlavniOkno()).Ciselnik09Spust(); });
    C::CIS15.registruj([] { return TQZ_F_CIS15(HlavniOkno()).Ciselnik15Spust(); });
    C::CIS17.registruj([] { return TQZ_F_CIS17(HlavniOkno()).Ciselnik17Spust(); });
    // The general texts never ask for a restart.
    C::CIS18.registruj([] {
        TQZ_F_CIS18(HlavniOkno()).Ciselnik18Spust();
        return false;
    });
    // The partner list and its picker are made on first use and kept.
    VstupyFrame::Nabidka::Partneri.registruj([] { VytvorADR01().PartneriSpust(); });
    VstupyFrame::Vybery::Partner.registruj(
        [](const VstupyFrame::Vybery::PredvolbaPartnera &predvolba) { return VytvorADR01P().Vyber(predvolba); });
    // The supplier price-list import is made on first use and kept.
    VstupyFrame::Nabidka::ImportCenikuAspera.registruj([] { VytvorSYS04().ImportCenikuSpust(DruhAspera); });
    VstupyFrame::Nabidka::ImportCenikuHagard.registruj([] { VytvorSYS04().ImportCenikuSpust(DruhHagard); });
}
