/*
 * Fixes the shared stock recapitulation window to log movements and gives it a centre picker, then
 * opens it modally after the check of the view right.
 */
#include "reports/SES/QZ_U_SES39.h"

#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/pickers/VyberStrediska.h"

#include <QCheckBox>

TQZ_F_SES39::TQZ_F_SES39(QWidget *parent, Collaborators spolupracovnici)
    : StockRecapWindow(QStringLiteral("Rekapitulace pohybů kulatiny podle středisek"), parent,
                       std::move(spolupracovnici))
{
    vyberStrediska = [](int vychozi) { return VyberStrediska(vychozi); };
    CB_DleStred->setText(QStringLiteral("Členit podle středisek"));
}

void TQZ_F_SES39::Sestava39Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    // The window is prepared before exec(), which returns only when the window is closed.
    pripravOkno();
    exec();
}

StockRecapCriteria TQZ_F_SES39::zakladKriterii() const
{
    StockRecapCriteria k;
    k.druh = RecapKind::Logs;
    return k;
}
