/*
 * Supplies the sales rows for the shared recapitulation window: the base class reads and checks
 * period and centre, then hands them to radky(), which queries over the common connection.
 */
#include "reports/SES/QZ_U_SES40.h"

#include "db/QZ_U_DATA.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"

TQZ_F_SES40::TQZ_F_SES40(QWidget *parent, Collaborators spolupracovnici)
    : RecapitulationWindow(QStringLiteral("Rekapitulace prodeje"), parent, std::move(spolupracovnici))
{
}

void TQZ_F_SES40::Sestava40Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}

std::optional<VystupSestavy> TQZ_F_SES40::radky(const RecapitulationCriteria &kriteria)
{
    return salesRecapitulation(TQZ_F_DATA::instance().Connection(), kriteria);
}
