#pragma once

#include "core/Money.h"
#include "output/ReportData.h"

#include <QStringList>

// The rows of a report table as texts, the values separated by "|": amounts
// and numbers without trailing zeros (1149.5, 300), so that a test can list
// the lines it expects.
namespace ReportTableText
{
inline QString hodnota(const QVariant &v)
{
    QString text;
    if (v.metaType() == QMetaType::fromType<Money>())
        text = v.value<Money>().toDecimalText();
    else if (v.metaType() == QMetaType::fromType<double>())
        text = QString::number(v.toDouble(), 'f', 4);
    else
        return v.toString();
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

inline QStringList radky(const ReportTable &tabulka)
{
    QStringList vysledek;
    for (qsizetype r = 0; r < tabulka.rowCount(); ++r) {
        QStringList hodnoty;
        for (const QVariant &v : tabulka.row(r))
            hodnoty << hodnota(v);
        vysledek << hodnoty.join(u'|');
    }
    return vysledek;
}
} // namespace ReportTableText
