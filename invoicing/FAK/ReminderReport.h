#pragma once

#include "frame/pattern/ReportWindowPattern.h"
#include "invoicing/FAK/PaymentReminder.h"

#include <QDate>

// The standard payment reminder "R_Fak01": the title "U P O M Í N K A",
// the own firm with its bank, the partner, today, the invoice number, the
// note's dates, its total, period and the own account, and "Vystavil:".
// Reads the basic parameters and the partner; throws VelorError.
VystupSestavy reminderReport(const ReminderSource &zdroj, const QDate &dnes);
