/*
 * Adapts the shared progress window to row-counting report functions; the text they pass is
 * ignored and the last member stays empty.
 */
#include "reports/SES/ReportRowProgress.h"

#include "frame/messages/QZ_U_SYS00.h"
#include "frame/pattern/ReportRun.h"

RowProgress reportRowProgress()
{
    return {[](const QString &, qsizetype pocet, int krok) {
                PrubehInit(QString(), TextZpracovaniSestavy, static_cast<int>(pocet), krok);
            },
            [] { PrubehPosun(); }, {}};
}
