#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

// Dates as people type and read them: day.month.year, shown as d.M.yyyy.
namespace CzechDateText
{

// Reads "1.2.2026", "01.02.2026", "1. 2. 2026", "1.2.26" (a two-digit year
// is 1950 to 2049) and "1.2" (the year of `today`). Anything else, and a day
// or month that does not exist, gives an invalid date.
QDate parse(QStringView text, QDate today = QDate::currentDate());

// "d.M.yyyy"; an invalid date gives an empty text.
QString format(QDate date);

} // namespace CzechDateText
