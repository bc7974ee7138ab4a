#pragma once

#include "output/ReportRows.h"

#include <QDate>
#include <QSqlDatabase>

// "Splátkový kalendář": the monthly instalments of an order's recurring
// services over the months of a validity within one year, each due on one
// day of its month.

inline const QString InstalmentCalendarReport = QStringLiteral("R_Ses13");
inline const QString InstalmentCalendarTable = QStringLiteral("MD_Kalendar");

struct InstalmentCalendarCriteria {
    qint64 zakazka = 0;
    int splatnost = 15; // the due day, 1 to 28
    QDate platnostOd;
    QDate platnostDo;
};

// The message for a due day as typed, or an empty text when it is 1 to 28.
QString dueDayError(const QString &den);
// The message when the validity leaves one calendar year, or an empty text.
QString oneYearError(const QDate &od, const QDate &doDne);

// The calendar: a row per month, all with the recap of the order's monthly
// services still to invoice. Throws VelorError.
VystupSestavy instalmentCalendar(const QSqlDatabase &db, const InstalmentCalendarCriteria &kriteria);
