/*
 * Wraps PrubehInit, PrubehPosun and PrubehKonec as a RowProgress, so that order logic can report
 * progress without calling the window itself.
 */
#include "orders/ZAK/ProgressWindow.h"

#include "frame/messages/QZ_U_SYS00.h"

RowProgress progressWindow()
{
    return {[](const QString &popis, qsizetype pocet, int krok) {
                PrubehInit(QString(), popis, static_cast<int>(pocet), krok);
            },
            [] { PrubehPosun(); }, [] { PrubehKonec(); }};
}
