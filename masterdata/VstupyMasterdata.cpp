#include "masterdata/VstupyMasterdata.h"

#include "frame/entry/HlavniOkno.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "masterdata/ADR/QZ_U_ADR01.h"
#include "masterdata/ADR/QZ_U_ADR01P.h"
#include "masterdata/CEN/QZ_U_CEN01.h"
#include "masterdata/CEN/QZ_U_CEN01P.h"
#include "masterdata/CEN/QZ_U_CEN02.h"
#include "masterdata/CEN/QZ_U_CEN20.h"
#include "masterdata/CEN/QZ_U_CEN20P.h"
#include "masterdata/CIS/QZ_U_CIS00.h"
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
    // The catalogue is made for one opening each.
    VstupyFrame::Nabidka::Ciselniky.registruj([] {
        TQZ_F_CIS00 okno(HlavniOkno());
        okno.Ciselnik00Spust();
    });
    // The partner list and its picker are made on first use and kept.
    VstupyFrame::Nabidka::Partneri.registruj([] { VytvorADR01().PartneriSpust(); });
    VstupyFrame::Vybery::Partner.registruj(
        [](const VstupyFrame::Vybery::PredvolbaPartnera &predvolba) { return VytvorADR01P().Vyber(predvolba); });
    // The supplier price-list import is made on first use and kept.
    VstupyFrame::Nabidka::ImportCenikuAspera.registruj([] { VytvorSYS04().ImportCenikuSpust(DruhAspera); });
    VstupyFrame::Nabidka::ImportCenikuHagard.registruj([] { VytvorSYS04().ImportCenikuSpust(DruhHagard); });
}
