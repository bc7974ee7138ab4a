/*
 * Connects the frame's own windows and functions to the entry objects and handlers through which
 * other code reaches them. Registering only stores the functions: QZ_F() is evaluated when an
 * entry is called, so each window gets the parent that is valid at that moment. An entry has
 * nothing to run until RegistrujFrame has been called.
 */
#include "frame/shell/RegistraceFrame.h"

#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/Napoveda.h"
#include "frame/output/QZ_U_Rep02.h"
#include "frame/pickers/QZ_U_SYS07.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/shell/QZ_U.h"
#include "frame/shell/QZ_U_SYS03.h"
#include "frame/shell/QZ_U_SYS09.h"
#include "frame/shell/QZ_U_SYS11.h"
#include "frame/shell/ZtraceneSpojeni.h"

void RegistrujFrame()
{
    namespace V = VstupyFrame::Nabidka;
    V::NastaveniPripojeni.registruj([] { TQZ_F_SYS03::NastaveniPripojeniSpust(QZ_F()); });
    V::ZmenaHesla.registruj([] { TQZ_F_SYS11::ZmenaHeslaSpust(QZ_F()); });
    V::OAplikaci.registruj([] { TQZ_F_SYS09::AboutSpust(QZ_F()); });
    V::Napoveda.registruj([] { ZobrazNapovedu(); });
    setLostConnectionHandler(ObnovaZtracenehoSpojeni);
    VstupyFrame::Vybery::Ciselnik.registruj(
        [](int ciselnik, const QString &kod) { return VyberZCiselniku(ciselnik, kod); });
    // The report preview keeps its size and position per user like every window.
    nastaveniOknaNahledu().NactiNastaveniFormulare = [](QWidget *okno, const QString &program) {
        // The preview hands over a pointer, while the settings functions take a reference, so okno
        // must not be null.
        NactiNastaveniFormulare(*okno, program);
    };
    nastaveniOknaNahledu().ZapisNastaveniFormulare = [](QWidget *okno, const QString &program) {
        ZapisNastaveniFormulare(*okno, program);
    };
}
