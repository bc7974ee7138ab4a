#include "frame/controls/CzechDateText.h"

#include <QList>

namespace CzechDateText
{

namespace
{

// A two-digit year falls into 1950..2049.
int fullYear(int year, qsizetype digits)
{
    if (digits > 2)
        return year;
    return year < 50 ? 2000 + year : 1900 + year;
}

} // namespace

QDate parse(QStringView text, QDate today)
{
    const QList<QStringView> parts = text.trimmed().split(u'.');
    if (parts.size() < 2 || parts.size() > 3)
        return {};
    int numbers[3] = {0, 0, today.year()};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringView part = parts.at(i).trimmed();
        if (part.isEmpty() || part.size() > 4)
            return {};
        for (QChar c : part) {
            if (c < u'0' || c > u'9')
                return {};
        }
        numbers[i] = part.toInt();
        if (i == 2)
            numbers[i] = fullYear(numbers[i], part.size());
    }
    if (numbers[2] < 1)
        return {};
    return QDate(numbers[2], numbers[1], numbers[0]);
}

QString format(QDate date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1.%2.%3")
        .arg(date.day())
        .arg(date.month())
        .arg(date.year(), 4, 10, QLatin1Char(u'0'));
}

} // namespace CzechDateText
