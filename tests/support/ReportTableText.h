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
