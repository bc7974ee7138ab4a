#pragma once

#include "records/TCiselnik07.h"
#include "records/TDodlist.h"

#include <QString>
#include <vector>

// The payment reminder of a booked delivery note: what it is made from,
// when it may be issued and the documents that can print it.

// The delivery note, read afresh, with the own bank (the basic parameter BANKA).
struct ReminderSource {
    TDodlist dodaci;
    TCiselnik07 banka;
};

// The note's register row and the own bank; VelorError when the note is not there.
ReminderSource reminderSource(int dodlist);

// Why no reminder can be issued for the note: a cancelled note (ZNAK "!")
// or one paid or overpaid (KC_PREPLAT 0 or more); empty when it can be.
QString reminderRefusal(const TDodlist &dodaci);

// A reminder document of the documents code list.
struct ReminderTemplate {
    QString kod;
    QString obsah;
};

// The reminder documents switched on (P1 and P7 "X") in table order.
std::vector<ReminderTemplate> reminderDocuments();

// The period of the note as the reminder prints it: year "/" month (202403: "2024/03").
QString reminderPeriod(int obdobi);
// The own account as the reminder prints it: UCET "/" BANKA.
QString reminderAccount(const TCiselnik07 &banka);
