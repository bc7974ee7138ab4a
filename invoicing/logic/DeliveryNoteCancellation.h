#pragma once

#include <QDateTime>
#include <QString>

// The cancellation of a booked delivery note: what it took from stock goes
// back by the note's kind, and its register row stays, marked cancelled
// with the reason.

// Whether the last accounting transfer, dated on or after the note's issue
// date, has already taken the note; the user is then asked before it is
// cancelled. False when no transfer is recorded.
bool deliveryNoteTransferred(const QDateTime &datVys);

// In one transaction on the session connection: the register row of id is
// read FOR UPDATE and must still be booked; then by its DRUH the sawn-timber
// ("R") or log ("M") movements of the note go back to the bundle or log
// stock and are deleted with the note's print image, or for any other kind
// the goods of its stock movements go back to their cards and its
// movements, order items, print image and documents are deleted. The row
// takes ZNAK "!", POZN the reason, and today as DAT_VYS and DAT_SPLA. Any
// failure throws VelorError and changes nothing.
void cancelDeliveryNote(qint64 id, const QString &duvod);
