/*
 * Opens the sheet journal for cutting sheets; fields, checks and report come from
 * SheetJournalWindow, selected by LogSheetKind::Porez.
 */
#include "reports/SES/QZ_U_SES35.h"

#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"

TQZ_F_SES35::TQZ_F_SES35(QWidget *parent, Collaborators spolupracovnici)
    : SheetJournalWindow(LogSheetKind::Porez, parent, std::move(spolupracovnici))
{
}

void TQZ_F_SES35::Sestava35Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}
