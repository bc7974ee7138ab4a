#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

// The date edits' reading and writing of dates: the rules of core/Datumy.h,
// with an invalid date standing for no date.
namespace CzechDateText
{

// Reads a typed date as PrectiDatum does ("1. 2. 2026", "1.2.26" with a
// two-digit year 1930 to 2029, "1.2" in the year of `today`); anything else
// gives an invalid date.
QDate parse(QStringView text, QDate today = QDate::currentDate());

// "d.M.yyyy"; an invalid date gives an empty text.
QString format(QDate date);

} // namespace CzechDateText
