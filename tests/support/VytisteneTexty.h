#pragma once

#include "frame/output/ReportDocument.h"
#include "frame/output/ReportPageFile.h"

#include <QString>
#include <QStringList>

// The texts the last preview of a report placed, in the order placed (each
// line of the dump "x y weight text" without its position).
inline QStringList vytisteneTexty(const QString &sestava)
{
    QStringList texty;
    for (const QString &radka : ReportDocument::load(pageFilePath(sestava)).dumpAll())
        if (!radka.startsWith(QStringLiteral("-- page")))
            texty << radka.section(u' ', 3);
    return texty;
}
