#pragma once

#include "core/Money.h"

#include <QString>

// The payment correction of a booked delivery note.

// The refusal for a note of that ZNAK ("!" is cancelled); empty when it may be corrected.
QString paymentCorrectionRefusal(const QString &znak);

// What the customer paid over the total: negative while money is owed.
Money deliveryNoteOverpayment(const Money &uhrada, const Money &celkem);

// Stores the note's remark and payment with the overpayment worked out
// from its stored total, on the row of that id the caller holds locked;
// throws VelorError when it cannot (no such row, a cancelled note).
void savePaymentCorrection(qint64 id, const QString &pozn, const Money &uhrada);
