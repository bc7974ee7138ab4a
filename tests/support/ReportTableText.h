#pragma once

#include "core/Money.h"
#include "output/ReportData.h"

#include <QStringList>

// The rows of a report table as texts "value|value|...": money as its
// decimal text, numbers as short decimals, null values empty.
inline QStringList radkyTabulky(const ReportTable &tabulka)
{
    QStringList radky;
    for (qsizetype r = 0; r < tabulka.rowCount(); ++r) {
        QStringList hodnoty;
        for (const QVariant &hodnota : tabulka.row(r)) {
            if (hodnota.metaType() == QMetaType::fromType<Money>())
                hodnoty << hodnota.value<Money>().toDecimalText();
            else if (hodnota.typeId() == QMetaType::Double)
                hodnoty << QString::number(hodnota.toDouble());
            else
                hodnoty << hodnota.toString();
        }
        radky << hodnoty.join(u'|');
    }
    return radky;
}
