/*
 * Registers a function under VstupVyberSkladu that passes its arguments to VyberSkladu()
 * unchanged; it must run before that entry point is first looked up.
 */
#include "frame/dialogs/RegistraceDialogu.h"

#include "frame/EntryPoints.h"
#include "frame/dialogs/VyberStrediska.h"

void RegistrujDialogy()
{
    EntryPoints::set<int(int, bool)>(VstupVyberSkladu,
                                     std::function<int(int, bool)>([](int vychozi, bool zCiselniku) {
                                         return VyberSkladu(vychozi, zCiselniku);
                                     }));
}
