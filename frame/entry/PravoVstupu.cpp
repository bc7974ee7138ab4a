/*
 * Tests whether the program's rights begin with an uppercase P; empty rights are refused.
 */
#include "frame/entry/PravoVstupu.h"

#include "frame/messages/Zpravy.h"
#include "services/Opravneni.h"

bool KontrolaPravaProhlizeni(const QString &program)
{
    if (PravaProgramu(program).startsWith(u'P'))
        return true;
    StandardniZprava(QStringLiteral("ZakazVstupu"));
    return false;
}
