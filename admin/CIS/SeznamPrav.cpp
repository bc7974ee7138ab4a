/*
 * Takes new, edit and delete away from non-administrators, after the base has set its buttons.
 */
#include "admin/CIS/SeznamPrav.h"

#include "db/Session.h"

#include <QAction>

void SeznamPrav::NastavTlacitka()
{
    OknoCiselniku::NastavTlacitka();
    if (Relace().JeSpravce)
        return;
    for (QAction *akce : {ANovy, AOprava, AZruseni})
        akce->setEnabled(false);
}
