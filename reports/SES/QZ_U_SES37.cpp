/*
 * Supplies the issue rows for the shared recapitulation window: the base class holds the fields,
 * checks and empty-result message, and calls radky() with the criteria it has read.
 */
#include "reports/SES/QZ_U_SES37.h"

#include "db/QZ_U_DATA.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"

TQZ_F_SES37::TQZ_F_SES37(QWidget *parent, Collaborators spolupracovnici)
    : RecapitulationWindow(QStringLiteral("Rekapitulace výdeje"), parent, std::move(spolupracovnici))
{
}

void TQZ_F_SES37::Sestava37Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}

std::optional<VystupSestavy> TQZ_F_SES37::radky(const RecapitulationCriteria &kriteria)
{
    return issueRecapitulation(TQZ_F_DATA::instance().Connection(), kriteria);
}
