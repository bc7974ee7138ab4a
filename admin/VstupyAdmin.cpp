#include "admin/VstupyAdmin.h"

#include "admin/CIS/QZ_U_CIS12.h"
#include "admin/CIS/QZ_U_CIS13.h"
#include "admin/CIS/QZ_U_CIS14.h"
#include "admin/SYS/PripravaFirmy.h"
#include "admin/SYS/QZ_U_SYS051.h"
#include "admin/SYS/QZ_U_SYS13.h"
#include "admin/SYS/QZ_U_SYS15.h"
#include "admin/SYS/QZ_U_SYS16.h"
#include "admin/SYS/QZ_U_SYS22.h"
#include "admin/SYS/QZ_U_SYS23.h"
#include "admin/SYS/QZ_U_SYSP1.h"
#include "admin/SYS/QZ_U_SYSP2.h"
#include "admin/SYS/QZ_U_SYSP3.h"
#include "admin/SYS/QZ_U_SYSP4.h"
#include "admin/SYS/QZ_U_SYSP5.h"
#include "frame/entry/HlavniOkno.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "masterdata/VstupyMasterdata.h"

void RegistrujAdmin()
{
    // The parameter window is made on first use and kept.
    VstupyFrame::Nabidka::UzivatelskeParametry.registruj([] {
        VytvorSYS051();
        UschovaneOkno<TQZ_F_SYS051>::instance()->ZaklparamSpustit();
    });
    VstupyFrame::Okna::PripravaFirmy.registruj(&PripravaFirmy);
    // The archive windows are made for each call.
    VstupyFrame::Nabidka::ExportDat.registruj([] { TQZ_F_SYS13(HlavniOkno()).VytvoreniExportuSpust(); });
    VstupyFrame::Nabidka::ImportDat.registruj([] { TQZ_F_SYS15(HlavniOkno()).ImportArchivuSpust(); });
    // The removal of old records, made for each call.
    VstupyFrame::Nabidka::RuseniStarychZaznamu.registruj([] { TQZ_F_SYS16(HlavniOkno()).RuseniStarychZaznamuSpust(); });
    // The database backup and restore, made for each call.
    VstupyFrame::Nabidka::ArchivDatabaze.registruj(
        [] { return TQZ_F_SYS22(HlavniOkno()).ArchivaceDatabaze() == 1; });
    VstupyFrame::Okna::ObnovaZArchivu.registruj([] { return TQZ_F_SYS23(HlavniOkno()).ObnovaDatabaze(); });
    // The repairs that the report menu starts, made for each call.
    VstupyFrame::Opravy::SYSP1.registruj([] { TQZ_F_SYSP1(HlavniOkno()).spust(QStringLiteral("SYSP1")); });
    VstupyFrame::Opravy::SYSP2.registruj([] { TQZ_F_SYSP2(HlavniOkno()).spust(QStringLiteral("SYSP2")); });
    VstupyFrame::Opravy::SYSP3.registruj([] { TQZ_F_SYSP3(HlavniOkno()).spust(); });
    VstupyFrame::Opravy::SYSP4.registruj([] { TQZ_F_SYSP4(HlavniOkno()).KorvKodySpust(); });
    VstupyFrame::Opravy::SYSP5.registruj([] { TQZ_F_SYSP5(HlavniOkno()).spust(QStringLiteral("SYSP5")); });
    // The permission groups and the permissions that the catalogue opens are
    // made on first use and kept.
    namespace C = VstupyMasterdata::Ciselniky;
    C::CIS13.registruj([] {
        VytvorCIS13();
        return UschovaneOkno<TQZ_F_CIS13>::instance()->Ciselnik13Spust();
    });
    C::CIS14.registruj([] {
        VytvorCIS14();
        return UschovaneOkno<TQZ_F_CIS14>::instance()->Ciselnik14Spust();
    });
    // The users' list is made on first use and kept, with its detail.
    VstupyMasterdata::Ciselniky::CIS12.registruj(
        [] { return UschovaneOkno<TQZ_F_CIS12>::vytvor().Ciselnik12Spust(); });
}
