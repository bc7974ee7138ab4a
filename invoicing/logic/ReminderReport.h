#pragma once

#include "invoicing/logic/ReminderSource.h"

#include <QDate>
#include <QHash>
#include <QString>

// The parameters of the standard payment reminder: the own firm with its
// bank, the partner, today, the invoice number, the note's dates, its
// total, period and the own account, and "Vystavil:". Reads the basic
// parameters and the partner; throws VelorError.
QHash<QString, QString> reminderReportParameters(const ReminderSource &zdroj, const QDate &dnes);
