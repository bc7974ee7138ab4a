#pragma once

#include "core/Texty.h"
#include "invoicing/logic/ReminderSource.h"

#include <QDate>
#include <functional>

// The payment reminder as a document from a template of the documents code
// list, filled in the body.

// The placeholders of the body ("#NAME#") with their values, in the order
// they are filled: the own firm and its bank, the partner, today, the
// invoice number, the note's dates, its total, period and the own account.
// Reads the basic parameters and the partner; throws VelorError.
TPoleSoubNahrady reminderPlaceholders(const ReminderSource &zdroj, const QDate &dnes);

// Fills the placeholders in the body of the open document (page headers
// stay), calling krok after each. Throws VelorError.
void fillReminderDocument(const TPoleSoubNahrady &hodnoty, const std::function<void()> &krok);
