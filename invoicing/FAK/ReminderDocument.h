#pragma once

#include "core/Texty.h"
#include "invoicing/FAK/PaymentReminder.h"

#include <QDate>
#include <QString>

// The payment reminder as a document from a template of the documents code
// list, filled in the body and printed on the current printer.

// The placeholders of the body ("#NAME#") with their values, in the order
// they are filled: the own firm and its bank, the partner, today, the
// invoice number, the note's dates, its total, period and the own account.
// Reads the basic parameters and the partner; throws VelorError.
TPoleSoubNahrady reminderPlaceholders(const ReminderSource &zdroj, const QDate &dnes);

// Fills the placeholders in the body of the open document (page headers
// stay), one progress step each. Throws VelorError.
void fillReminderDocument(const TPoleSoubNahrady &hodnoty);

// The whole print of template kod behind the progress window "Probíhá tisk
// upomínky ...": a copy of the template in the temporary folder, filled,
// printed on the current printer and removed. A failure to make the copy
// shows ERR4629, any later one ERR4663; false then.
bool TiskUpominkyDoDokumentu(const TPoleSoubNahrady &hodnoty, const QString &kod);
