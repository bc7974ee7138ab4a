#pragma once

// "Zrušení" of the register: the accounting-transfer question, the refusal
// of a cancelled note, the question, the reason (TQZ_F_FAK02), the note's
// row taken without waiting (held elsewhere: "ZamcenaVeta"), then the
// cancellation in one transaction (ERR4613 when it fails, nothing changed).
// True when the note was cancelled.
bool runDeliveryNoteCancellation(int dodlist);
