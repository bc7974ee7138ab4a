/*
 * Connects the frame's own windows and services to the names under which the menu and the main
 * window look for them. It should run before the main window is first shown, because
 * NaplnPanelyANabidku then disables each command that has no entry.
 */
#include "frame/VstupyRamce.h"

#include "frame/EntryPoints.h"
#include "frame/NastaveniOken.h"
#include "frame/QZ_U.h"
#include "frame/QZ_U_SYS03.h"
#include "frame/QZ_U_SYS09.h"
#include "frame/QZ_U_SYS11.h"
#include "frame/codelists/VstupyCiselniku.h"
#include "frame/dialogs/RegistraceDialogu.h"
#include "frame/main/HlavniNabidka.h"
#include "frame/print/QZ_U_FCE_REP.h"
#include "frame/print/QZ_U_Rep02.h"
#include "frame/word/Napoveda.h"

void RegistrujVstupyRamce()
{
    namespace V = VstupHlavnihoOkna;
    // QZ_F() is called inside the function, so the parent is looked up when the command runs and
    // registration may precede the main window.
    EntryPoints::set<void()>(V::NastaveniPripojeni,
                             std::function<void()>([] { TQZ_F_SYS03::NastaveniPripojeniSpust(QZ_F()); }));
    EntryPoints::set<void()>(V::ZmenaHesla, std::function<void()>([] { TQZ_F_SYS11::ZmenaHeslaSpust(QZ_F()); }));
    EntryPoints::set<void()>(V::OAplikaci, std::function<void()>([] { TQZ_F_SYS09::AboutSpust(QZ_F()); }));
    EntryPoints::set<void()>(V::Napoveda, std::function<void()>([] { ZobrazNapovedu(); }));
    // The report preview keeps its size and position per user like every window.
    nastaveniOknaNahledu().NactiNastaveniFormulare = [](QWidget *okno, const QString &program) {
        NactiNastaveniFormulare(*okno, program);
    };
    nastaveniOknaNahledu().ZapisNastaveniFormulare = [](QWidget *okno, const QString &program) {
        ZapisNastaveniFormulare(*okno, program);
    };
    RegistrujDialogy();
    // TQZ_F::showEvent asks for exactly this name and the signature void(); a difference in either
    // would silently skip the loading.
    EntryPoints::set<void()>(QStringLiteral("NactiTiskoveSablony"), std::function<void()>([] { NactiTiskoveSablony(); }));
    RegistrujVstupyCiselniku();
}
