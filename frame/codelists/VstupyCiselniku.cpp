/*
 * Registers functions that open the code-list windows and the lookup, so callers need only a name
 * and the matching signature. Each window is a local object, destroyed when its run method
 * returns, and takes the current main window as parent at that moment.
 */
#include "frame/codelists/VstupyCiselniku.h"

#include "frame/EntryPoints.h"
#include "frame/QZ_U.h"
#include "frame/codelists/CilCiselniku.h"
#include "frame/codelists/QZ_U_CIS00.h"
#include "frame/codelists/QZ_U_CIS99.h"
#include "frame/codelists/QZ_U_SYS07.h"
#include "frame/codelists/QZ_U_SYS08.h"
#include "frame/dialogs/VyberyZPrehledu.h"

void RegistrujVstupyCiselniku()
{
    // The catalogue and the generic windows are made for one opening each.
    EntryPoints::set<void()>(VstupyCiselniku::Katalog, std::function<void()>([] {
                                 TQZ_F_CIS00 okno(QZ_F());
                                 okno.Ciselnik00Spust();
                             }));
    // The list number goes to the constructor, and the result of the run is handed back to the
    // caller.
    EntryPoints::set<bool(int)>(VstupyCiselniku::Obecny, std::function<bool(int)>([](int cislo) {
                                    TQZ_F_SYS08 okno(QZ_F(), cislo);
                                    return okno.CiselnikXXSpust();
                                }));
    EntryPoints::set<void(const QString &, const QString &)>(
        VstupyCiselniku::Sdileny,
        std::function<void(const QString &, const QString &)>([](const QString &cislo, const QString &nazev) {
            TQZ_F_CIS99 okno(QZ_F());
            // The constructor takes only the parent, so the list and its title must be set before
            // the run.
            okno.ciselnik = cislo;
            okno.ciselnik_naz = nazev;
            okno.Ciselnik99Spust();
        }));
    EntryPoints::set<VstupyVyberu::CiselnikOkno>(
        VstupyVyberu::Ciselnik, std::function<VstupyVyberu::CiselnikOkno>(
                                    [](int cislo, const QString &kod) { return VyberZCiselniku(cislo, kod); }));
}
