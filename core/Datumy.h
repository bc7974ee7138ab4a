#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Dates as people type and read them (1.2.2026) and periods ("202602":
// four digits of the year, two of the month).

// Reads a typed date "d.M.yyyy" (leading zeros and blanks after the dots
// allowed: "01. 02. 2026"); a two-digit year means 1930 to 2029 as under the
// Czech regional settings, a missing year ("1.2" or "1.2.") the year of
// `today`. Gives an invalid date when the text is no date.
QDate PrectiDatum(const QString &text, const QDate &today = QDate::currentDate());
// PrectiDatum for the current year; throws VelorError when it is no date.
QDate TextNaDatum(const QString &text);
// The date as "d.M.yyyy".
QString DatumText(const QDate &date);
// The date followed by the time "H:mm:ss"; the time is left out at exactly
// midnight. An invalid value stands for the present moment.
QString DatumCasText(const QDateTime &value = {});

// Whether the text is a period: six characters, a year of at least 1000 and
// a month from 1 to 12 (each part cleaned as a typed number). Throws
// VelorError when a part cleans to a text that is no whole number ("20.6").
bool PlatneObdobi(const QString &period);
// Period arithmetic by kind: "predchazejici" and "dalsi" give the previous
// and the next period, "prvniho" and "posledniho" the first and the last day
// of the period's month as a date text; another kind gives an empty text.
// Throws VelorError when the period is not six digits (or, for the two day
// kinds, its month is not 01 to 12).
QString VypoctiObdobi(const QString &kind, const QString &period);

// Today at midnight: the date-time that a new row's dates default to.
QDateTime todayAtMidnight();

// While TZ is unset, the C library looks at /etc/localtime again (a file
// status call) on every conversion of a local time, which a booking does
// per row; naming that file in TZ has it read once. The same zone either
// way. Called first in main, before any thread starts.
void readLocalTimeZoneOnce();
