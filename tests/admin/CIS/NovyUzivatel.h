#pragma once

#include "admin/CIS/QZ_U_CIS12D.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"

// A new user's detail filled so that it passes the checks: the password
// typed twice, centre 10 (which the test creates) and the names.
inline void vyplnNovehoUzivatele(TQZ_F_CIS12D &detail, const QString &kod, const QString &heslo,
                                 const QString &prijmeni, const QString &jmeno)
{
    detail.EditKOD->setText(kod);
    detail.EditHESLO->setText(heslo);
    detail.EditPOTVRZENI->setText(heslo);
    detail.EditSTREDISKO->setText(QStringLiteral("10"));
    detail.EditPRIJMENI->setText(prijmeni);
    detail.EditJMENO->setText(jmeno);
}
