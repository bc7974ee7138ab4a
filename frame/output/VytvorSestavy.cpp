/*
 * Gives access to the preview and print windows through UschovaneOkno; the Vytvor routines drop
 * the returned reference, the Okno ones pass it on.
 */
#include "frame/output/VytvorSestavy.h"

#include "frame/entry/UschovaneOkno.h"
#include "frame/output/QZ_U_Rep02.h"
#include "frame/output/QZ_U_Rep03.h"

void VytvorRep02()
{
    UschovaneOkno<TQZ_F_Rep02>::vytvor();
}

void VytvorRep03()
{
    UschovaneOkno<TQZ_F_Rep03>::vytvor();
}

TQZ_F_Rep02 &OknoNahledu()
{
    return UschovaneOkno<TQZ_F_Rep02>::vytvor();
}

TQZ_F_Rep03 &OknoTisku()
{
    return UschovaneOkno<TQZ_F_Rep03>::vytvor();
}
