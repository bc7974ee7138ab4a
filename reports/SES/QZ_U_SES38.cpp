/*
 * Fixes the shared sheet journal window to handling sheets and opens it modally once the view
 * right is granted.
 */
#include "reports/SES/QZ_U_SES38.h"

#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"

TQZ_F_SES38::TQZ_F_SES38(QWidget *parent, Collaborators spolupracovnici)
    : SheetJournalWindow(LogSheetKind::Manipulace, parent, std::move(spolupracovnici))
{
}

void TQZ_F_SES38::Sestava38Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}
