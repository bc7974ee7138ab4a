/*
 * Shows the notice and then ends the program by one of two routes; the early return keeps the
 * shutdown from running twice.
 */
#include "frame/shell/UkonceniPoZmene.h"

#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/shell/UkonceniAplikace.h"

#include <QApplication>

void UkonceniPoZmene(const QString &zprava)
{
    Upozorneni(zprava);
    if (const auto &konec = VstupyFrame::Nabidka::Konec.funkce()) {
        konec();
        return;
    }
    UkonceniAplikace();
    QApplication::exit(0);
}
