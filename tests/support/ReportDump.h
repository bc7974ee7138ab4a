#pragma once

#include "core/NumberMask.h"
#include "output/ReportDocument.h"
#include "output/ReportPageFile.h"

#include <QDate>
#include <QStringList>

// The dump of a report's last output without the print date, which changes
// from day to day.
inline QStringList dumpBezDataTisku(const QString &sestava)
{
    QStringList radky = ReportDocument::load(pageFilePath(sestava)).dumpAll();
    const QString datum = u' ' + NumberMask::formatDate(QDate::currentDate());
    radky.removeIf([&datum](const QString &radek) { return radek.endsWith(datum); });
    return radky;
}
